// The variation axes and named instances of a face, read through FreeType's multiple-masters interface.
#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

// One axis as the face's 'fvar' gives it, in the axis's own (design) units.
struct VariationAxis {
    QByteArray tag; // "wght", "wdth", ...
    QString name;   // from the naming table, else the tag
    double minimum = 0;
    double defaultValue = 0;
    double maximum = 0;
    bool operator==(const VariationAxis&) const = default;
};

// One named instance: its style name (the instance's subfamily name) and where it lies on
// every axis, in the axes' order.
struct NamedInstance {
    QString name;
    QList<double> coordinates;
    bool operator==(const NamedInstance&) const = default;
};

struct FaceVariations {
    QList<VariationAxis> axes;
    QList<NamedInstance> instances;
    bool isVariable() const { return !axes.isEmpty(); }
};

// A face of a file and, in the high 16 bits, its named instance counted from 1 (0: the
// face's default instance), as FreeType numbers them.
inline int faceInFile(int faceIndex)
{
    return faceIndex & 0xFFFF;
}
inline int namedInstanceOf(int faceIndex)
{
    return (faceIndex >> 16) & 0x7FFF;
}
inline int instanceFaceIndex(int faceIndex, int instance)
{
    return faceInFile(faceIndex) | ((instance + 1) << 16);
}

// The axes and named instances of face faceInFile(faceIndex) of the file; none for a file
// that is not a variable font, cannot be read, or whose variation tables are broken.
FaceVariations readFaceVariations(const QString& path, int faceIndex);

// The coordinates clamped into each axis's range, one per axis (missing ones at the
// default), so that no setting leaves the face's design space.
QList<double> clampedCoordinates(const QList<VariationAxis>& axes, const QList<double>& coordinates);

// The instance of that name (ignoring case), or -1.
qsizetype instanceNamed(const FaceVariations& variations, const QString& name);
