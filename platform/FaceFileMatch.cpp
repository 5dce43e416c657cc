// Asks fontconfig for the file of a face name and style, with bold and italic made up as the screen does.
#include "platform/FaceFileMatch.h"
#include <fontconfig/fontconfig.h>
#include <memory>

namespace {
using PatternPtr = std::unique_ptr<FcPattern, void (*)(FcPattern*)>;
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
    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(nullptr, pattern.get(), &result), FcPatternDestroy);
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
