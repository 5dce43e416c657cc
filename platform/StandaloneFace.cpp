// Copies a face out of its file and flattens a variable font's named instance into plain glyf outlines.
#include "platform/StandaloneFace.h"
#include "platform/SfntTables.h"
#include <algorithm>
#include <cmath>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MULTIPLE_MASTERS_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include <vector>

namespace {

// Tables that describe variations or hinting, which the flattened outlines no longer have.
constexpr uint32_t kVariationTables[] = {sfntTag("fvar"), sfntTag("gvar"), sfntTag("avar"), sfntTag("HVAR"),
                                         sfntTag("VVAR"), sfntTag("MVAR"), sfntTag("STAT"), sfntTag("cvar"),
                                         sfntTag("cvt "), sfntTag("fpgm"), sfntTag("prep"), sfntTag("hdmx"),
                                         sfntTag("LTSH"), sfntTag("VDMX"), sfntTag("DSIG")};

// An empty value means the font has no such axis, which is not the same as 0: a slant of 0 is
// written into the post table, while a missing one leaves the angle there alone.
struct Axes {
    std::optional<double> weight;
    std::optional<double> slant;
    std::optional<double> italic;
};

// Reads where the face stands now, not its defaults, so the instance must be set before. A face
// without variations gives three empty values.
Axes instanceAxes(FT_Face face)
{
    Axes axes;
    FT_MM_Var* variations = nullptr;
    if (FT_Get_MM_Var(face, &variations) != 0)
        return axes;
    std::vector<FT_Fixed> coordinates(variations->num_axis);
    if (FT_Get_Var_Design_Coordinates(face, variations->num_axis, coordinates.data()) == 0)
        for (FT_UInt i = 0; i < variations->num_axis; ++i) {
            // Coordinates are 16.16 fixed point: 45875200 / 65536 is weight 700.
            const double value = coordinates[i] / 65536.0;
            if (variations->axis[i].tag == FT_MAKE_TAG('w', 'g', 'h', 't'))
                axes.weight = value;
            else if (variations->axis[i].tag == FT_MAKE_TAG('s', 'l', 'n', 't'))
                axes.slant = value;
            else if (variations->axis[i].tag == FT_MAKE_TAG('i', 't', 'a', 'l'))
                axes.italic = value;
        }
    // Reached also when the coordinates could not be read, because FreeType allocated the
    // description and it has to be released either way.
    FT_Done_MM_Var(face->glyph->library, variations);
    return axes;
}

// The three tables grow together, glyph by glyph. The box and the maxima go into head, hhea and
// maxp, which must agree with them.
struct Outlines {
    QByteArray glyf, loca, hmtx;
    int16_t xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    uint16_t maxPoints = 0, maxContours = 0, advanceMax = 0;
};

// Every glyph loaded unscaled at the face's instance, its composed outline written as a
// simple glyph with no instructions. None when a glyph is not a quadratic outline.
std::optional<Outlines> flattenedOutlines(FT_Face face)
{
    Outlines out;
    bool anyBox = false;
    for (FT_Long glyph = 0; glyph < face->num_glyphs; ++glyph) {
        // Written before the glyph's own data, so a glyph without an outline gets the same offset
        // as its successor, which is how glyf marks it empty.
        appendSfntU32(out.loca, uint32_t(out.glyf.size()));
        if (FT_Load_Glyph(face, FT_UInt(glyph), FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
            face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
            return std::nullopt;
        const FT_Outline& outline = face->glyph->outline;
        const auto advance = uint16_t(std::clamp<FT_Pos>(face->glyph->metrics.horiAdvance, 0, 0xFFFF));
        out.advanceMax = std::max(out.advanceMax, advance);
        if (outline.n_contours <= 0 || outline.n_points <= 0) {
            appendSfntU16(out.hmtx, advance);
            appendSfntU16(out.hmtx, 0);
            continue;
        }
        FT_BBox box;
        // The control box takes in off-curve points too, so it may be larger than the drawn shape
        // but not smaller.
        FT_Outline_Get_CBox(&outline, &box);
        const auto coordinate = [](FT_Pos v) { return int16_t(std::clamp<FT_Pos>(v, -32768, 32767)); };
        appendSfntU16(out.hmtx, advance);
        // The left side bearing equals the box's xMin, so a reader that places the outline by the
        // bearing does not shift it.
        appendSfntU16(out.hmtx, uint16_t(coordinate(box.xMin)));
        appendSfntU16(out.glyf, uint16_t(outline.n_contours));
        for (FT_Pos v : {box.xMin, box.yMin, box.xMax, box.yMax})
            appendSfntU16(out.glyf, uint16_t(coordinate(v)));
        // The first outline sets the box. Starting from the zeros would pull the origin into a
        // font whose glyphs all lie above or beside it.
        if (!anyBox) {
            out.xMin = coordinate(box.xMin);
            out.yMin = coordinate(box.yMin);
            out.xMax = coordinate(box.xMax);
            out.yMax = coordinate(box.yMax);
            anyBox = true;
        }
        out.xMin = std::min(out.xMin, coordinate(box.xMin));
        out.yMin = std::min(out.yMin, coordinate(box.yMin));
        out.xMax = std::max(out.xMax, coordinate(box.xMax));
        out.yMax = std::max(out.yMax, coordinate(box.yMax));
        for (int c = 0; c < outline.n_contours; ++c)
            appendSfntU16(out.glyf, uint16_t(outline.contours[c]));
        appendSfntU16(out.glyf, 0); // no instructions
        for (int p = 0; p < outline.n_points; ++p) {
            // The low two tag bits tell the kind of point. Cubic control points have no form in
            // glyf, so one of them ends the whole conversion.
            const char tag = char(FT_CURVE_TAG(outline.tags[p]));
            if (tag == FT_CURVE_TAG_CUBIC)
                return std::nullopt;
            out.glyf.append(char(tag == FT_CURVE_TAG_ON ? 1 : 0)); // coordinates as 16-bit deltas
        }
        // Each value is the step from the point before, the first from 0: x at 100, 250, 180 is
        // stored as 100, 150, -70. All x steps come before the y steps.
        FT_Pos previous = 0;
        for (int p = 0; p < outline.n_points; ++p) {
            appendSfntU16(out.glyf, uint16_t(int16_t(coordinate(outline.points[p].x) - previous)));
            previous = coordinate(outline.points[p].x);
        }
        previous = 0;
        for (int p = 0; p < outline.n_points; ++p) {
            appendSfntU16(out.glyf, uint16_t(int16_t(coordinate(outline.points[p].y) - previous)));
            previous = coordinate(outline.points[p].y);
        }
        // Keeps the next glyph's offset on a multiple of 4.
        out.glyf.append((4 - out.glyf.size() % 4) % 4, '\0');
        out.maxPoints = std::max(out.maxPoints, uint16_t(outline.n_points));
        out.maxContours = std::max(out.maxContours, uint16_t(outline.n_contours));
    }
    // One entry more than there are glyphs, as a glyph's length is the difference to the next
    // offset.
    appendSfntU32(out.loca, uint32_t(out.glyf.size()));
    return out;
}

// The face's tables with the instance's outlines, metrics and style in place of the
// variable ones.
bool flattenInstance(SfntFace& sfnt, FT_Face face)
{
    const SfntTable* head = sfnt.find(sfntTag("head"));
    const SfntTable* hhea = sfnt.find(sfntTag("hhea"));
    const SfntTable* maxp = sfnt.find(sfntTag("maxp"));
    // The put functions silently skip offsets outside the data, so these sizes are what makes the
    // writes to head and hhea take effect.
    if (!head || head->data.size() < 54 || !hhea || hhea->data.size() < 36 || !maxp || maxp->data.size() < 6 ||
        !sfnt.find(sfntTag("glyf")))
        return false;
    const std::optional<Outlines> outlines = flattenedOutlines(face);
    if (!outlines)
        return false;
    const auto glyphs = uint16_t(face->num_glyphs);
    // head and hhea are copied before the first replace below, which shifts the list and leaves
    // the pointers from find stale.
    QByteArray newHead = head->data;
    for (auto [offset, value] :
         {std::pair{36, outlines->xMin}, {38, outlines->yMin}, {40, outlines->xMax}, {42, outlines->yMax}})
        putSfntU16(newHead, offset, uint16_t(value));
    putSfntU16(newHead, 50, 1); // long loca offsets
    QByteArray newHhea = hhea->data;
    putSfntU16(newHhea, 10, outlines->advanceMax);
    // Every glyph has its own advance in the new hmtx, so the count of full entries is the glyph
    // count.
    putSfntU16(newHhea, 34, glyphs);
    // The remaining limits stay 0, since the new glyphs have neither components nor instructions.
    QByteArray newMaxp(32, '\0');
    putSfntU32(newMaxp, 0, 0x00010000);
    putSfntU16(newMaxp, 4, glyphs);
    putSfntU16(newMaxp, 6, outlines->maxPoints);
    putSfntU16(newMaxp, 8, outlines->maxContours);
    putSfntU16(newMaxp, 14, 1); // zones
    const Axes axes = instanceAxes(face);
    // Slant leans right when negative, so any value but 0 counts: a slant of -10 is italic.
    const bool italic = (axes.slant && *axes.slant != 0) || (axes.italic && *axes.italic >= 0.5);
    const bool bold = axes.weight && *axes.weight >= 700;
    if (const SfntTable* post = sfnt.find(sfntTag("post")); post && post->data.size() >= 32) {
        QByteArray newPost = post->data.left(32);
        putSfntU32(newPost, 0, 0x00030000); // no glyph names: they might not fit the new glyphs
        // The angle is signed 16.16 degrees: -10 becomes -655360, stored as 0xFFF60000.
        if (axes.slant)
            putSfntU32(newPost, 4, uint32_t(int32_t(std::lround(*axes.slant * 65536))));
        sfnt.replace(sfntTag("post"), newPost);
    }
    if (const SfntTable* os2 = sfnt.find(sfntTag("OS/2")); os2 && os2->data.size() >= 64) {
        QByteArray newOs2 = os2->data;
        if (axes.weight)
            putSfntU16(newOs2, 4, uint16_t(std::clamp(std::lround(*axes.weight), 1L, 1000L)));
        // Clears italic (0x01), bold (0x20) and regular (0x40) and keeps the other bits. A bold
        // italic then gets 0x21, and regular is set only when neither applies.
        uint16_t selection = sfntU16(newOs2, 62) & ~uint16_t(0x61);
        selection |= italic ? 0x01 : 0;
        selection |= bold ? 0x20 : 0;
        selection |= !italic && !bold ? 0x40 : 0;
        putSfntU16(newOs2, 62, selection);
        sfnt.replace(sfntTag("OS/2"), newOs2);
    }
    // In head's style field bit 0 is bold and bit 1 italic; it has to tell the same style as the
    // OS/2 selection.
    putSfntU16(newHead, 44, uint16_t((sfntU16(newHead, 44) & ~3u) | (italic ? 2u : 0u) | (bold ? 1u : 0u)));
    // With gvar and fvar left in, a reader could apply deltas again to points already moved to the
    // instance.
    for (uint32_t tag : kVariationTables)
        sfnt.remove(tag);
    sfnt.replace(sfntTag("head"), newHead);
    sfnt.replace(sfntTag("hhea"), newHhea);
    sfnt.replace(sfntTag("maxp"), newMaxp);
    sfnt.replace(sfntTag("glyf"), outlines->glyf);
    sfnt.replace(sfntTag("loca"), outlines->loca);
    sfnt.replace(sfntTag("hmtx"), outlines->hmtx);
    return true;
}

}

namespace {
// Takes the face by value, since it replaces a table while renamedFace passes a const one. A face
// without a naming table gives nothing.
std::optional<QByteArray> renamedFile(SfntFace sfnt, const QString& family, const QString& postScriptName)
{
    const SfntTable* name = sfnt.find(sfntTag("name"));
    if (!name)
        return std::nullopt;
    const std::optional<QByteArray> renamed = renamedNameTable(name->data, family, postScriptName);
    if (!renamed)
        return std::nullopt;
    sfnt.replace(sfntTag("name"), *renamed);
    return writeSfntFile(sfnt);
}
}

void applyNamedInstance(FT_Face face, int index)
{
    // Index 0x00030001 is the third named instance of face 1.
    const int instance = index >> 16;
    FT_ULong length = 0;
    // With no buffer the call only reports the table's length; the second call fetches the bytes.
    if (instance == 0 || FT_Load_Sfnt_Table(face, FT_MAKE_TAG('f', 'v', 'a', 'r'), 0, nullptr, &length) != 0)
        return;
    QByteArray fvar(qsizetype(length), '\0');
    if (FT_Load_Sfnt_Table(face, FT_MAKE_TAG('f', 'v', 'a', 'r'), 0, reinterpret_cast<FT_Byte*>(fvar.data()),
                           &length) != 0)
        return;
    const int axes = sfntU16(fvar, 8);
    // Instance records follow the axis records. With axes at 16, two axes of 20 bytes and
    // instances of 12, the third instance starts at 16 + 40 + 24 = 80.
    const qsizetype record =
        qsizetype(sfntU16(fvar, 4)) + qsizetype(axes) * sfntU16(fvar, 10) + qsizetype(instance - 1) * sfntU16(fvar, 14);
    // Without this check a record beyond the table would read as zeros and set the axes to them.
    if (instance > sfntU16(fvar, 12) || axes == 0 || record + 4 + 4 * qsizetype(axes) > fvar.size())
        return;
    std::vector<FT_Fixed> coordinates(size_t(axes), 0);
    // The int32_t step keeps the sign where FT_Fixed is 64 bits wide: 0xFFF60000 must become -10,
    // not 65526.
    for (int axis = 0; axis < axes; ++axis)
        coordinates[size_t(axis)] = FT_Fixed(int32_t(sfntU32(fvar, record + 4 + 4 * qsizetype(axis))));
    FT_Set_Var_Design_Coordinates(face, FT_UInt(axes), coordinates.data());
}

std::optional<QByteArray> standaloneFace(const QByteArray& file, int index, FT_Face face, const QString& family,
                                         const QString& postScriptName)
{
    std::optional<SfntFace> sfnt = readSfntFace(file, index & 0xFFFF);
    if (!sfnt)
        return std::nullopt;
    // A variable face is flattened at its default instance too; a static one keeps its outlines
    // and hinting as they are.
    if (FT_HAS_MULTIPLE_MASTERS(face) && !flattenInstance(*sfnt, face))
        return std::nullopt;
    return renamedFile(*sfnt, family, postScriptName);
}

std::optional<QByteArray> renamedFace(const QByteArray& file, const QString& family, const QString& postScriptName)
{
    // Of a collection this takes the first face. Nothing is flattened, so a variable font stays
    // variable.
    const std::optional<SfntFace> sfnt = readSfntFace(file, 0);
    if (!sfnt)
        return std::nullopt;
    return renamedFile(*sfnt, family, postScriptName);
}
