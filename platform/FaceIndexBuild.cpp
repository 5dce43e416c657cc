// Indexing each file once per size and modification time; the cache as one versioned binary file.
#include "platform/FaceIndexBuild.h"
#include "platform/AtomicFile.h"
#include "platform/FaceClassification.h"
#include "platform/NativeName.h"
#include "platform/SfntClassTables.h"
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <sys/stat.h>
#include <thread>

namespace {
constexpr quint32 kCacheMagic = 0x47464958; // "GFIX"
constexpr quint32 kCacheVersion = 1;

QDataStream& operator<<(QDataStream& out, const IndexedFace& face)
{
    out << face.file << qint32(face.index) << face.families << quint32(face.languages.size());
    for (const LanguageShare& share : face.languages)
        out << share.tag << quint8(share.percent);
    return out << quint8(face.faceClass) << quint8(face.format) << face.variable << face.userInstalled
               << face.sampleText;
}

QDataStream& operator>>(QDataStream& in, IndexedFace& face)
{
    qint32 index = 0;
    quint32 languages = 0;
    in >> face.file >> index >> face.families >> languages;
    face.index = index;
    // A damaged count must not make the reader reserve gigabytes.
    face.languages.clear();
    for (quint32 i = 0; i < languages && in.status() == QDataStream::Ok; ++i) {
        LanguageShare share;
        quint8 percent = 0;
        in >> share.tag >> percent;
        share.percent = percent;
        face.languages.push_back(share);
    }
    quint8 faceClass = 0;
    quint8 format = 0;
    in >> faceClass >> format >> face.variable >> face.userInstalled >> face.sampleText;
    face.faceClass = faceClass < kFaceClassCount ? FaceClass(faceClass) : FaceClass::Unknown;
    face.format = format < kFaceFormatCount ? FaceFormat(format) : FaceFormat::Other;
    return in;
}

IndexedFace indexFace(const FaceFacts& facts, const std::optional<SfntClassTables>& tables)
{
    IndexedFace face;
    face.file = facts.file;
    face.index = facts.index;
    face.families = facts.families;
    if (facts.languages)
        face.languages = facts.languages();
    ClassHints hints;
    hints.fixedPitch = facts.monoSpacing;
    hints.names = facts.families;
    if (tables) {
        hints.familyClass = tables->familyClass;
        hints.panose = tables->panose;
        hints.fixedPitch = hints.fixedPitch || tables->fixedPitch;
        face.sampleText = tables->sampleText;
    }
    face.faceClass = classifyFace(hints);
    face.format = facts.format;
    face.variable = facts.variable;
    face.userInstalled = facts.userInstalled;
    return face;
}
}

bool FaceIndexCache::load(const QString& path)
{
    entries.clear();
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0;
    quint32 version = 0;
    quint32 count = 0;
    in >> magic >> version >> count;
    if (magic != kCacheMagic || version != kCacheVersion)
        return false;
    QHash<QString, Entry> read;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QString name;
        Entry entry;
        quint32 faces = 0;
        in >> name >> entry.size >> entry.modified >> faces;
        for (quint32 f = 0; f < faces && in.status() == QDataStream::Ok; ++f) {
            IndexedFace face;
            in >> face;
            entry.faces.push_back(std::move(face));
        }
        read.emplace(name, std::move(entry));
    }
    if (in.status() != QDataStream::Ok)
        return false;
    entries = std::move(read);
    return true;
}

bool FaceIndexCache::save(const QString& path, QString* error) const
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_4);
        out << kCacheMagic << kCacheVersion << quint32(entries.size());
        for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
            out << it.key() << it->size << it->modified << quint32(it->faces.size());
            for (const IndexedFace& face : it->faces)
                out << face;
        }
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    return AtomicFile::replaceContents(path, bytes, error);
}

const std::vector<IndexedFace>* FaceIndexCache::find(const QString& file, qint64 size, qint64 modified) const
{
    const auto it = entries.constFind(file);
    return it != entries.cend() && it->size == size && it->modified == modified ? &it->faces : nullptr;
}

void FaceIndexCache::put(const QString& file, qint64 size, qint64 modified, std::vector<IndexedFace> faces)
{
    entries.insert(file, {size, modified, std::move(faces)});
}

void FaceIndexCache::keepOnly(const QSet<QString>& files)
{
    entries.removeIf([&](const auto& entry) { return !files.contains(entry.key()); });
}

namespace {
// One file's part of the index, worked out on any thread.
struct FileResult {
    bool present = false;
    bool fromCache = false;
    qint64 size = 0;
    qint64 modified = 0;
    std::vector<IndexedFace> faces;
};

FileResult indexFile(const std::vector<FaceFacts>& facts, size_t first, size_t end, const FaceIndexCache& cache)
{
    FileResult result;
    const QByteArray native = NativeName::encode(facts[first].file);
    struct stat status {};
    if (::stat(native.constData(), &status) != 0)
        return result;
    result.present = true;
    result.size = status.st_size;
    result.modified = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    const std::vector<IndexedFace>* cached = cache.find(facts[first].file, result.size, result.modified);
    if (cached && cached->size() == end - first) {
        result.fromCache = true;
        result.faces = *cached;
        return result;
    }
    // Named instances share their face's tables: read once per face of the file.
    int tablesOf = -1;
    std::optional<SfntClassTables> tables;
    for (size_t i = first; i < end; ++i) {
        if ((facts[i].index & 0xFFFF) != tablesOf) {
            tablesOf = facts[i].index & 0xFFFF;
            tables = readSfntClassTables(native, tablesOf);
        }
        result.faces.push_back(indexFace(facts[i], tables));
    }
    return result;
}

// Files are read a batch at a time by a few threads: most of a first build waits on
// reading files and counting characters, which several cores share well.
void indexBatch(const std::vector<FaceFacts>& facts, const std::vector<std::pair<size_t, size_t>>& files, size_t from,
                size_t to, const FaceIndexCache& cache, std::vector<FileResult>& results)
{
    std::atomic<size_t> next{from};
    const auto work = [&] {
        for (size_t f = next++; f < to; f = next++)
            results[f - from] = indexFile(facts, files[f].first, files[f].second, cache);
    };
    const unsigned helpers = std::min(3u, std::max(1u, std::thread::hardware_concurrency()) - 1);
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < helpers; ++t)
        threads.emplace_back(work);
    work();
    for (std::thread& thread : threads)
        thread.join();
}
}

std::vector<IndexedFace> buildFaceIndex(std::vector<FaceFacts> facts, FaceIndexCache& cache,
                                        const IndexProgress& progress)
{
    std::sort(facts.begin(), facts.end(), [](const FaceFacts& a, const FaceFacts& b) {
        return a.file != b.file ? a.file < b.file : a.index < b.index;
    });
    // A folder the configuration names twice brings its faces twice.
    facts.erase(
        std::unique(facts.begin(), facts.end(),
                    [](const FaceFacts& a, const FaceFacts& b) { return a.file == b.file && a.index == b.index; }),
        facts.end());
    std::vector<std::pair<size_t, size_t>> files;
    for (size_t first = 0; first < facts.size();) {
        size_t end = first;
        while (end < facts.size() && facts[end].file == facts[first].file)
            ++end;
        files.emplace_back(first, end);
        first = end;
    }
    const int fileTotal = int(files.size());

    constexpr size_t kBatch = 256;
    std::vector<IndexedFace> index;
    QSet<QString> present;
    std::vector<FileResult> results;
    for (size_t from = 0; from < files.size(); from += kBatch) {
        const size_t to = std::min(files.size(), from + kBatch);
        results.assign(to - from, {});
        indexBatch(facts, files, from, to, cache, results);
        for (size_t f = from; f < to; ++f) {
            FileResult& result = results[f - from];
            if (!result.present)
                continue;
            const QString& file = facts[files[f].first].file;
            present.insert(file);
            index.insert(index.end(), result.faces.begin(), result.faces.end());
            if (!result.fromCache)
                cache.put(file, result.size, result.modified, std::move(result.faces));
        }
        if (progress && !progress(int(to), fileTotal))
            return index;
    }
    cache.keepOnly(present);
    return index;
}
