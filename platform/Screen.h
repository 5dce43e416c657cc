#pragma once

class Screen {
public:
    virtual ~Screen() = default;
    virtual int width() = 0;
    // Logical pixels per inch, which scales every design value given at 120.
    virtual double pixelsPerInch() = 0;
};
