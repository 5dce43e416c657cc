// Reads the details' naming-table strings of one face of a font file, collections and variable fonts included.
#include "catalogue/FaceNameStrings.h"
#include "fontfiles/FileByteSource.h"
#include "fontfiles/TrueTypeNames.h"

QHash<quint16, QString> faceNameStrings(const QString& path, int index)
{
    FileByteSource source(path);
    if (!source.isOpen())
        return {};
    // fontconfig counts a variable font's named instances above the face number.
    const QList<qint64> offsets = ReadFaceOffsets(source);
    const int face = index & 0xFFFF;
    if (face >= offsets.size())
        return {};
    return ReadFaceNameStrings(
        source, offsets[face],
        {kCopyrightNameID, kVersionNameID, kVendorNameID, kDesignerNameID, kLicenseNameID, kLicenseUrlNameID});
}
