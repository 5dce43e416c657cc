// The Show All Selected list's row positions, computed from the row number without loading any font.
#pragma once
#include <utility>

// The vertical arithmetic of the Show All Selected list: each drawn font takes a
// name line and a sample line of fixed heights, so every position follows from the
// row number alone and no font has to be loaded to measure the list.
class FontListLayout {
public:
    FontListLayout(int pixelsPerInch, int pointSize);
    static constexpr int kMargin = 5;
    int nameStep() const { return name; }
    int sampleStep() const { return sample; }
    int nameTop(int row) const { return kMargin + row * (name + sample); }
    int sampleTop(int row) const { return nameTop(row) + name; }
    // The room of the whole list: a blank name line follows the last sample.
    int height(int rows) const { return nameTop(rows) + name; }
    // The first and one past the last row whose ink can reach the band [top, bottom).
    std::pair<int, int> rowsMeeting(int top, int bottom, int rows) const;

private:
    int name;
    int sample;
};
