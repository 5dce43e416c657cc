// The name reader's invariants, checked on any bytes; shared by the fuzz target and the corpus replay.
#include "ReaderChecks.h"
#include "fontfiles/MemoryByteSource.h"
#include "fontfiles/TrueTypeNames.h"
#include <QByteArray>

namespace {
// Runs the name reader over arbitrary bytes and reports the first broken rule as a short message,
// or an empty string when all hold. checkNameReader leads: it takes the face offsets first,
// because their count bounds the face indexes and their values say where the detail strings are
// read. It then compares two full readings, each with a source of its own, and hands the entries
// and offsets to the helpers.
const QString kFileName = "corpus.ttf";
const QList<quint16> kDetailNameIDs{0, 1, 4, 5, 8, 9, 13, 14};

QList<PreviewEntry> readNames(QByteArrayView bytes)
{
    MemoryByteSource source(bytes);
    return ReadPreviewFontNames(source, kFileName, kTrueTypeRecordSizes);
}

// An empty name passes, so a face may lack a family name; for full names the length test in
// checkEntries rules that out. Only the space character counts as an outer blank here.
bool isCleanName(const QString& name)
{
    if (!name.isEmpty() && (name.front() == ' ' || name.back() == ' '))
        return false;
    for (QChar c : name)
        if (c.unicode() < 0x20)
            return false;
    return true;
}

// Stricter than isCleanName at the ends, where any white space fails, and an empty text fails too;
// inside the text, line breaks and tabs are allowed.
bool isCleanText(const QString& text)
{
    if (text.isEmpty() || text != text.trimmed())
        return false;
    for (QChar c : text)
        if (c.unicode() < 0x20 && c != '\n' && c != '\r' && c != '\t')
            return false;
    return true;
}

QString checkEntries(const QList<PreviewEntry>& read, qsizetype faceCount)
{
    // Starting at -1 lets the first entry be face 0. Indexes may skip a face but not repeat: with
    // three faces, 0 then 2 passes and 0 then 0 fails.
    int lastIndex = -1;
    for (const PreviewEntry& entry : read) {
        if (entry.FullName.size() < 2)
            return "full name shorter than 2 characters";
        if (!isCleanName(entry.FullName) || !isCleanName(entry.Data.FamilyName))
            return "a name holds control characters or outer blanks";
        if (entry.Data.FileName != kFileName)
            return "file name not the one given";
        if (entry.Data.FaceIndex <= lastIndex || entry.Data.FaceIndex >= faceCount)
            return "face indexes out of order or beyond the faces of the file";
        lastIndex = entry.Data.FaceIndex;
    }
    return {};
}

QString checkNameStrings(QByteArrayView bytes, const QList<qint64>& offsets)
{
    MemoryByteSource source(bytes);
    for (qint64 offset : offsets) {
        const QHash<quint16, QString> names = ReadFaceNameStrings(source, offset, kDetailNameIDs);
        // An ID that was asked for but is absent from the result is no failure; only the strings
        // that came back are examined.
        for (auto it = names.cbegin(); it != names.cend(); ++it)
            if (!kDetailNameIDs.contains(it.key()) || !isCleanText(it.value()))
                return "a name string not asked for, empty, untrimmed or with control characters";
    }
    return {};
}
}

QString checkNameReader(QByteArrayView bytes)
{
    MemoryByteSource source(bytes);
    const QList<qint64> offsets = ReadFaceOffsets(source);
    const bool collection = bytes.startsWith("ttcf");
    // Anything without the collection tag, even empty input, must give exactly one offset, 0.
    if (!collection && offsets != QList<qint64>{0})
        return "a single font not read from its start";
    for (qint64 offset : offsets)
        if (collection && (offset < 0 || offset >= bytes.size()))
            return "a collection's face offset outside the file";
    const QList<PreviewEntry> read = readNames(bytes);
    if (readNames(bytes) != read)
        return "a second read gave another result";
    if (const QString problem = checkEntries(read, offsets.size()); !problem.isEmpty())
        return problem;
    if (const QString problem = checkNameStrings(bytes, offsets); !problem.isEmpty())
        return problem;
    // More bytes may complete a face that was cut short, never change one that was read.
    const QList<PreviewEntry> extended = readNames(bytes.toByteArray() + QByteArray(64, '\xff'));
    // Looks for each earlier entry instead of comparing the lists, since the longer input may list
    // additional faces.
    for (const PreviewEntry& entry : read)
        if (!extended.contains(entry))
            return "bytes after the font changed what was read";
    return {};
}
