// Union of faces by shared keys, then each copy's file compared byte for byte with the others'.
#include "catalogue/DuplicateGroups.h"
#include "catalogue/FaceNameStrings.h"
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <numeric>

namespace {
// A face that stands for its font: not the whole of a variable font, not a named instance.
bool standsForItsFont(const InstalledFace& face)
{
    // The upper 16 bits of the index number a named instance and the lower 16 the face within its
    // file: 0x20001 is instance 2 of face 1 and is left out, while plain face 1 stays. A face with
    // no file is dropped too, since copies are told apart by path.
    return !face.variable && (face.index >> 16) == 0 && !face.file.isEmpty();
}

// A disjoint-set forest over positions in the candidate list. Each position starts as its own
// root, and two positions are in one group when their roots are equal.
struct Groups {
    std::vector<size_t> parent;
    explicit Groups(size_t count) : parent(count) { std::iota(parent.begin(), parent.end(), size_t(0)); }
    size_t root(size_t i)
    {
        // Each step points i at its grandparent, which shortens later walks: with 0 -> 1 -> 2,
        // root(0) sets parent[0] to 2 and returns 2.
        while (parent[i] != i)
            i = parent[i] = parent[parent[i]];
        return i;
    }
    // Links root to root, so whole groups merge; for two members of one group it rewrites the root
    // with itself.
    void join(size_t a, size_t b) { parent[root(a)] = root(b); }
};

// The PostScript name the copies share where it is what joined them.
QString groupName(const std::vector<InstalledFace>& copies, const QSet<QString>& variableFiles)
{
    // Needs at least one copy. The fallback name comes from the first one, so the caller sorts the
    // copies beforehand.
    const QString postscript = copies.front().postscriptName;
    const bool shared =
        !postscript.isEmpty() && std::all_of(copies.cbegin(), copies.cend(), [&](const InstalledFace& c) {
            return c.postscriptName == postscript && !variableFiles.contains(c.file);
        });
    return shared ? postscript : copies.front().family + ' ' + copies.front().style;
}

QByteArray contentHash(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // An empty result means the content could not be read, and callers must not take two of them
    // as equal.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return hash.result();
}
}

std::vector<DuplicateGroup> findDuplicates(const std::vector<InstalledFace>& faces)
{
    std::vector<InstalledFace> candidates;
    std::copy_if(faces.cbegin(), faces.cend(), std::back_inserter(candidates), standsForItsFont);
    // A variable font's roman and italic files may give their default instances one
    // PostScript name (the family's): there only the family and style tell copies.
    QSet<QString> variableFiles;
    // Goes through all faces, not the candidates, because the filter has already removed the
    // variable ones that mark these files.
    for (const InstalledFace& face : faces)
        if (face.variable)
            variableFiles.insert(face.file);
    Groups groups(candidates.size());
    QHash<QString, size_t> firstWithKey;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const InstalledFace& face = candidates[i];
        // The prefix and the line breaks keep the two kinds of key, and family and style, from
        // running together. Case is ignored here but counts in the PostScript name.
        QStringList keys = {"name\n" + face.family.toLower() + "\n" + face.style.toLower()};
        if (!face.postscriptName.isEmpty() && !variableFiles.contains(face.file))
            keys << "postscript\n" + face.postscriptName;
        for (const QString& key : keys) {
            // Joining with the first holder is enough, and groups chain: if A and B share a family
            // and style, and B and C a PostScript name, all three end up together.
            const auto first = firstWithKey.constFind(key);
            if (first == firstWithKey.cend())
                firstWithKey.insert(key, i);
            else
                groups.join(i, *first);
        }
    }
    // The hash has no dependable order, so the roots are also listed as they are first met.
    QHash<size_t, std::vector<InstalledFace>> byRoot;
    std::vector<size_t> roots;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const size_t root = groups.root(i);
        if (!byRoot.contains(root))
            roots.push_back(root);
        byRoot[root].push_back(candidates[i]);
    }
    std::vector<DuplicateGroup> duplicates;
    for (size_t root : roots) {
        std::vector<InstalledFace>& copies = byRoot[root];
        QSet<QString> files;
        for (const InstalledFace& copy : copies)
            files.insert(copy.file);
        // Faces of one collection are not copies of one another.
        if (files.size() < 2)
            continue;
        std::sort(copies.begin(), copies.end(), [](const InstalledFace& a, const InstalledFace& b) {
            return a.file != b.file ? a.file < b.file : a.index < b.index;
        });
        duplicates.push_back({groupName(copies, variableFiles), copies});
    }
    std::sort(duplicates.begin(), duplicates.end(), [](const DuplicateGroup& a, const DuplicateGroup& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    return duplicates;
}

std::vector<CopyDetails> describeCopies(const DuplicateGroup& group, const std::optional<FileFace>& picked)
{
    std::vector<CopyDetails> details;
    QList<QByteArray> hashes;
    for (const InstalledFace& copy : group.copies) {
        CopyDetails d;
        d.face = copy;
        d.versionName = faceNameStrings(copy.file, copy.index).value(kVersionNameID);
        const QFileInfo info(copy.file);
        d.size = info.size();
        d.modified = info.lastModified();
        d.picked = picked && picked->file == copy.file && picked->index == copy.index;
        hashes << contentHash(copy.file);
        // The newest hash is the copy's own, so the loop stops before it. The earliest match wins:
        // of three identical files, the second and third both refer to 0.
        for (qsizetype earlier = 0; earlier + 1 < hashes.size(); ++earlier)
            if (!hashes.last().isEmpty() && hashes[earlier] == hashes.last() && details[earlier].size == d.size) {
                d.sameBytesAs = int(earlier);
                break;
            }
        details.push_back(d);
    }
    return details;
}

QString revisionText(int fontRevision)
{
    // The revision is 16.16 fixed point: 98304 / 65536 gives "1.500".
    return QString::number(fontRevision / 65536.0, 'f', 3);
}
