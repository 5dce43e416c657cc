// Names of an installed face read from its own file: version, designer, licence and so on.
#pragma once
#include <QHash>
#include <QList>
#include <QString>

// Naming-table IDs the details show.
constexpr quint16 kCopyrightNameID = 0;
constexpr quint16 kVersionNameID = 5;
constexpr quint16 kVendorNameID = 8;
constexpr quint16 kDesignerNameID = 9;
constexpr quint16 kLicenseNameID = 13;
constexpr quint16 kLicenseUrlNameID = 14;

// The names with those IDs of face `index` of the file; none for a file the name reader
// cannot read (a Type 1 or bitmap font, a damaged file).
QHash<quint16, QString> faceNameStrings(const QString& path, int index);
