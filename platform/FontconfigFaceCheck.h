// Whether fontconfig can read one face of a font file, as it will when the file is in the fonts folder.
#pragma once
#include <QString>

// Empty when FreeType opens the face at `index` of the regular file at `path` and
// fontconfig reads a family name from it; otherwise why not, in a sentence. Read from
// a copy in memory, so a file changed meanwhile cannot harm the reading.
QString fontconfigFaceRefusal(const QString& path, int index);
