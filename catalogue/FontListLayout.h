// The Show All Selected list's row positions, computed from the row number and the few tall rows, without loading any font.
#pragma once
#include <utility>
#include <vector>

// The vertical arithmetic of the Show All Selected list: each drawn font takes a name
// line and a sample line of fixed heights, except the few faces whose lines are taller
// (math and some script faces), whose sample lines hold their ascent and descent, and
// the rows that end in a note line, as high as a name line, below the sample. Every
// position follows from the row number and those rows alone, so no font has to be
// loaded to measure the list, and a position costs a search among those rows only.
class FontListLayout {
public:
    FontListLayout(int pixelsPerInch, int pointSize);
    static constexpr int kMargin = 5;
    // A row whose sample line is taller than the ordinary one, and by how much.
    struct TallRow {
        int row = 0;
        int extra = 0;
    };
    // The tall rows in row order.
    void setTallRows(std::vector<TallRow> rows);
    // The rows with a note line, in row order.
    void setNoteRows(std::vector<int> rows);
    int nameStep() const { return name; }
    // The ordinary sample line.
    int sampleStep() const { return sample; }
    int sampleStepOf(int row) const;
    int nameTop(int row) const { return kMargin + row * (name + sample) + extraBefore(row) + notesBefore(row) * name; }
    int sampleTop(int row) const { return nameTop(row) + name; }
    int noteTop(int row) const { return sampleTop(row) + sampleStepOf(row); }
    bool hasNote(int row) const;
    // The room of the whole list: a blank name line follows the last sample.
    int height(int rows) const { return nameTop(rows) + name; }
    // The first and one past the last row whose ink can reach the band [top, bottom).
    std::pair<int, int> rowsMeeting(int top, int bottom, int rows) const;
    // The row whose lines hold the position, or the last one below it.
    int rowAt(int y, int rows) const;
    // The sample line a face needs whose ascent and descent take lineHeight pixels: the
    // ordinary one unless the face's line is more than one and a half em, which the
    // ordinary line (1.3 em) and the empty top of the next name line no longer hold.
    int sampleStepFor(int lineHeight) const;

private:
    int extraBefore(int row) const;
    int notesBefore(int row) const;
    // The first row in [0, rows] at which the test turns true (it is false, then true).
    template <typename Test>
    static int firstRow(int rows, Test test);
    int name;
    int sample;
    int pixels; // the sample's em, as the screen sizes it
    std::vector<TallRow> tall;
    std::vector<int> extraThrough; // extraThrough[i]: the extra of tall[0..i]
    std::vector<int> notes;
};
