// One face of a font file as a font file of its own, for canvases that take a face by its
// bytes alone and name it in the PDF by its PostScript name.
#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

using FT_Face = struct FT_FaceRec_*;

// The face that `face` has open at `index` of the file (FreeType's index: the named
// instance + 1 in the high 16 bits): a collection's face copied out of it, a named
// instance made a static face from FreeType's outlines at the instance, so that any
// reader draws the instance without applying variations. The family is named as given
// and the PostScript name is the face's own (the instance's). None when the file is no
// sfnt or the instance's outlines are not TrueType's.
std::optional<QByteArray> standaloneFace(const QByteArray& file, int index, FT_Face face, const QString& family);
