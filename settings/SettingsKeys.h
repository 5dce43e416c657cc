// The settings file's keys and defaults, and how a paragraph's line breaks stay on one line.
#pragma once
#include <QString>
#include <array>

// The keys of the settings file in the order a new file holds them, with defaults.
namespace SettingsKeys {
struct Key {
    const char* name;
    const char* defaultValue;
};
inline constexpr const char* kHeadingFont = "HeadingFont";
// kHeadingFont's place in keys(): after the keys of every box on the Edit page.
inline constexpr std::size_t kHeadingFontIndex = 14;
const std::array<Key, 15>& keys();

// A value is one line of the file. A paragraph's line breaks are stored as
// U+2029 (paragraph separator), which the file keeps on one line and which no one
// types, so a file written without line breaks reads exactly as before.
QString encodeLineBreaks(const QString& text);
QString decodeLineBreaks(const QString& value);
}
