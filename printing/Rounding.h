// R(), the rounding of every printed position and size: halves go to the even neighbour.
#pragma once
#include <cmath>

// Every position, step and font size on paper is rounded this way: to the nearest
// whole number, halves to the even neighbour (102.5 -> 102, 101.5 -> 102).
inline int R(double v)
{
    return int(std::nearbyint(v));
}
