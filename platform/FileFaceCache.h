// The faces last loaded straight from their files, kept for the next paint.
#pragma once
#include <QList>
#include <QRawFont>
#include <QString>

// Holds at most a fixed number of faces, the longest unused one dropped first, so that
// paging through thousands of fonts keeps memory bounded.
class FileFaceCache {
public:
    explicit FileFaceCache(int maxFaces = 64) : capacity(maxFaces) {}
    // The face of the file at that size; invalid when the file cannot be loaded.
    QRawFont face(const QString& path, int pixelSize);
    void clear() { entries.clear(); }

private:
    struct Entry {
        QString path;
        int pixelSize;
        QRawFont font;
    };
    int capacity;
    QList<Entry> entries; // most recently used first
};
