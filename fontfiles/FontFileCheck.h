// Checks a font file's structure from its bytes alone: its kind, the table directories, the tables a face needs.
#pragma once
#include "fontfiles/ByteSource.h"
#include <QString>
#include <QStringList>

// The problems found, each a plain sentence ("truncated: the 'glyf' table ends past the
// end of the file"); none for a file whose structure is sound. TrueType and OpenType
// fonts and collections have every face's table directory checked: each table inside
// the file, the tables every face needs there, a 'head' table with its magic number.
// WOFF and WOFF2 have their header's length checked, Type 1, PCF and BDF fonts their
// first bytes; anything else is not a font file.
QStringList checkFontFile(ByteSource& source);
