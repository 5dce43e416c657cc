// Copies the kept faces' offset tables and tables into a new collection, checking every offset against the bytes.
#include "fontfiles/CollectionSubset.h"
#include <QHash>
#include <QList>
#include <QtEndian>

namespace {
constexpr qint64 kCollectionHeader = 12;
constexpr qint64 kOffsetTableHeader = 12;
constexpr qint64 kTableRecord = 16;

quint32 be32(const QByteArray& bytes, qint64 at)
{
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

quint16 be16(const QByteArray& bytes, qint64 at)
{
    return qFromBigEndian<quint16>(bytes.constData() + at);
}

void putBe32(QByteArray& bytes, qint64 at, quint32 value)
{
    qToBigEndian(value, bytes.data() + at);
}

// The length is compared with what remains after the offset, not added to it, so large values
// cannot overflow. The be32, be16 and putBe32 helpers check nothing themselves, so reads of the
// collection rely on this being asked first.
bool inside(const QByteArray& bytes, qint64 offset, qint64 length)
{
    return offset >= 0 && length >= 0 && offset <= bytes.size() && length <= bytes.size() - offset;
}

void padToFour(QByteArray& bytes)
{
    while (bytes.size() % 4 != 0)
        bytes.append('\0');
}

struct Face {
    qint64 offset;
    int tables;
};
}

std::optional<QByteArray> collectionWithoutFaces(const QByteArray& collection, const QSet<int>& dropped)
{
    if (!inside(collection, 0, kCollectionHeader) || !collection.startsWith("ttcf"))
        return std::nullopt;
    const qint64 count = be32(collection, 8);
    if (!inside(collection, kCollectionHeader, count * 4))
        return std::nullopt;
    QList<Face> kept;
    for (qint64 i = 0; i < count; ++i) {
        // A dropped face is skipped before its offset is looked at, so a damaged face can be taken
        // out without failing the others.
        if (dropped.contains(int(i)))
            continue;
        const qint64 offset = be32(collection, kCollectionHeader + i * 4);
        if (!inside(collection, offset, kOffsetTableHeader))
            return std::nullopt;
        const int tables = be16(collection, offset + 4);
        if (!inside(collection, offset + kOffsetTableHeader, qint64(tables) * kTableRecord))
            return std::nullopt;
        kept.append({offset, tables});
    }
    if (kept.isEmpty())
        return std::nullopt;

    QByteArray out = collection.left(4);
    out.append(QByteArray::fromHex("00010000"));
    // Room for the count and one offset per kept face, filled in as the faces are placed. With two
    // faces kept the header takes 4 + 4 + 4 + 8 = 20 bytes, so the first offset table starts at
    // 20; if it names 10 tables it takes 12 + 160 bytes and its first table lands at 192.
    out.append(QByteArray(4 + 4 * kept.size(), '\0'));
    putBe32(out, 8, quint32(kept.size()));
    // Where each original table went, so that a shared table is written once.
    QHash<quint32, quint32> moved;
    for (qsizetype k = 0; k < kept.size(); ++k) {
        const Face& face = kept[k];
        padToFour(out);
        putBe32(out, kCollectionHeader + k * 4, quint32(out.size()));
        const qint64 directory = out.size();
        out.append(collection.mid(face.offset, kOffsetTableHeader + qint64(face.tables) * kTableRecord));
        for (int t = 0; t < face.tables; ++t) {
            const qint64 record = face.offset + kOffsetTableHeader + t * kTableRecord;
            // Table offsets count from the start of the collection, not of the face, so each
            // copied record must be pointed at its table's new place. Its tag, checksum and length
            // stay as copied.
            const quint32 offset = be32(collection, record + 8);
            const quint32 length = be32(collection, record + 12);
            if (!inside(collection, offset, length))
                return std::nullopt;
            if (!moved.contains(offset)) {
                // Padding comes before the new offset is noted, so that the offset is a multiple
                // of four.
                padToFour(out);
                moved.insert(offset, quint32(out.size()));
                out.append(collection.mid(offset, length));
            }
            putBe32(out, directory + kOffsetTableHeader + t * kTableRecord + 8, moved.value(offset));
        }
    }
    padToFour(out);
    return out;
}
