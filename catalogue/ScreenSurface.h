// The sample surface on a widget's painter, and the screen font it draws each face in.
#pragma once
#include "catalogue/SampleSurface.h"
#include <QFont>

class QPainter;
class FontServices;

// The font a sample surface draws with: the face's own glyphs in greyscale, the size in
// pixels at the given resolution.
QFont screenFont(const QString& face, int pointSize, const FontStyle& style, int pixelsPerInch);

// Loads the face as a ScreenSurface draws the text in it, so that a later paint finds
// it ready, and answers its line height there.
int loadScreenFace(FontServices& fonts, const QString& face, int pointSize, const FontStyle& style, int pixelsPerInch,
                   const QString& text);

// A sample surface on a widget's painter. Point sizes become pixels at the screen's
// resolution, the same one the list's line steps are computed from. Text in a face the
// font services can draw straight from its file is drawn so, in the painter's pen
// colour; any other through a QFont.
class ScreenSurface : public SampleSurface {
public:
    ScreenSurface(QPainter& painter, int pixelsPerInch, FontServices& fonts);
    void setFont(const QString& face, int pointSize, FontStyle style) override;
    void textOut(int x, int y, const QString& text) override;
    void borrowingTextOut(int x, int y, const QString& text) override;
    void variedTextOut(int x, int y, VariedText& face, const QString& text) override;
    int textWidth(const QString& text) override;
    int lineHeight() const override { return lastLineHeight; }

private:
    QPainter& painter;
    int pixelsPerInch;
    FontServices& fonts;
    bool drawsFromFiles; // pixels of the font services are the painter's pixels
    QString face;
    int pointSize = 0;
    FontStyle style;
    bool painterFontSet = false;
    int lastLineHeight = 0;
};
