// The sample surface on a widget's painter, and the screen font it draws each face in.
#pragma once
#include "catalogue/SampleSurface.h"
#include <QFont>
#include <QRawFont>

class QPainter;
class FontServices;

// The font a sample surface draws with: the face's own glyphs, the size in pixels at
// the given resolution.
QFont screenFont(const QString& face, int pointSize, const FontStyle& style, int pixelsPerInch);

// Loads the face as a ScreenSurface draws it, so that a later paint finds it ready.
void loadScreenFace(FontServices& fonts, const QString& face, int pointSize, const FontStyle& style, int pixelsPerInch,
                    const QString& text);

// A sample surface on a widget's painter. Point sizes become pixels at the screen's
// resolution, the same one the list's line steps are computed from. A face the font
// services can read straight from its file is drawn from it; any other through a QFont.
class ScreenSurface : public SampleSurface {
public:
    ScreenSurface(QPainter& painter, int pixelsPerInch, FontServices& fonts);
    void setFont(const QString& face, int pointSize, FontStyle style) override;
    void textOut(int x, int y, const QString& text) override;

private:
    QPainter& painter;
    int pixelsPerInch;
    FontServices& fonts;
    QRawFont fileFace; // invalid while the painter's font is the one drawn with
};
