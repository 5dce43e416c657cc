// LanguageCoverage, how much of each language fontconfig knows a set of characters covers, and the languages' names.
#pragma once
#include "platform/FaceIndex.h"
#include <vector>

struct _FcCharSet;
using FcCharSet = _FcCharSet;

// Languages whose orthography the characters cover at least half of, most covered first.
std::vector<LanguageShare> languageCoverage(const FcCharSet* characters);
std::vector<LanguageShare> languageCoverage(const std::vector<char32_t>& characters);
// Every character fontconfig's orthography of the language holds, in code order; none for an unknown tag.
std::vector<char32_t> languageCharacters(const QString& tag);
// The language's name in the interface's language ("Greek", "Chinese (Taiwan)"); the tag itself where there is none.
QString languageName(const QString& tag);
