// The order of the class evidence and the keywords names are read for.
#include "platform/FaceClassification.h"

namespace {
// Settles a face's class by asking one kind of evidence after another, from the most to the least
// reliable. Each helper answers with a class or with nothing, and nothing passes the question on
// to the next helper. The name keywords are therefore reached only when pitch, family class and
// PANOSE have all left it open, and Unknown remains when they fail as well.
std::optional<FaceClass> fromFamilyClass(int familyClass)
{
    switch (familyClass >> 8) {
    case 1: // oldstyle
    case 2: // transitional
    case 3: // modern
    case 4: // clarendon
    case 7: // freeform
        return FaceClass::Serif;
    case 5:
        return FaceClass::SlabSerif;
    case 8:
        return FaceClass::SansSerif;
    case 9:
        return FaceClass::Display; // ornamentals
    case 10:
        return FaceClass::Script;
    case 12:
        return FaceClass::Symbol;
    default:
        return std::nullopt; // no classification, reserved
    }
}

std::optional<FaceClass> fromPanose(const std::array<quint8, 10>& panose)
{
    constexpr quint8 kLatinText = 2, kHandWritten = 3, kDecorative = 4, kSymbol = 5;
    constexpr quint8 kSquareSerif = 6, kFirstSans = 11, kLastSans = 15, kMonospaced = 9;
    switch (panose[0]) {
    case kLatinText:
        // Tested before the serif style, so a text face with style 11 and proportion 9 is
        // Monospace and not SansSerif.
        if (panose[3] == kMonospaced)
            return FaceClass::Monospace;
        if (panose[1] == kSquareSerif)
            return FaceClass::SlabSerif;
        if (panose[1] >= kFirstSans && panose[1] <= kLastSans)
            return FaceClass::SansSerif;
        // The slab and sans values are gone by here, so what is left from 2 up counts as a serif.
        if (panose[1] >= 2)
            return FaceClass::Serif;
        return std::nullopt; // "any" or "no fit"
    case kHandWritten:
        return FaceClass::Script;
    case kDecorative:
        return FaceClass::Display;
    case kSymbol:
        return FaceClass::Symbol;
    default:
        return std::nullopt;
    }
}

std::optional<FaceClass> fromNames(const QStringList& names)
{
    // Earlier rows win: "Sans Mono" is monospace, "Sans Serif" sans serif.
    static const struct {
        FaceClass faceClass;
        QStringList words;
    } keywords[] = {
        {FaceClass::Monospace, {"mono", "code", "console", "typewriter", "courier"}},
        {FaceClass::SlabSerif, {"slab"}},
        {FaceClass::SansSerif, {"sans", "gothic", "grotesk", "grotesque"}},
        {FaceClass::Serif, {"serif", "roman", "antiqua"}},
        {FaceClass::Symbol, {"symbol", "dingbat", "emoji", "icons", "ornament"}},
        {FaceClass::Script, {"script", "hand", "brush", "calligraph"}},
        {FaceClass::Display, {"display", "poster", "decorative"}},
    };
    // No keyword contains a space, so a match cannot run from one name into the next. Words match
    // inside longer ones: "Monospaced" is found by "mono".
    const QString joined = names.join(' ');
    for (const auto& row : keywords)
        for (const QString& word : row.words)
            if (joined.contains(word, Qt::CaseInsensitive))
                return row.faceClass;
    return std::nullopt;
}
}

FaceClass classifyFace(const ClassHints& hints)
{
    if (hints.fixedPitch)
        return FaceClass::Monospace;
    // A family class of 0 gives no answer, so PANOSE is still asked; 0x0805 has 8 in its high byte
    // and ends the search as SansSerif.
    if (hints.familyClass)
        if (const auto found = fromFamilyClass(*hints.familyClass))
            return *found;
    if (hints.panose)
        if (const auto found = fromPanose(*hints.panose))
            return *found;
    return fromNames(hints.names).value_or(FaceClass::Unknown);
}
