#pragma once
#include "catalogue/SampleSurface.h"
#include <QFont>

class QPainter;

// The font a sample surface draws with: the face's own glyphs, the size in pixels at
// the given resolution.
QFont screenFont(const QString& face, int pointSize, FontStyle style, int pixelsPerInch);

// A sample surface on a widget's painter. Point sizes become pixels at the screen's
// resolution, the same one the list's line steps are computed from.
class ScreenSurface : public SampleSurface {
public:
    ScreenSurface(QPainter& painter, int pixelsPerInch);
    void setFont(const QString& face, int pointSize, FontStyle style) override;
    void textOut(int x, int y, const QString& text) override;

private:
    QPainter& painter;
    int pixelsPerInch;
};
