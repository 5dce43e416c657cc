// Line steps of the Show All Selected list in exact integers, and which rows a band of it must draw.
#include "catalogue/FontListLayout.h"
#include <algorithm>
#include <cmath>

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
    : name(roundHalfEven(pixelsPerInch * 21LL, 144)),               // P × 10.5 / 72
      sample(roundHalfEven(pixelsPerInch * 13LL * pointSize, 720)), // P × size × 1.3 / 72
      pixels(std::max(1, int(std::lround(pointSize * pixelsPerInch / 72.0))))
{}

void FontListLayout::setTallRows(std::vector<TallRow> rows)
{
    tall = std::move(rows);
    extraThrough.clear();
    int sum = 0;
    for (const TallRow& t : tall)
        extraThrough.push_back(sum += t.extra);
}

int FontListLayout::extraBefore(int row) const
{
    const auto after =
        std::lower_bound(tall.begin(), tall.end(), row, [](const TallRow& t, int r) { return t.row < r; });
    return after == tall.begin() ? 0 : extraThrough[size_t(after - tall.begin()) - 1];
}

void FontListLayout::setNoteRows(std::vector<int> rows)
{
    notes = std::move(rows);
}

int FontListLayout::notesBefore(int row) const
{
    return int(std::lower_bound(notes.begin(), notes.end(), row) - notes.begin());
}

bool FontListLayout::hasNote(int row) const
{
    return std::binary_search(notes.begin(), notes.end(), row);
}

int FontListLayout::sampleStepOf(int row) const
{
    return sample + extraBefore(row + 1) - extraBefore(row);
}

int FontListLayout::sampleStepFor(int lineHeight) const
{
    return 2 * lineHeight > 3 * pixels ? std::max(sample, lineHeight) : sample;
}

template <typename Test>
int FontListLayout::firstRow(int rows, Test test)
{
    int low = 0;
    int high = rows;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (test(middle))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

std::pair<int, int> FontListLayout::rowsMeeting(int top, int bottom, int rows) const
{
    const int reachBelow = kInkReachBelow * sample;
    const int reachAbove = kInkReachAbove * sample;
    // Row r spans [nameTop(r) - reachAbove, nameTop(r + 1) + reachBelow).
    const int first = firstRow(rows, [&](int r) { return nameTop(r + 1) + reachBelow > top; });
    const int last = firstRow(rows, [&](int r) { return nameTop(r) - reachAbove >= bottom; });
    return {std::min(first, last), last};
}

int FontListLayout::rowAt(int y, int rows) const
{
    return std::clamp(firstRow(rows, [&](int r) { return nameTop(r + 1) > y; }), 0, std::max(0, rows - 1));
}
