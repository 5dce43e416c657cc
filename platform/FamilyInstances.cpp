// Gathers a family's named instances from the variations of its installed files.
#include "platform/FamilyInstances.h"
#include "platform/FontVariations.h"
#include <QSet>
#include <utility>

namespace {
QString styleWords(bool bold, bool italic)
{
    return bold && italic ? QStringLiteral("Bold Italic")
           : bold         ? QStringLiteral("Bold")
           : italic       ? QStringLiteral("Italic")
                          : QStringLiteral("Regular");
}
}

// Instances come in the order of the faces given, and the first to bear a name keeps it, letter
// case aside: a later "BOLD" is dropped after "Bold".
QList<FamilyInstance> familyInstances(const QList<FaceDetails>& faces)
{
    QList<FamilyInstance> instances;
    QSet<std::pair<QString, int>> facesRead;
    QSet<QString> names;
    for (const FaceDetails& face : faces) {
        // List entries may differ only in their named instance; reducing them to the face in the
        // file lets each such face be read once.
        const int inFile = faceInFile(face.index);
        if (!face.mayVary || facesRead.contains({face.file, inFile}))
            continue;
        facesRead.insert({face.file, inFile});
        const FaceVariations variations = readFaceVariations(face.file, inFile);
        for (qsizetype i = 0; i < variations.instances.size(); ++i) {
            const QString& name = variations.instances[i].name;
            if (name.isEmpty() || names.contains(name.toCaseFolded()))
                continue;
            names.insert(name.toCaseFolded());
            // The index uses i, the position among all the face's instances, so skipping an
            // unnamed or repeated one does not shift those after it.
            instances.append({name, face.file, instanceFaceIndex(inFile, int(i))});
        }
    }
    return instances;
}

// The position of the first instance named exactly for the style, or -1; "Bold Oblique" does not
// answer bold and italic.
qsizetype instanceForStyle(const QList<FamilyInstance>& instances, bool bold, bool italic)
{
    const QString wanted = styleWords(bold, italic);
    for (qsizetype i = 0; i < instances.size(); ++i)
        if (QString::compare(instances[i].name, wanted, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Tries a named instance, then a listed face of that style, then the first instance, then the
// first face. Only an empty list gives nothing, so the result may have another style than the one
// asked for; its name tells which.
std::optional<FamilyInstance> faceForStyle(const QList<FaceDetails>& faces, bool bold, bool italic)
{
    if (faces.isEmpty())
        return std::nullopt;
    const QList<FamilyInstance> instances = familyInstances(faces);
    if (const qsizetype i = instanceForStyle(instances, bold, italic); i >= 0)
        return instances[i];
    const QString wanted = styleWords(bold, italic);
    for (const FaceDetails& face : faces)
        if (QString::compare(face.style, wanted, Qt::CaseInsensitive) == 0)
            return FamilyInstance{face.style, face.file, face.index};
    if (!instances.isEmpty())
        return instances.first();
    return FamilyInstance{faces.first().style, faces.first().file, faces.first().index};
}
