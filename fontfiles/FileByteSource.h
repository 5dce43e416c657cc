// A font file on disk as a byte source for the name reader.
#pragma once
#include "fontfiles/ByteSource.h"
#include <QString>
#include <array>

class FolderHandle;

// A font file read with positioned reads, each small read filling a 4 KiB window from
// where it starts: a naming table's header, records and strings then come in one read.
// Only regular files are opened: a FIFO or device named like a font would block or
// never end.
class FileByteSource : public ByteSource {
public:
    explicit FileByteSource(const QString& path);
    // The file of that name in the folder.
    FileByteSource(const FolderHandle& folder, const QString& name);
    ~FileByteSource() override;
    FileByteSource(const FileByteSource&) = delete;
    FileByteSource& operator=(const FileByteSource&) = delete;

    bool isOpen() const;
    qint64 size() const override;
    bool readAt(qint64 offset, void* buffer, qint64 length) override;

private:
    // The file at path, taken from the folder when it is relative.
    void open(int folder, const QString& path);
    int m_fd = -1;
    qint64 m_size = 0;
    std::array<char, 4096> m_window;
    qint64 m_windowStart = 0;
    qint64 m_windowLength = 0; // bytes of the file held in the window
};
