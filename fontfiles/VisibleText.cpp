// Replaces the characters that do not show as themselves by their code.
#include "fontfiles/VisibleText.h"
#include <algorithm>

namespace {
// Text with nothing to replace is returned as it came; other text is rebuilt one UTF-16 unit at a
// time.
bool hidesOrReorders(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}
}

QString visibleText(const QString& text)
{
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return hidesOrReorders(c.unicode()); }))
        return text;
    QString out;
    for (QChar c : text) {
        // Padded to four hex digits, a line feed (0x0A) becomes "<U+000A>"; toUpper raises the
        // lower-case digits.
        if (hidesOrReorders(c.unicode()))
            out += QString("<U+%1>").arg(uint(c.unicode()), 4, 16, QChar(u'0')).toUpper();
        else
            out += c;
    }
    return out;
}
