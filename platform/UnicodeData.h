// Character names and blocks as the system's Unicode library (ICU) knows them.
#pragma once
#include <QString>
#include <optional>

namespace UnicodeData {
constexpr char32_t kLastCode = 0x10FFFF;
// The character's name ("EURO SIGN"); characters without one get a descriptive name
// in angle brackets ("<control-0007>", "<private use area-F041>").
QString characterName(char32_t code);
// The character a name, an alias or a descriptive name in angle brackets stands for,
// in any letter case.
std::optional<char32_t> characterNamed(const QString& name);
// The number of the block that holds the character; 0 for codes in no block.
int blockOf(char32_t code);
// The block's name with blanks between its words ("Currency Symbols").
QString blockName(int block);
}
