#pragma once
#include "catalogue/SampleSurface.h"
#include <QFont>

class QPainter;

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
