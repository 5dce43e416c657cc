#pragma once
#include "preview/ByteSource.h"
#include <QString>

// A font file read with positioned reads. Only regular files are opened: a FIFO or
// device named like a font would block or never end.
class FileByteSource : public ByteSource {
public:
    explicit FileByteSource(const QString& path);
    ~FileByteSource() override;
    FileByteSource(const FileByteSource&) = delete;
    FileByteSource& operator=(const FileByteSource&) = delete;

    bool isOpen() const;
    qint64 size() const override;
    bool readAt(qint64 offset, void* buffer, qint64 length) override;

private:
    int m_fd = -1;
    qint64 m_size = 0;
};
