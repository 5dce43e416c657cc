// The screen as a service: its width and the resolution design values scale by.
#pragma once

class Screen {
public:
    virtual ~Screen() = default;
    virtual int width() = 0;
    // Logical pixels per inch, which scales every design value given at 120.
    virtual double pixelsPerInch() = 0;
};
