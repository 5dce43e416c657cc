// PrintTexts, the texts a print job prints, as the Edit Sample Text page held them when it began.
#pragma once
#include "session/SampleTexts.h"
#include <QString>
#include <array>

struct PrintTexts {
    QString headingFace;
    QString title;
    // Two fixed alphabet lines and the sample line.
    std::array<QString, 3> sampleLines;
    // The Text Paragraphs report's text, its lines separated by line feeds.
    QString paragraphs;
    // The twelve size lines of the Full Page Sample, 8 to 60 points.
    std::array<QString, 12> fullPageLines;
};

inline PrintTexts printTextsOf(const SampleTexts& texts)
{
    return {texts.HeadingFontName, texts.title, texts.SampleLines, texts.paragraphs, texts.fullPageLines};
}
