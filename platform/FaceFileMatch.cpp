// Asks fontconfig for the file of a face name and style, with bold and italic made up as the screen does.
#include "platform/FaceFileMatch.h"
#include <QHash>
#include <QList>
#include <algorithm>
#include <fontconfig/fontconfig.h>
#include <memory>
#include <vector>

namespace {
using PatternPtr = std::unique_ptr<FcPattern, void (*)(FcPattern*)>;
using FontSetPtr = std::unique_ptr<FcFontSet, void (*)(FcFontSet*)>;

bool isPlainAscii(const char* s)
{
    for (; *s; ++s)
        if (static_cast<unsigned char>(*s) < 0x20 || static_cast<unsigned char>(*s) >= 0x80)
            return false;
    return true;
}

char foldedAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// The pattern's family names bound strongly (those asked for, and their same-binding
// aliases); empty when one is not plain ASCII, which the quick match does not judge.
std::vector<const char*> strongFamilies(const FcPattern* pattern)
{
    std::vector<const char*> names;
    FcValue value;
    FcValueBinding binding;
    for (int i = 0; FcPatternGetWithBinding(pattern, FC_FAMILY, i, &value, &binding) == FcResultMatch; ++i) {
        if (value.type != FcTypeString || binding == FcValueBindingWeak)
            continue;
        const char* name = reinterpret_cast<const char*>(value.u.s);
        if (!isPlainAscii(name))
            return {};
        names.push_back(name);
    }
    return names;
}

// The objects fontconfig weighs before the family. Whatever the pattern asks of these
// decides between faces ahead of their family.
constexpr const char* kDecidingObjects[] = {FC_FILE, "fontwrapper", FC_FONTFORMAT, FC_FOUNDRY, FC_CHARSET};
constexpr const char* kDecidingFlags[] = {FC_VARIABLE, "namedinstance", FC_SCALABLE, FC_COLOR};

bool decidesAheadOfFamily(const FcPattern* pattern)
{
    FcValue value;
    for (const char* object : kDecidingObjects)
        if (FcPatternGet(pattern, object, 0, &value) == FcResultMatch)
            return true;
    for (const char* object : kDecidingFlags)
        if (FcPatternGet(pattern, object, 0, &value) == FcResultMatch && value.type != FcTypeBool)
            return true;
    return false;
}

// A face that scores nothing against the pattern's flags weighed before the family.
bool agreesAheadOfFamily(const FcPattern* face, const FcPattern* pattern)
{
    for (const char* object : kDecidingFlags) {
        FcBool wanted;
        FcBool has;
        if (FcPatternGetBool(pattern, object, 0, &wanted) == FcResultMatch &&
            FcPatternGetBool(face, object, 0, &has) == FcResultMatch && has != wanted)
            return false;
    }
    return true;
}

// The installed and added faces in fontconfig's order, by family name. Each face is held
// by a reference, so that a face or configuration fontconfig let go of cannot come back
// at the same address: a face list that differs from the one indexed shows as different.
class FamilyIndex {
public:
    FamilyIndex() = default;
    FamilyIndex(const FamilyIndex&) = delete;
    FamilyIndex& operator=(const FamilyIndex&) = delete;
    ~FamilyIndex() { clear(); }

    // Follows fontconfig's present face lists: faces added since the last call are
    // indexed on, any other change indexes anew.
    void update()
    {
        FcConfig* current = FcConfigGetCurrent();
        const FcFontSet* system = FcConfigGetFonts(current, FcSetSystem);
        const FcFontSet* added = FcConfigGetFonts(current, FcSetApplication);
        const int systemCount = system ? system->nfont : 0;
        if (current != config || system != systemSet || systemCount != systemFaces || !addedPrefixHolds(added)) {
            clear();
            config = FcConfigReference(current);
            systemSet = system;
            systemFaces = systemCount;
            for (int i = 0; i < systemCount; ++i)
                add(system->fonts[i]);
        }
        for (int i = int(faces.size()) - systemFaces; added && i < added->nfont; ++i)
            add(added->fonts[i]);
    }

    // The faces that carry one of the names, and those that might (see familyTie), in
    // fontconfig's order; certain tells whether one of them carries a name for sure and
    // agrees with the pattern on what is weighed before the family.
    std::vector<FcPattern*> candidates(const std::vector<const char*>& names, const FcPattern* pattern,
                                       bool& certain) const
    {
        std::vector<int> found = unsure;
        certain = false;
        for (const char* name : names) {
            const auto it = byFamily.constFind(keyOf(name));
            if (it == byFamily.constEnd())
                continue;
            for (int position : *it) {
                found.push_back(position);
                certain = certain || agreesAheadOfFamily(faces[size_t(position)], pattern);
            }
        }
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
        std::vector<FcPattern*> result;
        result.reserve(found.size());
        for (int position : found)
            result.push_back(faces[size_t(position)]);
        return result;
    }

private:
    // fontconfig's family comparison for plain ASCII: case and blanks do not count.
    static QByteArray keyOf(const char* name)
    {
        QByteArray key;
        for (; *name; ++name)
            if (*name != ' ')
                key += foldedAscii(*name);
        return key;
    }

    bool addedPrefixHolds(const FcFontSet* added) const
    {
        const size_t held = faces.size() - size_t(systemFaces);
        if (!added)
            return held == 0;
        if (size_t(added->nfont) < held)
            return false;
        for (size_t i = 0; i < held; ++i)
            if (added->fonts[i] != faces[size_t(systemFaces) + i])
                return false;
        return true;
    }

    // A face under each of its family names. One with a name outside plain ASCII, which
    // fontconfig may fold into one of plain ASCII, is a candidate for every name.
    void add(FcPattern* face)
    {
        const int position = int(faces.size());
        FcPatternReference(face);
        faces.push_back(face);
        FcChar8* family = nullptr;
        bool listed = false;
        for (int i = 0; FcPatternGetString(face, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
            const char* name = reinterpret_cast<const char*>(family);
            if (!isPlainAscii(name)) {
                if (!listed)
                    unsure.push_back(position);
                listed = true;
                continue;
            }
            QList<int>& positions = byFamily[keyOf(name)];
            if (positions.isEmpty() || positions.last() != position)
                positions.push_back(position);
        }
    }

    void clear()
    {
        for (FcPattern* face : faces)
            FcPatternDestroy(face);
        faces.clear();
        byFamily.clear();
        unsure.clear();
        if (config)
            FcConfigDestroy(config);
        config = nullptr;
        systemSet = nullptr;
        systemFaces = 0;
    }

    FcConfig* config = nullptr;
    const FcFontSet* systemSet = nullptr;
    int systemFaces = 0;
    std::vector<FcPattern*> faces; // the system's faces, then the added ones
    QHash<QByteArray, QList<int>> byFamily;
    std::vector<int> unsure;
};

// fontconfig's best match weighed among the faces that carry one of the pattern's strong
// family names, and those that might: any other face loses to those on the family
// before anything after it counts, so the answer is fontconfig's whole-list answer at a
// fraction of the cost with thousands of faces installed. Null when that does not hold
// (no such face, or the pattern decides on something weighed before the family).
FcPattern* matchAmongFamily(FcPattern* pattern)
{
    if (decidesAheadOfFamily(pattern))
        return nullptr;
    const std::vector<const char*> names = strongFamilies(pattern);
    if (names.empty())
        return nullptr;
    static FamilyIndex index;
    index.update();
    bool certain = false;
    const std::vector<FcPattern*> faces = index.candidates(names, pattern, certain);
    if (!certain)
        return nullptr;
    FontSetPtr candidates(FcFontSetCreate(), FcFontSetDestroy);
    for (FcPattern* face : faces) {
        FcPatternReference(face);
        FcFontSetAdd(candidates.get(), face);
    }
    FcFontSet* sets[] = {candidates.get()};
    FcResult result = FcResultNoMatch;
    return FcFontSetMatch(nullptr, sets, 1, pattern, &result);
}
}

FaceFile matchFaceFile(const QString& name, const FontStyle& style)
{
    PatternPtr pattern(FcPatternCreate(), FcPatternDestroy);
    const QByteArray family = name.toUtf8();
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.constData()));
    if (!style.styleName.isEmpty()) {
        const QByteArray styleName = style.styleName.toUtf8();
        FcPatternAddString(pattern.get(), FC_STYLE, reinterpret_cast<const FcChar8*>(styleName.constData()));
    } else {
        FcPatternAddInteger(pattern.get(), FC_WEIGHT, style.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddInteger(pattern.get(), FC_SLANT, style.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    }
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    PatternPtr match(matchAmongFamily(pattern.get()), FcPatternDestroy);
    if (!match) {
        FcResult result = FcResultNoMatch;
        match.reset(FcFontMatch(nullptr, pattern.get(), &result));
    }
    FaceFile face;
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        return face;
    face.path = reinterpret_cast<const char*>(file);
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &face.index);
    int weight = FC_WEIGHT_REGULAR;
    int slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(match.get(), FC_SLANT, 0, &slant);
    // As the screen does: a face lighter than demibold is thickened for bold, an upright
    // one slanted for italic.
    face.synthesizeBold = style.bold && weight < FC_WEIGHT_DEMIBOLD;
    face.synthesizeOblique = style.italic && slant == FC_SLANT_ROMAN;
    return face;
}
