// One face of a font file as a font file of its own, for canvases that take a face by its
// bytes alone and name it in the PDF by its PostScript name.
#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

using FT_Face = struct FT_FaceRec_*;

// Puts the face at its named instance's coordinates as the font's fvar table gives them
// (FreeType's own reading of them loses negative ones: Inter's italics came out upright).
// Index is FreeType's: the named instance + 1 in the high 16 bits; 0 there does nothing.
void applyNamedInstance(FT_Face face, int index);

// The face that `face` has open at `index` of the file, at its instance: a collection's
// face copied out of it, a variable face made a static face from the outlines at its
// instance (named or default), so that any reader draws the instance without applying variations. The
// family and PostScript name are those given. None when the file is no sfnt or the
// instance's outlines are not TrueType's.
std::optional<QByteArray> standaloneFace(const QByteArray& file, int index, FT_Face face, const QString& family,
                                         const QString& postScriptName);

// A font file of one face with its family and PostScript name replaced; none when it is
// no sfnt.
std::optional<QByteArray> renamedFace(const QByteArray& file, const QString& family, const QString& postScriptName);
