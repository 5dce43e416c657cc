// The line of the Show All Selected list that names the characters of the sample a font lacks.
#pragma once
#include <QString>
#include <functional>
#include <vector>

// "Missing: U+0391 GREEK CAPITAL LETTER ALPHA, U+0392 GREEK CAPITAL LETTER BETA and 3 more":
// each character's code and Unicode name, of the first eight as many as make a line that
// fits (at least one), then how many more there are.
QString missingCharactersLine(const std::vector<char32_t>& missing, const std::function<bool(const QString&)>& fits);
