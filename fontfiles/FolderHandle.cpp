// Opens a folder for looking its files up by name, without reading its listing.
#include "fontfiles/FolderHandle.h"
#include "platform/NativeName.h"
#include <fcntl.h>
#include <unistd.h>

FolderHandle::FolderHandle(const QString& path)
    : m_fd(::open(NativeName::encode(path).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC))
{}

FolderHandle::~FolderHandle()
{
    if (m_fd >= 0)
        ::close(m_fd);
}
