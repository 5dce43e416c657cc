// Whether a family keeps its glyphs at a symbol character set, as its faces report it.
#pragma once
#include <QString>

class FontServices;

// True when a face of the family has a symbol character set: its byte codes are drawn
// from U+F000 + code.
bool isSymbolFace(FontServices& fonts, const QString& family);
