// The line of the Show All Selected list that names the characters of the sample a font lacks.
#pragma once
#include <QString>
#include <vector>

// "Missing: U+0391 GREEK CAPITAL LETTER ALPHA, U+0392 GREEK CAPITAL LETTER BETA": each
// character's code and Unicode name, the first few only, then how many more there are.
QString missingCharactersLine(const std::vector<char32_t>& missing);
