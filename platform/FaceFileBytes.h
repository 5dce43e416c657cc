// Copies a font file whole into bytes that the reader owns, with the cause when it cannot.
#pragma once
#include <QByteArray>
#include <QString>
#include <memory>

// A font file's bytes as they were when read: a print job draws from these, so a file
// removed, emptied or rewritten meanwhile changes nothing the job holds.
struct FaceFileBytes {
    std::shared_ptr<const QByteArray> data; // null when the file could not be read
    QString problem;                        // why not, for a message naming the file
};

// Only regular files are read (a FIFO would block), and nothing larger than a font file
// can sensibly be. The bytes are a copy in a temporary folder of the reader's own, mapped,
// where the temporary folder allows it; else they are read into memory.
FaceFileBytes readFaceFileBytes(const QString& path);
// Lets the system take back the pages of a mapped copy that drawing has read; they are
// read again from the copy when needed. Bytes read into memory are left as they are.
void releaseResidentPages(const std::shared_ptr<const QByteArray>& bytes);
// The name of the private copy the bytes map, which lasts as long as they do; empty for
// bytes read into memory.
QByteArray privateCopyPath(const std::shared_ptr<const QByteArray>& bytes);
// Bytes made in memory (a face written out of its file) moved into a private copy of
// their own, mapped as a file's are; null when the copy cannot be made.
std::shared_ptr<const QByteArray> privateCopyOf(const QByteArray& bytes);
