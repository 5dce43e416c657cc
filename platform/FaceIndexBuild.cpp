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
#include <iterator>
#include <numeric>
#include <sched.h>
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
    entries.emplace(file, Entry{size, modified, std::move(faces)});
}

namespace {
// One file's part of the index, worked out on any thread.
struct FileResult {
    bool present = false;
    qint64 size = 0;
    qint64 modified = 0;
    std::vector<IndexedFace> faces;
    // The cache's own copy, made here so that the threads share the copying too.
    std::vector<IndexedFace> cached;
};

bool readStatus(const QByteArray& native, FileResult& result)
{
    struct stat status {};
    if (::stat(native.constData(), &status) != 0)
        return false;
    result.present = true;
    result.size = status.st_size;
    result.modified = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    return true;
}

// `faces` are the facts of one file, in the order listed; they are put in index order, and
// a face listed twice (a folder the configuration names twice) is indexed once.
FileResult indexFile(const std::vector<FaceFacts>& facts, std::vector<size_t>& faces, const FaceIndexCache& cache)
{
    std::sort(faces.begin(), faces.end(), [&](size_t a, size_t b) { return facts[a].index < facts[b].index; });
    faces.erase(
        std::unique(faces.begin(), faces.end(), [&](size_t a, size_t b) { return facts[a].index == facts[b].index; }),
        faces.end());
    const QString& path = facts[faces.front()].file;
    const QByteArray native = NativeName::encode(path);
    FileResult result;
    // A file the cache knows is checked by its status alone; any other is opened at once.
    if (cache.contains(path)) {
        if (!readStatus(native, result))
            return result;
        const std::vector<IndexedFace>* cached = cache.find(path, result.size, result.modified);
        if (cached && cached->size() == faces.size()) {
            result.faces = *cached;
            result.cached = *cached;
            return result;
        }
    }
    SfntFile file(native);
    if (file.isOpen()) {
        result.present = true;
        result.size = file.size();
        result.modified = file.modified();
    } else if (!result.present && !readStatus(native, result)) {
        return result;
    }
    // Named instances share their face's tables: read once per face of the file.
    int tablesOf = -1;
    std::optional<SfntClassTables> tables;
    for (const size_t i : faces) {
        if ((facts[i].index & 0xFFFF) != tablesOf) {
            tablesOf = facts[i].index & 0xFFFF;
            tables = file.isOpen() ? file.classTables(tablesOf) : std::nullopt;
        }
        result.faces.push_back(indexFace(facts[i], tables));
    }
    result.cached = result.faces;
    return result;
}

// Most of a first build waits on reading files and counting characters, which the cores
// this process may run on share well; past eight, they mostly wait on one another.
unsigned workerCount(size_t files)
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    const int available = ::sched_getaffinity(0, sizeof cores, &cores) == 0
                              ? CPU_COUNT(&cores)
                              : int(std::max(1u, std::thread::hardware_concurrency()));
    return unsigned(std::clamp<qsizetype>(std::min<qsizetype>(available, qsizetype(files)), 1, 8));
}
}

std::vector<IndexedFace> buildFaceIndex(std::vector<FaceFacts> facts, FaceIndexCache& cache,
                                        const IndexProgress& progress)
{
    // The faces by file, in the order listed: the files are read while their order is sorted out.
    std::vector<std::vector<size_t>> files;
    std::vector<const QString*> names;
    {
        QHash<QString, size_t> fileOf;
        fileOf.reserve(qsizetype(facts.size()));
        for (size_t i = 0; i < facts.size(); ++i) {
            auto it = fileOf.find(facts[i].file);
            if (it == fileOf.end()) {
                it = fileOf.insert(facts[i].file, files.size());
                files.emplace_back();
                names.push_back(&facts[i].file);
            }
            files[*it].push_back(i);
        }
    }
    const size_t total = files.size();
    std::vector<FileResult> results(total);
    std::atomic<size_t> next{0};
    std::atomic<size_t> finished{0};
    std::atomic<bool> stopped{false};
    // Files are taken a few neighbours at a time: neighbours often share a character set,
    // whose coverage one thread then counts while the others read other files.
    constexpr size_t kFilesTaken = 16;
    const auto work = [&](const auto& fileDone) {
        for (size_t from = next.fetch_add(kFilesTaken); from < total && !stopped; from = next.fetch_add(kFilesTaken))
            for (size_t f = from; f < std::min(total, from + kFilesTaken); ++f) {
                results[f] = indexFile(facts, files[f], cache);
                fileDone(++finished);
            }
    };
    std::vector<std::thread> helpers;
    for (unsigned t = 1; t < workerCount(total); ++t)
        helpers.emplace_back([&] { work([](size_t) {}); });

    std::vector<size_t> order(total);
    std::iota(order.begin(), order.end(), size_t(0));
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return *names[a] < *names[b]; });

    // This thread reads too, and tells the progress every so many files.
    constexpr size_t kProgressEvery = 256;
    size_t nextReport = kProgressEvery;
    work([&](size_t done) {
        if (progress && done >= nextReport) {
            nextReport = done + kProgressEvery;
            stopped = !progress(int(done), int(total));
        }
    });
    for (std::thread& helper : helpers)
        helper.join();
    if (stopped || (progress && !progress(int(total), int(total))))
        return {};

    std::vector<IndexedFace> index;
    index.reserve(facts.size());
    FaceIndexCache indexed;
    indexed.reserve(int(total));
    for (const size_t f : order) {
        FileResult& result = results[f];
        if (!result.present)
            continue;
        std::move(result.faces.begin(), result.faces.end(), std::back_inserter(index));
        indexed.put(*names[f], result.size, result.modified, std::move(result.cached));
    }
    cache = std::move(indexed);
    return index;
}
