// A family's named instances across its variable files: the styles a variable family offers.
#pragma once
#include "platform/FontServices.h"
#include <QList>
#include <QString>

// One named instance of a family, as a face: the file and the face index with the
// instance in its high half.
struct FamilyInstance {
    QString name;
    QString file;
    int faceIndex = 0;
    bool operator==(const FamilyInstance&) const = default;
};

// The named instances of the family's variable faces in the faces' file order, a name
// given by several files (an upright file and one holding both slopes) taken from the
// first. None for a family without a variable face.
QList<FamilyInstance> familyInstances(const QList<FaceDetails>& faces);

// The instance a sample in that weight and slope shows: "Bold Italic", "Bold", "Italic"
// or "Regular" by name, else -1.
qsizetype instanceForStyle(const QList<FamilyInstance>& instances, bool bold, bool italic);

// The face that shows the family in that style: its instance for a variable family, else
// the installed face of that style name ("Regular" for the plain one), else the first.
// Nothing when the family has no installed face.
std::optional<FamilyInstance> faceForStyle(const QList<FaceDetails>& faces, bool bold, bool italic);
