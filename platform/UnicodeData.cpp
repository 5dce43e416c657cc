// Character names and blocks from ICU.
#include "platform/UnicodeData.h"
#include <array>
#include <unicode/uchar.h>

namespace {
// An error and a negative code both count as nothing found, so characterNamed() can go on to the
// next kind of name.
std::optional<char32_t> lookUp(UCharNameChoice choice, const QByteArray& name)
{
    UErrorCode error = U_ZERO_ERROR;
    const UChar32 code = u_charFromName(choice, name.constData(), &error);
    if (U_FAILURE(error) || code < 0)
        return std::nullopt;
    return char32_t(code);
}
}

QString UnicodeData::characterName(char32_t code)
{
    std::array<char, 128> buffer{};
    UErrorCode error = U_ZERO_ERROR;
    const int32_t length = u_charName(UChar32(code), U_EXTENDED_CHAR_NAME, buffer.data(), buffer.size(), &error);
    if (U_FAILURE(error) || length <= 0)
        return {};
    // A name that fills all 128 bytes has no terminating zero, which ICU reports only as a
    // warning, so the length marks its end; a longer name fails above.
    return QString::fromLatin1(buffer.data(), qMin<int32_t>(length, buffer.size()));
}

std::optional<char32_t> UnicodeData::characterNamed(const QString& name)
{
    const QByteArray text = name.simplified().toLatin1();
    // toLatin1() replaces characters Latin-1 lacks, so the round trip differs and such a name is
    // refused, not looked up in altered form.
    if (text.isEmpty() || QString::fromLatin1(text) != name.simplified())
        return std::nullopt;
    for (UCharNameChoice choice : {U_UNICODE_CHAR_NAME, U_CHAR_NAME_ALIAS, U_EXTENDED_CHAR_NAME})
        if (const auto code = lookUp(choice, text))
            return code;
    return std::nullopt;
}

int UnicodeData::blockOf(char32_t code)
{
    return code > kLastCode ? 0 : int(ublock_getCode(UChar32(code)));
}

QString UnicodeData::blockName(int block)
{
    // ICU joins the words with underscores and gives null for a number that is no block.
    const char* name = u_getPropertyValueName(UCHAR_BLOCK, block, U_LONG_PROPERTY_NAME);
    return name ? QString::fromLatin1(name).replace('_', ' ') : QString();
}
