#include "ReaderChecks.h"
#include "preview/MemoryByteSource.h"
#include "preview/TrueTypeNames.h"
#include <QByteArray>

namespace {
const QString kFileName = "corpus.ttf";

std::optional<PreviewEntry> readNames(QByteArrayView bytes)
{
    MemoryByteSource source(bytes);
    return ReadPreviewFontNames(source, kFileName, kTrueTypeRecordSizes);
}

bool isCleanName(const QString& name)
{
    if (!name.isEmpty() && (name.front() == ' ' || name.back() == ' '))
        return false;
    for (QChar c : name)
        if (c.unicode() < 0x20)
            return false;
    return true;
}
}

QString checkNameReader(QByteArrayView bytes)
{
    const auto read = readNames(bytes);
    if (readNames(bytes) != read)
        return "a second read gave another result";
    if (!read)
        return {};
    if (read->FullName.size() < 2)
        return "full name shorter than 2 characters";
    if (!isCleanName(read->FullName) || !isCleanName(read->Data.FamilyName))
        return "a name holds control characters or outer blanks";
    if (read->Data.FileName != kFileName)
        return "file name not the one given";
    const QByteArray extended = bytes.toByteArray() + QByteArray(64, '\xff');
    if (readNames(extended) != read)
        return "bytes after the font changed what was read";
    return {};
}
