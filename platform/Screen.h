// The screen as a service: its width, its free area and the resolution design values scale by.
#pragma once
#include <QRect>

class Screen {
public:
    virtual ~Screen() = default;
    virtual int width() = 0;
    // Logical pixels per inch, which scales every design value given at 120.
    virtual double pixelsPerInch() = 0;
    // The part of the screen a window may take (without panels and docks).
    virtual QRect availableGeometry() = 0;
};
