// A folder held open while many of its files are read.
#pragma once
#include <QString>

// A folder opened once, so that each of its files is then found by its name alone rather
// than by the whole path, folder by folder, again for every file.
class FolderHandle {
public:
    explicit FolderHandle(const QString& path);
    ~FolderHandle();
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;

    // -1 when the folder could not be opened; nothing in it opens then.
    int descriptor() const { return m_fd; }

private:
    int m_fd = -1;
};
