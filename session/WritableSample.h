// WritableSample, the sample a font can write: the user's text where the font covers it, else one in the font's own script.
#pragma once
#include "platform/FaceIndex.h"
#include <QString>
#include <vector>

class FontIndex;
class FontServices;

struct WritableSample {
    QString text;
    // Empty when the text is the user's; else a line saying what is shown instead and why.
    QString note;
    // The characters of the user's text the font lacks (see missingCharacters); none
    // when its coverage is not known.
    std::vector<char32_t> missing;
};

// `coverage` is every character the face maps, in code order; none means not known, and
// the user's text is shown. Else, where the face lacks a character of the text, its own
// sample string (name ID 19) stands in, else a sentence in the language it covers best.
WritableSample sampleTheFontCanWrite(const QString& wanted, const std::vector<char32_t>& coverage,
                                     const std::vector<const IndexedFace*>& faces);
// The characters of the text the face lacks, each once, in the text's order; blanks and
// line breaks are not asked of a face.
std::vector<char32_t> missingCharacters(const QString& text, const std::vector<char32_t>& coverage);
// The same for the family's face of that weight and slope, as the pages show it.
WritableSample sampleFamilyCanWrite(const QString& wanted, const QString& family, bool bold, bool italic,
                                    FontServices& fonts, const FontIndex& index);
