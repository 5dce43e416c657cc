// Bounds-checked reads out of bytes held in memory.
#include "fontfiles/MemoryByteSource.h"
#include <cstring>

// A read copies its whole range or nothing.
MemoryByteSource::MemoryByteSource(QByteArrayView bytes) : m_bytes(bytes) {}

qint64 MemoryByteSource::size() const
{
    return m_bytes.size();
}

bool MemoryByteSource::readAt(qint64 offset, void* buffer, qint64 length)
{
    // Subtracting from the size avoids the overflow that offset + length could reach.
    if (offset < 0 || length < 0 || offset > size() || length > size() - offset)
        return false;
    // An empty view may hold a null pointer, unfit for memcpy.
    if (length > 0)
        std::memcpy(buffer, m_bytes.data() + offset, size_t(length));
    return true;
}
