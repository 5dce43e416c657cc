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
#include <sys/stat.h>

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
    int fileTotal = 0;
    for (size_t i = 0; i < facts.size(); ++i)
        fileTotal += i == 0 || facts[i].file != facts[i - 1].file;

    std::vector<IndexedFace> index;
    QSet<QString> present;
    int filesDone = 0;
    for (size_t first = 0; first < facts.size();) {
        size_t end = first;
        while (end < facts.size() && facts[end].file == facts[first].file)
            ++end;
        const QString& file = facts[first].file;
        const QByteArray native = NativeName::encode(file);
        struct stat status {};
        if (::stat(native.constData(), &status) == 0) {
            present.insert(file);
            const qint64 modified = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
            const std::vector<IndexedFace>* cached = cache.find(file, status.st_size, modified);
            if (cached && cached->size() == end - first) {
                index.insert(index.end(), cached->begin(), cached->end());
            } else {
                std::vector<IndexedFace> faces;
                // Named instances share their face's tables: read once per face of the file.
                int tablesOf = -1;
                std::optional<SfntClassTables> tables;
                for (size_t i = first; i < end; ++i) {
                    if ((facts[i].index & 0xFFFF) != tablesOf) {
                        tablesOf = facts[i].index & 0xFFFF;
                        tables = readSfntClassTables(native, tablesOf);
                    }
                    faces.push_back(indexFace(facts[i], tables));
                }
                index.insert(index.end(), faces.begin(), faces.end());
                cache.put(file, status.st_size, modified, std::move(faces));
            }
        }
        first = end;
        ++filesDone;
        if (progress && (filesDone % 64 == 0 || filesDone == fileTotal) && !progress(filesDone, fileTotal))
            return index;
    }
    cache.keepOnly(present);
    return index;
}
