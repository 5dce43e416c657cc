// Lines of mixed direction and script as the printer's canvas draws them: bidi order, script runs, joined letters.
#include "platform/LineShaping.h"
#include <gtest/gtest.h>
#include <memory>

namespace {
constexpr const char* kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct Font {
    hb_font_t* font = nullptr;
    int unitsPerEm = 0;
    explicit Font(const char* path)
    {
        hb_blob_t* blob = hb_blob_create_from_file(path);
        hb_face_t* face = hb_face_create(blob, 0);
        unitsPerEm = int(hb_face_get_upem(face));
        font = hb_font_create(face);
        hb_font_set_scale(font, unitsPerEm, unitsPerEm);
        hb_face_destroy(face);
        hb_blob_destroy(blob);
    }
    ~Font() { hb_font_destroy(font); }
    hb_codepoint_t glyphOf(char32_t c) const
    {
        hb_codepoint_t glyph = 0;
        hb_font_get_nominal_glyph(font, c, &glyph);
        return glyph;
    }
};

// Where the line draws the glyph, at one device pixel a font unit; -1 when it draws none.
double xOf(const ShapedLine& line, hb_codepoint_t glyph)
{
    for (const ShapedRun& run : line.runs)
        for (const cairo_glyph_t& g : run.glyphs)
            if (g.index == glyph)
                return g.x;
    return -1;
}
}

TEST(LineShaping, RunsGoLeftToRightByDirectionAndScript)
{
    struct Run {
        qsizetype start, length;
        bool rtl;
        hb_script_t script;
    };
    constexpr LineDirection fromText = LineDirection::FromText;
    const struct {
        QString line;
        LineDirection direction;
        std::vector<Run> runs;
    } cases[] = {
        {"Sample 123", fromText, {{0, 10, false, HB_SCRIPT_LATIN}}},
        {"ab \u05E9\u05DC\u05D5\u05DD cd",
         fromText,
         {{0, 3, false, HB_SCRIPT_LATIN}, {3, 4, true, HB_SCRIPT_HEBREW}, {7, 3, false, HB_SCRIPT_LATIN}}},
        // A line that starts in Hebrew reads right to left: its Latin word stands at the left.
        {"\u05E9\u05DC\u05D5\u05DD ab", fromText, {{5, 2, false, HB_SCRIPT_LATIN}, {0, 5, true, HB_SCRIPT_HEBREW}}},
        // Laid out left to right, as a line on screen, the Hebrew word stays at the left.
        {"\u05E9\u05DC\u05D5\u05DD ab",
         LineDirection::LeftToRight,
         {{0, 4, true, HB_SCRIPT_HEBREW}, {4, 3, false, HB_SCRIPT_LATIN}}},
        {"Alpha \u03B1\u03B2\u03B3", fromText, {{0, 6, false, HB_SCRIPT_LATIN}, {6, 3, false, HB_SCRIPT_GREEK}}},
        {"\u0928\u092E\u0938\u094D\u0924\u0947", fromText, {{0, 6, false, HB_SCRIPT_DEVANAGARI}}},
    };
    for (const auto& c : cases) {
        const std::vector<TextRun> runs = visualRuns(c.line, c.direction);
        ASSERT_EQ(runs.size(), c.runs.size()) << c.line.toStdString();
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].start, c.runs[i].start) << c.line.toStdString() << " run " << i;
            EXPECT_EQ(runs[i].length, c.runs[i].length) << c.line.toStdString() << " run " << i;
            EXPECT_EQ(runs[i].rightToLeft, c.runs[i].rtl) << c.line.toStdString() << " run " << i;
            EXPECT_EQ(runs[i].script, c.runs[i].script) << c.line.toStdString() << " run " << i;
        }
    }
    EXPECT_TRUE(visualRuns("").empty());
}

// A Hebrew word inside a Latin line is drawn right to left between its neighbours, and
// an Arabic word's letters join.
TEST(LineShaping, AWordOfTheOtherDirectionIsReversedInPlaceAndItsLettersJoin)
{
    const Font dejavu(kDejaVuSans);
    ASSERT_GT(dejavu.unitsPerEm, 0);
    const ShapedLine hebrew =
        shapeLine(dejavu.font, dejavu.unitsPerEm, dejavu.unitsPerEm, "ab \u05E9\u05DC\u05D5\u05DD cd", 0, 0);
    ASSERT_EQ(hebrew.runs.size(), 3u);
    const double b = xOf(hebrew, dejavu.glyphOf('b'));
    const double shin = xOf(hebrew, dejavu.glyphOf(U'\u05E9'));     // the word's first letter
    const double finalMem = xOf(hebrew, dejavu.glyphOf(U'\u05DD')); // its last
    const double c = xOf(hebrew, dejavu.glyphOf('c'));
    EXPECT_LT(b, finalMem);
    EXPECT_LT(finalMem, shin);
    EXPECT_LT(shin, c);
    EXPECT_TRUE(hebrew.runs[1].backward);
    EXPECT_EQ(hebrew.runs[1].utf8, QString("\u05E9\u05DC\u05D5\u05DD").toUtf8());
    for (const ShapedRun& run : hebrew.runs)
        EXPECT_TRUE(clustersCover(run));

    // Lam between two letters takes its medial form, not the lone letter's glyph.
    const ShapedLine arabic =
        shapeLine(dejavu.font, dejavu.unitsPerEm, dejavu.unitsPerEm, "ab \u0633\u0644\u0627\u0645 cd", 0, 0);
    ASSERT_EQ(arabic.runs.size(), 3u);
    EXPECT_TRUE(arabic.runs[1].backward);
    EXPECT_EQ(xOf(arabic, dejavu.glyphOf(U'\u0633')), -1) << "seen joined, the first letter is not its lone form";
    EXPECT_GT(arabic.advance, 0);
}
