// Bytes in memory as a byte source, for the name reader's tests and the fuzz target.
#pragma once
#include "fontfiles/ByteSource.h"
#include <QByteArrayView>

// Bytes already in memory; the caller keeps them alive while the source is used.
class MemoryByteSource : public ByteSource {
public:
    explicit MemoryByteSource(QByteArrayView bytes);
    qint64 size() const override;
    bool readAt(qint64 offset, void* buffer, qint64 length) override;

private:
    QByteArrayView m_bytes;
};
