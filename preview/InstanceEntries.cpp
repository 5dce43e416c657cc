// Expands the entries of variable faces into their named instances.
#include "preview/InstanceEntries.h"
#include "platform/FontVariations.h"

// Order is kept: each variable entry gives way, in place, to one entry per named instance, and the
// rest pass through unchanged.
QList<PreviewEntry> withNamedInstances(const QString& path, const QList<PreviewEntry>& entries)
{
    QList<PreviewEntry> expanded;
    for (const PreviewEntry& entry : entries) {
        // Opening every file with FreeType would cost more than reading all the names.
        if (!entry.Variable) {
            expanded.append(entry);
            continue;
        }
        const FaceVariations variations = readFaceVariations(path, entry.Data.FaceIndex);
        bool named = false;
        for (qsizetype i = 0; i < variations.instances.size(); ++i) {
            const QString& style = variations.instances[i].name;
            if (style.isEmpty())
                continue;
            PreviewEntry instance = entry;
            instance.FullName = entry.Data.FamilyName + " " + style;
            // The position counts nameless instances too: with the second of three skipped, the
            // third still passes 2, its place in the face's own list.
            instance.Data.FaceIndex = instanceFaceIndex(entry.Data.FaceIndex, int(i));
            expanded.append(instance);
            named = true;
        }
        // Without this, a variable face with no instances, or only nameless ones, would drop out
        // of the result.
        if (!named)
            expanded.append(entry);
    }
    return expanded;
}

QString instanceStyleOf(const QString& path, int faceIndex)
{
    const int instance = namedInstanceOf(faceIndex);
    if (instance == 0)
        return {};
    const QList<NamedInstance> instances = readFaceVariations(path, faceIndex).instances;
    // Numbers start at 1 here, 0 having returned above: 1 reads instances[0], while 4 of three
    // instances yields an empty string.
    return instance <= instances.size() ? instances[instance - 1].name : QString();
}
