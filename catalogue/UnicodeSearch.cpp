// Reading a search text as a code, a character or a name, and looking it up.
#include "catalogue/UnicodeSearch.h"
#include "platform/UnicodeData.h"
#include <QCoreApplication>
#include <QRegularExpression>
#include <optional>

namespace {
// Settles what a typed text means in a fixed order: a code or single character, then a full name
// known to the Unicode data, then part of a name among the font's own characters. The first
// reading that applies decides, so a valid code the font lacks ends in a message and does not go
// on to the name search. A result of -1 carries a text for the user, except for empty input, where
// that text is empty too.
struct CodeReading {
    bool isCode = false;
    std::optional<char32_t> code; // empty for a code outside Unicode
};

CodeReading readCode(const QString& text)
{
    static const QRegularExpression hex("^[Uu]\\+([0-9A-Fa-f]+)$");
    static const QRegularExpression decimal("^[0-9]{2,}$");
    bool ok = false;
    if (const QRegularExpressionMatch m = hex.match(text); m.hasMatch()) {
        const qulonglong value = m.captured(1).toULongLong(&ok, 16);
        // Too many digits make the conversion fail, and the code stays empty just as for a value
        // past the last one. The text still counts as a code, so the caller can say that it is not
        // a valid one.
        return {true, ok && value <= UnicodeData::kLastCode ? std::optional<char32_t>(value) : std::nullopt};
    }
    if (decimal.match(text).hasMatch()) {
        const qulonglong value = text.toULongLong(&ok, 10);
        return {true, ok && value <= UnicodeData::kLastCode ? std::optional<char32_t>(value) : std::nullopt};
    }
    // Counted in whole code points, so a character stored as a surrogate pair is still one.
    const QList<uint> characters = text.toUcs4();
    if (characters.size() == 1)
        return {true, char32_t(characters.first())};
    return {};
}

// A symbol face shows a code below 256 at U+F000 + code, as on the Font Map.
int indexOfShown(const UnicodeCoverage& coverage, char32_t code)
{
    const int index = coverage.indexOf(code);
    return index < 0 && code < 0x100 ? coverage.indexOf(0xF000 + code) : index;
}

QString missing(char32_t code)
{
    return QCoreApplication::translate("UnicodeSearch", "This font has no %1 %2.")
        .arg(unicodeCodeText(code), UnicodeData::characterName(code));
}

int firstNameHolding(const UnicodeCoverage& coverage, const QString& words, int from)
{
    const int count = coverage.size();
    // Starts after `from` and reaches it last: with 5 characters and from 3 the order is 4, 0, 1,
    // 2, 3, and from -1 begins at 0. An empty coverage skips the loop and with it the division by
    // zero.
    for (int step = 1; step <= count; ++step) {
        const int index = (from + step) % count;
        if (UnicodeData::characterName(coverage.codes()[index]).contains(words, Qt::CaseInsensitive))
            return index;
    }
    return -1;
}
}

QString unicodeCodeText(char32_t code)
{
    return "U+" + QString("%1").arg(uint(code), 4, 16, QChar('0')).toUpper();
}

QString unicodeCodeAndName(char32_t code)
{
    return unicodeCodeText(code) + ' ' + UnicodeData::characterName(code);
}

UnicodeFind findUnicodeCharacter(const UnicodeCoverage& coverage, const QString& typed, int from)
{
    // Text made of spaces alone is kept, so a single space finds U+0020 instead of counting as
    // empty.
    const QString text = typed.trimmed().isEmpty() ? typed : typed.trimmed();
    if (text.isEmpty())
        return {};
    if (const CodeReading reading = readCode(text); reading.isCode) {
        if (!reading.code)
            return {-1, QCoreApplication::translate("UnicodeSearch", "%1 is not a Unicode character code.").arg(text)};
        const int index = indexOfShown(coverage, *reading.code);
        return index >= 0 ? UnicodeFind{index, {}} : UnicodeFind{-1, missing(*reading.code)};
    }
    // Runs of spaces inside the text shrink to one, so "euro   sign" can match "EURO SIGN".
    const QString words = text.simplified();
    if (const auto code = UnicodeData::characterNamed(words)) {
        const int index = indexOfShown(coverage, *code);
        return index >= 0 ? UnicodeFind{index, {}} : UnicodeFind{-1, missing(*code)};
    }
    if (const int index = firstNameHolding(coverage, words, from); index >= 0)
        return {index, {}};
    return {-1, QCoreApplication::translate("UnicodeSearch", "No character of this font is named \"%1\".").arg(words)};
}
