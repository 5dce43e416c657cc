// Bidi runs from ICU, script runs from HarfBuzz's character data, each run shaped by HarfBuzz.
#include "platform/LineShaping.h"
#include <algorithm>
#include <memory>
#include <unicode/ubidi.h>

namespace {
// Turns one line of UTF-16 text into positioned glyphs. The line is cut into direction runs, each
// of these is cut again where the script changes, and the pieces, by then in left-to-right drawing
// order, are shaped one after another with a pen that carries on from piece to piece. Each shaped
// piece also gets byte and glyph counts tying its UTF-8 text to its glyphs, and a separate check
// compares those counts with the real totals.
struct BidiRun {
    qsizetype start;
    qsizetype length;
    bool rightToLeft;
};

// The line's direction runs in visual order.
std::vector<BidiRun> bidiRuns(const QString& line, LineDirection direction)
{
    UErrorCode status = U_ZERO_ERROR;
    // The deleter closes the ICU object on every return path. ICU calls do nothing once the status
    // holds a failure, so the check after counting the runs covers all the steps before it.
    std::unique_ptr<UBiDi, decltype(&ubidi_close)> bidi(ubidi_openSized(int32_t(line.size()), 0, &status),
                                                        &ubidi_close);
    if (U_SUCCESS(status))
        ubidi_setPara(bidi.get(), reinterpret_cast<const UChar*>(line.utf16()), int32_t(line.size()),
                      direction == LineDirection::FromText ? UBiDiLevel(UBIDI_DEFAULT_LTR) : UBiDiLevel(UBIDI_LTR),
                      nullptr, &status);
    const int32_t count = U_SUCCESS(status) ? ubidi_countRuns(bidi.get(), &status) : 0;
    // If the analysis fails, the whole line becomes one left-to-right run, so its text is still
    // shaped, only without reordering.
    if (U_FAILURE(status) || count <= 0)
        return {{0, line.size(), false}};
    std::vector<BidiRun> runs;
    for (int32_t i = 0; i < count; ++i) {
        int32_t start = 0;
        int32_t length = 0;
        const UBiDiDirection runDirection = ubidi_getVisualRun(bidi.get(), i, &start, &length);
        runs.push_back({start, length, runDirection == UBIDI_RTL});
    }
    return runs;
}

// Characters that fail this test say nothing about the script, so they neither cut a run nor set
// the script it is shaped with.
bool hasOwnScript(hb_script_t script)
{
    return script != HB_SCRIPT_COMMON && script != HB_SCRIPT_INHERITED && script != HB_SCRIPT_UNKNOWN;
}

// One direction run split where the script changes, in logical order.
std::vector<TextRun> scriptRuns(const QString& line, const BidiRun& run)
{
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    std::vector<TextRun> runs;
    TextRun current{run.start, 0, run.rightToLeft, HB_SCRIPT_COMMON};
    const qsizetype end = run.start + run.length;
    for (qsizetype i = run.start; i < end;) {
        const char32_t code = QChar::isHighSurrogate(line[i].unicode()) && i + 1 < end
                                  ? QChar::surrogateToUcs4(line[i], line[i + 1])
                                  : line[i].unicode();
        const qsizetype units = code > 0xFFFF ? 2 : 1;
        const hb_script_t script = hb_unicode_script(unicode, code);
        // Cuts only where two definite scripts meet. In "ab, αβ" the comma and the blank stay with
        // the Latin run, and the cut falls at index 4, where α begins.
        if (hasOwnScript(script) && hasOwnScript(current.script) && script != current.script) {
            runs.push_back(current);
            current = {i, 0, run.rightToLeft, script};
        } else if (hasOwnScript(script)) {
            // A run that opened with digits or blanks takes the first definite script it meets, so
            // "12 ab" stays one Latin run.
            current.script = script;
        }
        current.length += units;
        i += units;
    }
    runs.push_back(current);
    // The pieces were gathered in logical order, but in a right-to-left run the first of them
    // stands rightmost.
    if (run.rightToLeft)
        std::reverse(runs.begin(), runs.end());
    return runs;
}

// Cluster values are byte offsets into the UTF-8 text, and a cluster reaches to the next higher
// offset or the end of the text. They fall in right-to-left runs, hence the sorted copy. With 5
// bytes and glyph clusters 3, 0, 0, the starts are 0 and 3, giving 2 bytes with 1 glyph, then 3
// bytes with 2 glyphs.
void addClusters(ShapedRun& shaped, const hb_glyph_info_t* info, unsigned count)
{
    std::vector<unsigned> starts;
    starts.reserve(count);
    for (unsigned i = 0; i < count; ++i)
        starts.push_back(info[i].cluster);
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    auto bytesOf = [&](unsigned cluster) {
        const auto next = std::upper_bound(starts.begin(), starts.end(), cluster);
        return int((next == starts.end() ? unsigned(shaped.utf8.size()) : *next) - cluster);
    };
    for (unsigned i = 0; i < count;) {
        unsigned j = i;
        while (j < count && info[j].cluster == info[i].cluster)
            ++j;
        shaped.clusters.push_back({bytesOf(info[i].cluster), int(j - i)});
        i = j;
    }
}
}

std::vector<TextRun> visualRuns(const QString& line, LineDirection direction)
{
    std::vector<TextRun> runs;
    if (line.isEmpty())
        return runs;
    for (const BidiRun& run : bidiRuns(line, direction))
        for (const TextRun& part : scriptRuns(line, run))
            runs.push_back(part);
    return runs;
}

ShapedLine shapeLine(hb_font_t* font, int unitsPerEm, int pixels, const QString& line, double x, double baseline)
{
    ShapedLine shaped;
    if (!font || line.isEmpty())
        return shaped;
    const double scale = double(pixels) / unitsPerEm;
    double penX = 0;
    for (const TextRun& run : visualRuns(line)) {
        ShapedRun part;
        part.utf8 = line.mid(run.start, run.length).toUtf8();
        hb_buffer_t* buffer = hb_buffer_create();
        // Monotone values keep the glyphs of one cluster next to each other, which the grouping in
        // addClusters relies on.
        hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
        hb_buffer_add_utf8(buffer, part.utf8.constData(), int(part.utf8.size()), 0, int(part.utf8.size()));
        hb_buffer_set_direction(buffer, run.rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        if (hasOwnScript(run.script))
            hb_buffer_set_script(buffer, run.script);
        // Fills in only what is still unset, so the direction and any script set above stay as
        // they are.
        hb_buffer_guess_segment_properties(buffer);
        hb_shape(font, buffer, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
        double penY = 0;
        part.glyphs.reserve(count);
        for (unsigned i = 0; i < count; ++i) {
            // Font units grow upwards and the page downwards, so y is subtracted. At 1000 units
            // per em and 20 pixels the scale is 0.02, and an advance of 500 units moves the pen 10
            // pixels.
            part.glyphs.push_back(
                {info[i].codepoint, x + (penX + pos[i].x_offset) * scale, baseline - (penY + pos[i].y_offset) * scale});
            penX += pos[i].x_advance;
            penY += pos[i].y_advance;
        }
        part.backward = run.rightToLeft;
        addClusters(part, info, count);
        hb_buffer_destroy(buffer);
        shaped.runs.push_back(std::move(part));
    }
    shaped.advance = penX * scale;
    return shaped;
}

bool clustersCover(const ShapedRun& run)
{
    qsizetype bytes = 0;
    size_t glyphs = 0;
    for (const cairo_text_cluster_t& c : run.clusters) {
        // Negative counts are refused before the sums, where they could cancel out against others
        // or wrap around as size_t.
        if (c.num_bytes < 0 || c.num_glyphs < 0)
            return false;
        bytes += c.num_bytes;
        glyphs += size_t(c.num_glyphs);
    }
    return bytes == run.utf8.size() && glyphs == run.glyphs.size();
}
