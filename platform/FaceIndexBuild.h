// FaceIndexBuild, the index of every installed face built from the font service's facts and the files, and its cache.
#pragma once
#include "platform/FaceIndex.h"
#include <QHash>
#include <functional>

// The index as last built, by file: a file whose size and modification time are those
// recorded is not read again.
class FaceIndexCache {
public:
    // A missing, unreadable or damaged cache leaves this empty: the index is built afresh.
    bool load(const QString& path);
    // Written whole or not at all; `error` receives the reason for a failure.
    bool save(const QString& path, QString* error = nullptr) const;
    bool contains(const QString& file) const { return entries.contains(file); }
    const std::vector<IndexedFace>* find(const QString& file, qint64 size, qint64 modified) const;
    void reserve(int files) { entries.reserve(files); }
    void put(const QString& file, qint64 size, qint64 modified, std::vector<IndexedFace> faces);
    int fileCount() const { return int(entries.size()); }

private:
    struct Entry {
        qint64 size = 0;
        qint64 modified = 0;
        std::vector<IndexedFace> faces;
    };
    QHash<QString, Entry> entries;
};

// Told how many files are done of how many; answering false stops the build, which then
// gives nothing and leaves the cache as it was.
using IndexProgress = std::function<bool(int done, int total)>;

// Every face of the facts indexed, in file and index order; the cache afterwards holds the
// files indexed and no other. A file that vanished is left out; one that cannot be read
// as a font is indexed from the facts and its names.
std::vector<IndexedFace> buildFaceIndex(std::vector<FaceFacts> facts, FaceIndexCache& cache,
                                        const IndexProgress& progress = {});
// The same for every face the source lists: the first files are read while the source
// still lists the rest.
std::vector<IndexedFace> buildFaceIndex(FaceIndexSource& source, FaceIndexCache& cache,
                                        const IndexProgress& progress = {});
