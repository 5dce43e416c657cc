// FaceClassification, a face's class from its OS/2 family class, PANOSE, fixed pitch and, failing those, its name.
#pragma once
#include "platform/FaceIndex.h"
#include <array>
#include <optional>

// What a face's own tables and the font service say about its design.
struct ClassHints {
    std::optional<int> familyClass;               // OS/2 sFamilyClass, class in the high byte
    std::optional<std::array<quint8, 10>> panose; // OS/2 PANOSE
    bool fixedPitch = false;                      // post.isFixedPitch, or fontconfig's mono spacing
    QStringList names;                            // the face's family names, for keywords
};

// Fixed pitch wins; then the family class, then PANOSE; names only where neither says.
FaceClass classifyFace(const ClassHints& hints);
