// Reads 'fvar' through FreeType: axes with their names and ranges, named instances with their style names.
#include "platform/FontVariations.h"
#include "platform/NativeName.h"
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MULTIPLE_MASTERS_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H

namespace {
// Opens a face with FreeType, copies its axes and named instances into plain Qt values and
// releases every FreeType object before returning. readFaceVariations drives the helpers, which
// need the face open to look up names. clampedCoordinates and instanceNamed work on the copied
// values alone. Each read creates its own Library, so calls share no FreeType state.
struct Library {
    FT_Library handle = nullptr;
    Library()
    {
        if (FT_Init_FreeType(&handle) != 0)
            handle = nullptr;
    }
    ~Library()
    {
        if (handle)
            FT_Done_FreeType(handle);
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
};

QString decodedName(const FT_SfntName& name)
{
    const bool utf16 = name.platform_id == TT_PLATFORM_MICROSOFT || name.platform_id == TT_PLATFORM_APPLE_UNICODE;
    if (utf16) {
        QString text;
        // These names are big-endian UTF-16: bytes 00 41 give "A". The i + 1 bound drops an odd
        // last byte instead of reading past the end.
        for (FT_UInt i = 0; i + 1 < name.string_len; i += 2)
            text.append(QChar(char16_t((name.string[i] << 8) | name.string[i + 1])));
        return text;
    }
    return QString::fromLatin1(reinterpret_cast<const char*>(name.string), qsizetype(name.string_len));
}

// The name of that ID: US English Windows first, then any Windows name, then any other.
QString sfntName(FT_Face face, FT_UInt nameID)
{
    QString best;
    int bestRank = 0;
    const FT_UInt count = FT_Get_Sfnt_Name_Count(face);
    for (FT_UInt i = 0; i < count; ++i) {
        FT_SfntName name;
        if (FT_Get_Sfnt_Name(face, i, &name) != 0 || name.name_id != nameID)
            continue;
        const int rank = name.platform_id != TT_PLATFORM_MICROSOFT ? 1 : name.language_id == 0x409 ? 3 : 2;
        // The strict comparison keeps the first of equally ranked names.
        if (rank > bestRank) {
            best = decodedName(name).trimmed();
            bestRank = rank;
        }
    }
    return best;
}

// 'fvar' holds 32-bit values; some FreeType versions hand a named instance's negative
// coordinate over without its sign, so the low 32 bits are read as signed.
double fromFixed(FT_Fixed value)
{
    // 16.16 fixed point: 0x00018000 gives 1.5, and 0xFFFF0000, read as signed, gives -1.0.
    return double(static_cast<qint32>(static_cast<quint32>(value))) / 65536.0;
}

QString tagText(FT_ULong tag)
{
    QByteArray text(4, ' ');
    // The highest byte comes first: 0x77676874 becomes "wght".
    for (int i = 0; i < 4; ++i)
        text[i] = char((tag >> (24 - 8 * i)) & 0xFF);
    return QString::fromLatin1(text);
}
}

FaceVariations readFaceVariations(const QString& path, int faceIndex)
{
    FaceVariations variations;
    if (!QFileInfo(path).isFile())
        return variations;
    Library library;
    FT_Face face = nullptr;
    // The instance bits are stripped, so index 0x20001 opens face 1 and every instance of it is
    // listed.
    if (!library.handle ||
        FT_New_Face(library.handle, NativeName::encode(path).constData(), faceInFile(faceIndex), &face) != 0)
        return variations;
    FT_MM_Var* mm = nullptr;
    if (FT_HAS_MULTIPLE_MASTERS(face) && FT_Get_MM_Var(face, &mm) == 0 && mm) {
        for (FT_UInt a = 0; a < mm->num_axis; ++a) {
            const FT_Var_Axis& axis = mm->axis[a];
            VariationAxis read;
            read.tag = tagText(axis.tag).toLatin1();
            read.name = sfntName(face, axis.strid);
            if (read.name.isEmpty())
                read.name = QString::fromLatin1(read.tag);
            read.minimum = fromFixed(axis.minimum);
            read.defaultValue = fromFixed(axis.def);
            read.maximum = fromFixed(axis.maximum);
            variations.axes.append(read);
        }
        for (FT_UInt i = 0; i < mm->num_namedstyles; ++i) {
            const FT_Var_Named_Style& style = mm->namedstyle[i];
            NamedInstance instance;
            instance.name = sfntName(face, style.strid);
            // One coordinate per axis, in the order of variations.axes, so both lists can be
            // walked with one index.
            for (FT_UInt a = 0; a < mm->num_axis; ++a)
                instance.coordinates.append(fromFixed(style.coords[a]));
            variations.instances.append(instance);
        }
        // FreeType allocated this description, so it is freed through the same library, which must
        // still be alive; Library's destructor runs only on return.
        FT_Done_MM_Var(library.handle, mm);
    }
    FT_Done_Face(face);
    return variations;
}

QList<double> clampedCoordinates(const QList<VariationAxis>& axes, const QList<double>& coordinates)
{
    QList<double> clamped;
    for (qsizetype a = 0; a < axes.size(); ++a) {
        const VariationAxis& axis = axes[a];
        // std::clamp is undefined when low exceeds high, so an axis with reversed limits is put in
        // order first.
        const double low = std::min(axis.minimum, axis.maximum);
        const double high = std::max(axis.minimum, axis.maximum);
        // A missing, NaN or infinite coordinate takes the default. For an axis 100 to 900 with
        // default 400, 1000 becomes 900 and an empty list gives 400; coordinates beyond the last
        // axis are ignored.
        const double wanted =
            a < coordinates.size() && std::isfinite(coordinates[a]) ? coordinates[a] : axis.defaultValue;
        clamped.append(std::clamp(wanted, low, high));
    }
    return clamped;
}

qsizetype instanceNamed(const FaceVariations& variations, const QString& name)
{
    // When names repeat, the first instance wins.
    for (qsizetype i = 0; i < variations.instances.size(); ++i)
        if (QString::compare(variations.instances[i].name, name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}
