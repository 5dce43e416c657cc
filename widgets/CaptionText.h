// The words of a caption as a screen reader should say them.
#pragma once
#include <QString>

// A caption without its mnemonic marks and closing colon: "Paper &size:" reads "Paper
// size", "&&" reads "&".
QString captionText(const QString& caption);
