// Reads string objects out of fontconfig patterns as UTF-8, fontconfig's own encoding.
#include "platform/PatternStrings.h"
#include <fontconfig/fontconfig.h>

// Copies a pattern's strings into Qt strings by asking fontconfig for value 0, 1, 2 and so on.
QStringList patternStrings(FcPattern* pattern, const char* object)
{
    QStringList values;
    FcChar8* value = nullptr;
    // The first result other than a match ends the list, whether the values ran out or one is no
    // string.
    for (int i = 0; FcPatternGetString(pattern, object, i, &value) == FcResultMatch; ++i)
        values << QString::fromUtf8(reinterpret_cast<const char*>(value));
    return values;
}

QString patternString(FcPattern* pattern, const char* object)
{
    FcChar8* value = nullptr;
    return FcPatternGetString(pattern, object, 0, &value) == FcResultMatch
               ? QString::fromUtf8(reinterpret_cast<const char*>(value))
               : QString();
}
