// Font files copied whole into a file of the reader's own (or, failing that, into memory), checked
// against the size they had when opened.
#include "platform/FaceFileBytes.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Unmaps and removes a private copy; named so that a copy can be found from its bytes.
struct MappedCopy {
    void* mapping;
    size_t size;
    QByteArray path;
    void operator()(const QByteArray* unmapped) const
    {
        delete unmapped;
        munmap(mapping, size);
        unlink(path.constData());
    }
};

constexpr qint64 kLargestFontFile = qint64(512) << 20;

QString tr(const char* text)
{
    return QCoreApplication::translate("FaceFileBytes", text);
}

// The process's own folder for copies, which no one else may enter; removed at exit.
const QTemporaryDir& copiesFolder()
{
    static const QTemporaryDir folder(QDir::tempPath() + "/glyphara-faces-XXXXXX");
    return folder;
}

// A file of the process's own folder, so that no one else can change it, filled by fill
// and mapped for reading. The pages stay the system's to keep or drop, where bytes read
// into memory would count against the program for every face of a long job; and cairo
// can open the copy by its name, as few at a time as it likes. Null when the copy
// cannot be made.
std::shared_ptr<const QByteArray> privateCopy(qint64 size, const std::function<bool(int copy)>& fill)
{
    if (!copiesFolder().isValid())
        return nullptr;
    QByteArray path = QFile::encodeName(copiesFolder().filePath("face-XXXXXX"));
    const int copy = mkostemp(path.data(), O_CLOEXEC);
    if (copy < 0)
        return nullptr;
    struct stat copied {};
    void* mapping = MAP_FAILED;
    if (fill(copy) && fstat(copy, &copied) == 0 && copied.st_size == size)
        mapping = mmap(nullptr, size_t(size), PROT_READ, MAP_PRIVATE, copy, 0);
    close(copy); // the mapping keeps the file
    if (mapping == MAP_FAILED) {
        unlink(path.constData());
        return nullptr;
    }
    auto* bytes = new QByteArray(QByteArray::fromRawData(static_cast<const char*>(mapping), size));
    return std::shared_ptr<const QByteArray>(bytes, MappedCopy{mapping, size_t(size), path});
}

// A private copy of the open file's first size bytes.
std::shared_ptr<const QByteArray> privateCopyOfFile(int source, qint64 size)
{
    return privateCopy(size, [&](int copy) {
        off_t from = 0;
        while (from < size) {
            const ssize_t copied = copy_file_range(source, &from, copy, nullptr, size_t(size - from), 0);
            if (copied <= 0)
                break;
        }
        return from == size;
    });
}
}

FaceFileBytes readFaceFileBytes(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {nullptr, tr("the file does not exist")};
    if (!info.isFile())
        return {nullptr, tr("it is not a regular file")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {nullptr, tr("the file cannot be opened: %1").arg(file.errorString())};
    const qint64 size = file.size();
    if (size == 0)
        return {nullptr, tr("the file is empty")};
    if (size > kLargestFontFile)
        return {nullptr, tr("the file is too large for a font")};
    std::shared_ptr<const QByteArray> data = privateCopyOfFile(file.handle(), size);
    if (!data) {
        auto read = std::make_shared<QByteArray>(file.read(size));
        if (file.error() != QFileDevice::NoError)
            return {nullptr, tr("the file cannot be read: %1").arg(file.errorString())};
        data = std::move(read);
    }
    // A file cut short or grown while it was read holds no whole font.
    struct stat after {};
    if (data->size() != size || fstat(file.handle(), &after) != 0 || after.st_size != size)
        return {nullptr, tr("the file changed while it was read")};
    return {std::move(data), QString()};
}

void releaseResidentPages(const std::shared_ptr<const QByteArray>& bytes)
{
    // The copy is never written: its pages come back from the file as they are read again.
    if (const MappedCopy* copy = std::get_deleter<MappedCopy>(bytes))
        madvise(copy->mapping, copy->size, MADV_DONTNEED);
}

QByteArray privateCopyPath(const std::shared_ptr<const QByteArray>& bytes)
{
    const MappedCopy* copy = std::get_deleter<MappedCopy>(bytes);
    return copy ? copy->path : QByteArray();
}

std::shared_ptr<const QByteArray> privateCopyOf(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return nullptr;
    return privateCopy(bytes.size(), [&](int copy) {
        qsizetype from = 0;
        while (from < bytes.size()) {
            const ssize_t written = write(copy, bytes.constData() + from, size_t(bytes.size() - from));
            if (written <= 0)
                return false;
            from += written;
        }
        return true;
    });
}
