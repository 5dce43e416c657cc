// The bounded random-access byte source the TrueType name reader reads fonts through.
#pragma once
#include <QtGlobal>

// Random access to the bytes of a font file, bounded by its size, so the name reader
// can check every offset before it reads and never depends on a file position.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual qint64 size() const = 0;
    // Reads exactly length bytes at offset; false when fewer are there or reading fails.
    virtual bool readAt(qint64 offset, void* buffer, qint64 length) = 0;
};
