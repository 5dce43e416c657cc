// One line of text shaped for drawing: split into runs by direction (the Unicode bidi algorithm) and script.
#pragma once
#include <QByteArray>
#include <QString>
#include <cairo.h>
#include <hb.h>
#include <vector>

// A stretch of a line in one direction and one script, in the order it is drawn.
struct TextRun {
    qsizetype start = 0; // in UTF-16 units of the line
    qsizetype length = 0;
    bool rightToLeft = false;
    hb_script_t script = HB_SCRIPT_COMMON;
};

// Where a line's own direction comes from: its first strong character (a printed line),
// or left to right whatever it holds (a line on screen, as the widgets lay it out).
enum class LineDirection { FromText, LeftToRight };

// The line's runs from left to right. Characters of no script of their own (blanks,
// digits, punctuation, combining marks) go with the run they stand in.
std::vector<TextRun> visualRuns(const QString& line, LineDirection direction = LineDirection::FromText);

// The glyphs of one run placed on the line, with the clusters that tie them to the run's
// text (for copying and searching in a PDF).
struct ShapedRun {
    QByteArray utf8;
    std::vector<cairo_glyph_t> glyphs;
    std::vector<cairo_text_cluster_t> clusters;
    bool backward = false;
};

struct ShapedLine {
    std::vector<ShapedRun> runs;
    double advance = 0; // device pixels
};

// The line at the pixel size, run by run from left to right, the first glyph's origin at
// (x, baseline). unitsPerEm is what the font gives an em in its positions.
ShapedLine shapeLine(hb_font_t* font, int unitsPerEm, int pixels, const QString& line, double x, double baseline);

// Whether a run's clusters cover its text and glyphs exactly; otherwise cairo would put
// the context in error, so its glyphs go without them.
bool clustersCover(const ShapedRun& run);
