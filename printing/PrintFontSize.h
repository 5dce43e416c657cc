// Converts points to the canvas font size that prints at them, whatever the canvas's font resolution.
#pragma once
#include "platform/Canvas.h"
#include "printing/Rounding.h"

// The canvas font size that prints at the given points, whatever the canvas font's
// own resolution is.
inline int printFontSize(int printerDpiY, const Canvas& canvas, double points)
{
    return R(double(printerDpiY) / canvas.fontPixelsPerInch() * points);
}
