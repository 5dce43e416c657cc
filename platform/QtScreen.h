// The screen's width and logical resolution from Qt's primary screen.
#pragma once
#include "platform/Screen.h"

class QtScreen : public Screen {
public:
    int width() override;
    double pixelsPerInch() override;
    QRect availableGeometry() override;
};
