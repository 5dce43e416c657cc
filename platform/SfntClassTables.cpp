// Reading a face's table directory, OS/2, post and naming-table sample string by checked offsets.
#include "platform/SfntClassTables.h"
#include "platform/Nanoseconds.h"
#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Enough for the header and directory of an ordinary face, or a naming table's records and
// the tables beside it; more would only be copied for nothing.
constexpr qint64 kWindow = 1024;

// The file's numbers are big-endian. The casts keep a byte of 0x80 or more from being
// sign-extended where char is signed; bytes 01 09 give 0x0109, or 265.
quint16 u16(const char* at)
{
    return quint16((quint8(at[0]) << 8) | quint8(at[1]));
}
quint32 u32(const char* at)
{
    return (quint32(u16(at)) << 16) | u16(at + 2);
}

struct TableSpan {
    qint64 offset = 0;
    qint64 length = 0;
};
}

SfntFile::SfntFile(const QByteArray& nativePath)
{
    // O_NONBLOCK keeps the open from waiting when the path names a pipe without a writer; the
    // check for a regular file then turns it away. O_CLOEXEC keeps the descriptor out of programs
    // started meanwhile.
    fd = ::open(nativePath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat status {};
    if (fd >= 0 && (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))) {
        ::close(fd);
        fd = -1;
    }
    if (fd < 0)
        return;
    fileSize = status.st_size;
    modifiedNs = nanosecondsOf(status.st_mtim);
}

SfntFile::~SfntFile()
{
    if (fd >= 0)
        ::close(fd);
}

// Returns a pointer into the one shared window. The next call may refill or resize it, so callers
// take what they need from a pointer before they call again.
const char* SfntFile::bytes(qint64 offset, qint64 length)
{
    // Comparing with fileSize - offset, not adding offset and length, cannot overflow. An empty
    // range counts as a failure too.
    if (offset < 0 || length <= 0 || offset > fileSize || length > fileSize - offset)
        return nullptr;
    if (offset >= windowStart && length <= windowLength - (offset - windowStart))
        return window.data() + (offset - windowStart);
    // Reads ahead to serve neighbouring requests, but never past the end: 12 bytes at 1000 in a
    // file of 1500 read 500.
    const qint64 read = std::min(std::max(length, kWindow), fileSize - offset);
    if (window.size() < size_t(read))
        window.resize(size_t(read));
    windowStart = offset;
    // A short or failed read leaves the window empty, so later calls do not mistake its contents
    // for file data.
    windowLength = ::pread(fd, window.data(), size_t(read), offset) == read ? read : 0;
    return windowLength ? window.data() : nullptr;
}

// The Windows or Unicode record (UTF-16) for the name, English first; else a Macintosh Roman one.
QString SfntFile::sampleString(qint64 tableOffset, qint64 tableLength)
{
    constexpr quint16 kSampleNameId = 19;
    constexpr qint64 kLongestSample = 4096;
    const char* header = bytes(tableOffset, 6);
    if (!header)
        return {};
    // Both header fields are read before the records are fetched, which may overwrite the header.
    // A count of zero makes that fetch fail and ends with an empty result.
    const quint16 count = u16(header + 2);
    const qint64 storage = tableOffset + u16(header + 4);
    const char* records = bytes(tableOffset + 6, qint64(count) * 12);
    if (!records)
        return {};
    int bestRank = 0;
    bool unicode = false;
    qint64 offset = 0;
    qint64 length = 0;
    // Only notes where the best string lies. Fetching it inside the loop could replace the window
    // that records points into.
    for (int i = 0; i < count; ++i) {
        const char* record = records + qsizetype(i) * 12;
        if (u16(record + 6) != kSampleNameId)
            continue;
        const quint16 platform = u16(record);
        const quint16 language = u16(record + 4);
        const bool isUnicode = platform == 0 || platform == 3;
        const bool macRoman = platform == 1 && u16(record + 2) == 0;
        // 3 is English in Unicode, 2 another Unicode language, 1 Macintosh Roman, and 0 is
        // unusable. As only a higher rank replaces the choice, the first record of equal rank
        // wins.
        const int rank = isUnicode ? (language == 0x409 ? 3 : 2) : macRoman ? 1 : 0;
        const qint64 stringLength = std::min<qint64>(u16(record + 8), kLongestSample);
        const qint64 stringOffset = storage + u16(record + 10);
        // A string reaching outside the naming table is passed over, so a lower-ranked but
        // readable record can still be used.
        if (rank <= bestRank || stringLength == 0 || stringOffset + stringLength > tableOffset + tableLength)
            continue;
        bestRank = rank;
        unicode = isUnicode;
        offset = stringOffset;
        length = stringLength;
    }
    const char* text = bestRank ? bytes(offset, length) : nullptr;
    if (!text)
        return {};
    if (!unicode)
        return QString::fromLatin1(text, length).trimmed();
    // Two bytes make one UTF-16 unit, and an odd last byte is dropped.
    QString decoded(length / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < decoded.size(); ++i)
        decoded[i] = QChar(u16(text + 2 * i));
    return decoded.trimmed();
}

std::optional<SfntClassTables> SfntFile::classTables(int faceIndex)
{
    qint64 faceOffset = 0;
    const char* head = bytes(0, 12);
    if (!head)
        return std::nullopt;
    // A collection starts with a count at 8 and a list of face offsets from 12. In a single-face
    // file the directory starts at 0 and faceIndex is not looked at.
    if (std::memcmp(head, "ttcf", 4) == 0) {
        const quint32 faces = u32(head + 8);
        // Only the low 16 bits number the face; the upper ones can carry a variable font's named
        // instance. 0x10002 therefore picks face 2.
        const int inFile = faceIndex & 0xFFFF;
        if (quint32(inFile) >= faces)
            return std::nullopt;
        const char* entry = bytes(12 + qint64(inFile) * 4, 4);
        if (!entry)
            return std::nullopt;
        faceOffset = u32(entry);
    }
    const char* offsetTable = bytes(faceOffset, 12);
    if (!offsetTable)
        return std::nullopt;
    const quint32 version = u32(offsetTable);
    if (version != 0x00010000 && version != 0x4F54544F && version != 0x74727565) // 1.0, 'OTTO', 'true'
        return std::nullopt;
    const quint16 tables = u16(offsetTable + 4);
    // Each entry has 16 bytes: tag, checksum, offset and length. The loop below makes no further
    // read, so the directory stays in the window throughout.
    const char* directory = bytes(faceOffset + 12, qint64(tables) * 16);
    if (!directory)
        return std::nullopt;
    std::optional<TableSpan> os2, post, name;
    for (int i = 0; i < tables; ++i) {
        const char* entry = directory + qsizetype(i) * 16;
        const TableSpan span{u32(entry + 8), u32(entry + 12)};
        // A table said to reach past the end of the file is not read at all.
        if (span.offset > fileSize || span.length > fileSize - span.offset)
            continue;
        if (std::memcmp(entry, "OS/2", 4) == 0)
            os2 = span;
        else if (std::memcmp(entry, "post", 4) == 0)
            post = span;
        else if (std::memcmp(entry, "name", 4) == 0)
            name = span;
    }
    // From here on a missing or short table only leaves its fields unset; the face still gives a
    // result.
    SfntClassTables found;
    // sFamilyClass at 30 and PANOSE at 32 are in every version of the table.
    if (const char* os2Bytes = os2 && os2->length >= 42 ? bytes(os2->offset, 42) : nullptr) {
        found.familyClass = int(u16(os2Bytes + 30));
        std::array<quint8, 10> panose{};
        for (size_t i = 0; i < panose.size(); ++i)
            panose[i] = quint8(os2Bytes[32 + i]);
        // All zeros is a table left blank, not "any" for every digit.
        if (panose != std::array<quint8, 10>{})
            found.panose = panose;
    }
    // The naming and post tables mostly lie side by side, past the glyphs: one read serves both.
    if (post && name) {
        const qint64 from = std::min(post->offset, name->offset);
        const qint64 to =
            std::max(post->offset + std::min<qint64>(post->length, 16), name->offset + std::min(name->length, kWindow));
        // The result is ignored because the call only fills the window. If it fails, the reads
        // below fetch their own bytes. With post at 50000 (32 bytes) and name at 50032 (600
        // bytes), the span is 632 and both are served by one read. Tables more than 4096 bytes
        // apart are read separately.
        if (to - from <= 4 * kWindow)
            bytes(from, to - from);
    }
    if (const char* postBytes = post && post->length >= 16 ? bytes(post->offset, 16) : nullptr)
        found.fixedPitch = u32(postBytes + 12) != 0;
    if (name)
        found.sampleText = sampleString(name->offset, name->length);
    return found;
}

// Gives nullopt both for a file that cannot be opened and for one that is not a readable font. The
// descriptor is closed on return, so the result must not refer to the window.
std::optional<SfntClassTables> readSfntClassTables(const QByteArray& nativePath, int faceIndex)
{
    SfntFile file(nativePath);
    return file.isOpen() ? file.classTables(faceIndex) : std::nullopt;
}
