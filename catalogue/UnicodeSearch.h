// Finds a character of a face's coverage from what the user typed: a name, "U+20AC",
// a decimal code or the character itself.
#pragma once
#include "catalogue/UnicodeCoverage.h"
#include <QString>

struct UnicodeFind {
    int index = -1;  // the character found in the coverage, -1 for none
    QString problem; // why none was found, for the user
};

// "U+" and hexadecimal digits, or decimal digits (two or more: one character alone is
// itself), or one character, or else a name: the exact name, alias or descriptive name
// first, then the first character after `from` (wrapping round) whose name holds the text.
UnicodeFind findUnicodeCharacter(const UnicodeCoverage& coverage, const QString& text, int from);
// "U+20AC": at least four hexadecimal digits.
QString unicodeCodeText(char32_t code);
// "U+20AC EURO SIGN": the code and the Unicode name.
QString unicodeCodeAndName(char32_t code);
