// Indexes fontconfig's faces by family name and answers a family and style from among its own faces.
#include "platform/FaceTable.h"
#include <algorithm>
#include <fontconfig/fontconfig.h>
#include <memory>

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

// fontconfig's family comparison for plain ASCII: case and blanks do not count.
QByteArray keyOf(const char* name)
{
    QByteArray key;
    for (; *name; ++name)
        if (*name != ' ')
            key += foldedAscii(*name);
    return key;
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

bool carriesFamily(FcPattern* face, const QString& family)
{
    FcChar8* value = nullptr;
    for (int i = 0; FcPatternGetString(face, FC_FAMILY, i, &value) == FcResultMatch; ++i)
        if (QString::compare(QString::fromUtf8(reinterpret_cast<const char*>(value)), family, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString resolvedKey(const QString& name, const FontStyle& style)
{
    return name + QChar(u'\n') + QChar(style.bold ? u'b' : u'-') + QChar(style.italic ? u'i' : u'-') + style.styleName;
}
}

FaceTable& FaceTable::shared()
{
    static FaceTable table;
    return table;
}

FaceTable::~FaceTable()
{
    clear();
}

// Faces added since the last call are indexed on, any other change indexes anew; either
// way the faces remembered for names are forgotten.
void FaceTable::update()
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
            index(system->fonts[i]);
    }
    const int addedHeld = int(faces.size()) - systemFaces;
    if (added && added->nfont > addedHeld) {
        resolved.clear();
        for (int i = addedHeld; i < added->nfont; ++i)
            index(added->fonts[i]);
    }
}

bool FaceTable::addedPrefixHolds(const FcFontSet* added) const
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
void FaceTable::index(FcPattern* face)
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

void FaceTable::clear()
{
    for (FcPattern* face : faces)
        FcPatternDestroy(face);
    faces.clear();
    byFamily.clear();
    unsure.clear();
    resolved.clear();
    if (config)
        FcConfigDestroy(config);
    config = nullptr;
    systemSet = nullptr;
    systemFaces = 0;
}

// The faces that carry one of the names, and those that might (see index), in
// fontconfig's order; certain tells whether one of them carries a name for sure and
// agrees with the pattern on what is weighed before the family.
std::vector<FcPattern*> FaceTable::candidates(const std::vector<const char*>& names, const FcPattern* pattern,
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
            certain = certain || (pattern && agreesAheadOfFamily(faces[size_t(position)], pattern));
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

std::vector<FcPattern*> FaceTable::facesNamed(const QString& family)
{
    update();
    const QByteArray name = family.toUtf8();
    std::vector<const char*> names;
    if (isPlainAscii(name.constData()))
        names.push_back(name.constData());
    std::vector<FcPattern*> named;
    bool certain = false;
    const std::vector<FcPattern*> found =
        names.empty() ? std::vector<FcPattern*>(faces) : candidates(names, nullptr, certain);
    std::copy_if(found.cbegin(), found.cend(), std::back_inserter(named),
                 [&](FcPattern* face) { return carriesFamily(face, family); });
    return named;
}

// fontconfig's best match weighed among the faces that carry one of the pattern's strong
// family names, and those that might: any other face loses to those on the family
// before anything after it counts, so the answer is fontconfig's whole-list answer at a
// fraction of the cost with thousands of faces installed. Null when that does not hold
// (no such face, or the pattern decides on something weighed before the family).
FcPattern* FaceTable::matchAmongFamily(FcPattern* pattern) const
{
    if (decidesAheadOfFamily(pattern))
        return nullptr;
    const std::vector<const char*> names = strongFamilies(pattern);
    if (names.empty())
        return nullptr;
    bool certain = false;
    const std::vector<FcPattern*> found = candidates(names, pattern, certain);
    if (!certain)
        return nullptr;
    FontSetPtr set(FcFontSetCreate(), FcFontSetDestroy);
    for (FcPattern* face : found) {
        FcPatternReference(face);
        FcFontSetAdd(set.get(), face);
    }
    FcFontSet* sets[] = {set.get()};
    FcResult result = FcResultNoMatch;
    return FcFontSetMatch(nullptr, sets, 1, pattern, &result);
}

FaceFile FaceTable::resolve(const QString& name, const FontStyle& style)
{
    update();
    const QString key = resolvedKey(name, style);
    if (const auto it = resolved.constFind(key); it != resolved.constEnd())
        return *it;
    const FaceFile face = matchAnew(name, style);
    resolved.insert(key, face);
    return face;
}

FaceFile FaceTable::matchAnew(const QString& name, const FontStyle& style)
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
    FcBool outlines = FcTrue;
    FcPatternGetBool(match.get(), FC_OUTLINE, 0, &outlines);
    face.outlines = outlines != FcFalse;
    return face;
}
