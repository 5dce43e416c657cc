// Reads a face's vertical metrics the way Qt's FreeType engine picks them.
#include "platform/FaceLineMetrics.h"
#include <cmath>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

// The face's own size metrics are the starting value, and each table found usable overwrites them,
// so the order of the steps is the order of preference. The face must already be set to pixelSize:
// the starting value comes from its present size, the others are scaled by the argument.
LineMetrics faceLineMetrics(FT_Face face, int pixelSize)
{
    // Rounds to a 64th: 1901 units of 2048 at 16 pixels give 950.5 / 64, kept as 951 / 64.
    const auto scaled = [&](double units) { return std::round(units * pixelSize / face->units_per_EM * 64) / 64; };
    LineMetrics line{face->size->metrics.ascender / 64.0, -face->size->metrics.descender / 64.0};
    const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
    if (hhea && (hhea->Ascender != 0 || hhea->Descender != 0))
        line = {scaled(hhea->Ascender), scaled(-hhea->Descender)};
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    FT_ULong os2Length = 0;
    FT_Load_Sfnt_Table(face, TTAG_OS2, 0, nullptr, &os2Length);
    constexpr FT_UShort kUseTypoMetrics = 0x80;
    // The Windows ascent and descent end at byte 78, so a shorter table is ignored.
    if (os2 && os2Length >= 78) {
        if (os2->fsSelection & kUseTypoMetrics) {
            if (os2->sTypoAscender != 0 || os2->sTypoDescender != 0)
                line = {scaled(os2->sTypoAscender), scaled(-os2->sTypoDescender)};
        } else if (os2->usWinAscent != 0 || os2->usWinDescent != 0) {
            line = {scaled(os2->usWinAscent), scaled(os2->usWinDescent)};
        }
    }
    return line;
}
