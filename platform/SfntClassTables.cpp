// Reading a face's table directory, OS/2, post and naming-table sample string by checked offsets.
#include "platform/SfntClassTables.h"
#include <QByteArray>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The file read by offset; every read is checked against its size.
class CheckedFile {
public:
    explicit CheckedFile(const QByteArray& path)
    {
        // A FIFO named like a font would block an ordinary open.
        fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        struct stat status {};
        if (fd >= 0 && (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))) {
            ::close(fd);
            fd = -1;
        }
        size = fd >= 0 ? status.st_size : 0;
    }
    ~CheckedFile()
    {
        if (fd >= 0)
            ::close(fd);
    }
    CheckedFile(const CheckedFile&) = delete;
    CheckedFile& operator=(const CheckedFile&) = delete;
    bool isOpen() const { return fd >= 0; }
    bool holds(qint64 offset, qint64 length) const
    {
        return offset >= 0 && length >= 0 && offset <= size && length <= size - offset;
    }
    // Empty unless all `length` bytes at `offset` lie in the file.
    QByteArray read(qint64 offset, qint64 length) const
    {
        if (offset < 0 || length <= 0 || offset > size || length > size - offset)
            return {};
        QByteArray bytes(length, Qt::Uninitialized);
        return ::pread(fd, bytes.data(), size_t(length), offset) == length ? bytes : QByteArray();
    }

private:
    int fd = -1;
    qint64 size = 0;
};

quint16 u16(const QByteArray& b, qsizetype at)
{
    return quint16((quint8(b[at]) << 8) | quint8(b[at + 1]));
}
quint32 u32(const QByteArray& b, qsizetype at)
{
    return (quint32(u16(b, at)) << 16) | u16(b, at + 2);
}

struct TableSpan {
    qint64 offset = 0;
    qint64 length = 0;
};

QString utf16BigEndian(const QByteArray& bytes)
{
    QString text;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        text.append(QChar(u16(bytes, i)));
    return text;
}

// The Windows or Unicode record (UTF-16) for the name, English first; else a Macintosh Roman one.
QString sampleString(const CheckedFile& file, const TableSpan& name)
{
    constexpr quint16 kSampleNameId = 19;
    constexpr qint64 kLongestSample = 4096;
    const QByteArray header = file.read(name.offset, 6);
    if (header.isEmpty())
        return {};
    const quint16 count = u16(header, 2);
    const qint64 storage = name.offset + u16(header, 4);
    const QByteArray records = file.read(name.offset + 6, qint64(count) * 12);
    if (records.isEmpty())
        return {};
    int bestRank = 0;
    QString best;
    for (int i = 0; i < count; ++i) {
        const qsizetype at = qsizetype(i) * 12;
        if (u16(records, at + 6) != kSampleNameId)
            continue;
        const quint16 platform = u16(records, at);
        const quint16 language = u16(records, at + 4);
        const bool unicode = platform == 0 || platform == 3;
        const bool macRoman = platform == 1 && u16(records, at + 2) == 0;
        const int rank = unicode ? (language == 0x409 ? 3 : 2) : macRoman ? 1 : 0;
        if (rank <= bestRank)
            continue;
        const qint64 length = qMin<qint64>(u16(records, at + 8), kLongestSample);
        const qint64 offset = storage + u16(records, at + 10);
        if (offset + length > name.offset + name.length)
            continue;
        const QByteArray bytes = file.read(offset, length);
        if (bytes.isEmpty())
            continue;
        best = unicode ? utf16BigEndian(bytes) : QString::fromLatin1(bytes);
        bestRank = rank;
    }
    return best.trimmed();
}
}

std::optional<SfntClassTables> readSfntClassTables(const QByteArray& nativePath, int faceIndex)
{
    const CheckedFile file(nativePath);
    if (!file.isOpen())
        return std::nullopt;
    qint64 faceOffset = 0;
    const QByteArray head = file.read(0, 12);
    if (head.isEmpty())
        return std::nullopt;
    if (head.startsWith("ttcf")) {
        const quint32 faces = u32(head, 8);
        const int inFile = faceIndex & 0xFFFF;
        if (quint32(inFile) >= faces)
            return std::nullopt;
        const QByteArray entry = file.read(12 + qint64(inFile) * 4, 4);
        if (entry.isEmpty())
            return std::nullopt;
        faceOffset = u32(entry, 0);
    }
    const QByteArray offsetTable = file.read(faceOffset, 12);
    if (offsetTable.isEmpty())
        return std::nullopt;
    const quint32 version = u32(offsetTable, 0);
    if (version != 0x00010000 && version != 0x4F54544F && version != 0x74727565) // 1.0, 'OTTO', 'true'
        return std::nullopt;
    const quint16 tables = u16(offsetTable, 4);
    const QByteArray directory = file.read(faceOffset + 12, qint64(tables) * 16);
    if (directory.isEmpty())
        return std::nullopt;
    std::optional<TableSpan> os2, post, name;
    for (int i = 0; i < tables; ++i) {
        const qsizetype at = qsizetype(i) * 16;
        const QByteArray tag = directory.mid(at, 4);
        const TableSpan span{u32(directory, at + 8), u32(directory, at + 12)};
        // A table said to reach past the end of the file is not read at all.
        if (!file.holds(span.offset, span.length))
            continue;
        if (tag == "OS/2")
            os2 = span;
        else if (tag == "post")
            post = span;
        else if (tag == "name")
            name = span;
    }
    SfntClassTables found;
    if (os2) {
        // sFamilyClass at 30 and PANOSE at 32 are in every version of the table.
        const QByteArray bytes = file.read(os2->offset, qMin<qint64>(os2->length, 42));
        if (bytes.size() == 42) {
            found.familyClass = int(u16(bytes, 30));
            std::array<quint8, 10> panose{};
            for (int i = 0; i < 10; ++i)
                panose[size_t(i)] = quint8(bytes[32 + i]);
            // All zeros is a table left blank, not "any" for every digit.
            if (panose != std::array<quint8, 10>{})
                found.panose = panose;
        }
    }
    if (post) {
        const QByteArray bytes = file.read(post->offset, qMin<qint64>(post->length, 16));
        found.fixedPitch = bytes.size() == 16 && u32(bytes, 12) != 0;
    }
    if (name)
        found.sampleText = sampleString(file, *name);
    return found;
}
