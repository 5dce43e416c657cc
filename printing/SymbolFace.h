#pragma once
#include <QString>

class FontServices;

// Whether the face's characters are symbol codes (U+F000 + byte) rather than
// Windows-1252: the first face the family enumeration reports decides. A name with no
// face on the system (a printer-resident font) is an ordinary face.
bool isSymbolFace(FontServices& fonts, const QString& family);
