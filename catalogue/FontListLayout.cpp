// Line steps of the Show All Selected list in exact integers, and which rows a band of it must draw.
#include "catalogue/FontListLayout.h"
#include <algorithm>

namespace {
// numerator / denominator rounded to the nearest whole number, halves to the even one.
// Done in integers so that an exact half (19.5 at 120 ppi and 9 points) always goes
// the same way, whatever the floating-point error of 1.3 would make of it.
int roundHalfEven(long long numerator, long long denominator)
{
    const long long whole = numerator / denominator;
    const long long twiceRest = 2 * (numerator % denominator);
    if (twiceRest > denominator || (twiceRest == denominator && whole % 2 != 0))
        return int(whole + 1);
    return int(whole);
}

// A line's glyphs may reach beyond its own step (tall ascents, deep descents), so a
// row is drawn when its lines come within this many sample steps of the band.
constexpr int kInkReachAbove = 1;
constexpr int kInkReachBelow = 3;
}

FontListLayout::FontListLayout(int pixelsPerInch, int pointSize)
    : name(roundHalfEven(pixelsPerInch * 21LL, 144)),              // P × 10.5 / 72
      sample(roundHalfEven(pixelsPerInch * 13LL * pointSize, 720)) // P × size × 1.3 / 72
{}

std::pair<int, int> FontListLayout::rowsMeeting(int top, int bottom, int rows) const
{
    const int pitch = name + sample;
    const int reachBelow = kInkReachBelow * sample;
    const int reachAbove = kInkReachAbove * sample;
    // Row r spans [nameTop(r) - reachAbove, nameTop(r) + pitch + reachBelow).
    const int beforeFirst = top - kMargin - pitch - reachBelow;
    const int first = beforeFirst < 0 ? 0 : beforeFirst / pitch + 1;
    const int pastLast = bottom - kMargin + reachAbove;
    const int last = pastLast <= 0 ? 0 : std::min(rows, (pastLast + pitch - 1) / pitch);
    return {std::min(first, last), last};
}
