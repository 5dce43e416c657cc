// Lists faces with FcFontList, matches with FcFontMatch after the configuration's substitutions.
#include "platform/FontconfigFaceInventory.h"
#include "platform/NativeName.h"
#include "platform/PatternStrings.h"
#include <algorithm>
#include <fontconfig/fontconfig.h>

namespace {
// Answers three separate questions from fontconfig's current configuration, which the null first
// argument selects: every installed face, the face its matching picks, and the font folders. No
// state is kept between calls. What fontconfig returns is copied into Qt values before the
// pattern, set or list that holds it is released.
QString fileOf(FcPattern* pattern)
{
    FcChar8* value = nullptr;
    return FcPatternGetString(pattern, FC_FILE, 0, &value) == FcResultMatch
               ? NativeName::decode(QByteArray(reinterpret_cast<const char*>(value)))
               : QString();
}

// A property the pattern lacks leaves the value at 0, so a missing version cannot be told from a
// real 0.
int integerOf(FcPattern* pattern, const char* object)
{
    int value = 0;
    FcPatternGetInteger(pattern, object, 0, &value);
    return value;
}
}

std::vector<InstalledFace> FontconfigFaceInventory::installedFaces()
{
    std::vector<InstalledFace> faces;
    FcPattern* pattern = FcPatternCreate();
    // Listed patterns carry only the properties named here, so each one read below must be in this
    // list. The null ends a variadic call and needs its pointer type.
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_FAMILY, FC_STYLE, FC_POSTSCRIPT_NAME, FC_FONTFORMAT,
                                            FC_FONTVERSION, FC_VARIABLE, static_cast<char*>(nullptr));
    // The pattern is empty, so it matches every font.
    if (FcFontSet* set = FcFontList(nullptr, pattern, objects)) {
        for (int i = 0; i < set->nfont; ++i) {
            FcPattern* font = set->fonts[i];
            FcBool variable = FcFalse;
            FcPatternGetBool(font, FC_VARIABLE, 0, &variable);
            faces.push_back({fileOf(font), integerOf(font, FC_INDEX), patternString(font, FC_FAMILY),
                             patternString(font, FC_STYLE), patternString(font, FC_POSTSCRIPT_NAME),
                             patternString(font, FC_FONTFORMAT), integerOf(font, FC_FONTVERSION), variable == FcTrue});
        }
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    // One file and index can be listed both as a plain face and as a variable one, so that flag
    // breaks the tie, plain first.
    std::sort(faces.begin(), faces.end(), [](const InstalledFace& a, const InstalledFace& b) {
        return a.file != b.file ? a.file < b.file : a.index != b.index ? a.index < b.index : a.variable < b.variable;
    });
    return faces;
}

std::optional<FileFace> FontconfigFaceInventory::pickedFace(const QString& family, const QString& style)
{
    FcPattern* pattern = FcPatternCreate();
    const QByteArray familyBytes = family.toUtf8();
    const QByteArray styleBytes = style.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(familyBytes.constData()));
    // An empty style is left out, so that it takes no part in the match.
    if (!style.isEmpty())
        FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(styleBytes.constData()));
    // Both substitutions must come before FcFontMatch, which expects a completed pattern.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    std::optional<FileFace> picked;
    // The match is the nearest face, not necessarily one of the family asked for: an unknown
    // family still gives some fallback file.
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        picked = FileFace{fileOf(match), integerOf(match, FC_INDEX)};
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return picked;
}

QStringList FontconfigFaceInventory::fontFolders()
{
    QStringList folders;
    FcStrList* list = FcConfigGetFontDirs(nullptr);
    while (FcChar8* folder = FcStrListNext(list))
        folders << NativeName::decode(QByteArray(reinterpret_cast<const char*>(folder)));
    FcStrListDone(list);
    return folders;
}
