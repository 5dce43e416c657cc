// Indexing each file once per size and modification time; the cache as one versioned binary file.
#include "platform/FaceIndexBuild.h"
#include "platform/AtomicFile.h"
#include "platform/FaceClassification.h"
#include "platform/Nanoseconds.h"
#include "platform/NativeName.h"
#include "platform/SfntClassTables.h"
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <iterator>
#include <mutex>
#include <sched.h>
#include <sys/stat.h>
#include <thread>

namespace {
// Builds the index of installed faces on several threads and keeps it in a cache file, so that
// later builds read only files that are new or changed. Face facts arrive in batches and are cut
// into runs of one file each; helper threads take runs from a shared queue while more are listed.
// The calling thread joins the work at the end, then merges the results in file order and replaces
// the cache. The cache being read must stay unchanged until the helpers have been joined.
constexpr quint32 kCacheMagic = 0x47464958; // "GFIX"
// Load refuses any other number, so raising it when the stored fields change makes old caches be
// rebuilt instead of misread.
constexpr quint32 kCacheVersion = 1;

// The reading operator takes the same fields in the same order and widths; a change to one needs
// the same change in the other.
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
    // The status check ends the loop at the first failed read, so a count of four billion in a
    // short file costs one extra element.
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
    // Bytes outside the enum come from damage: 8 classes allow 0 to 7, so 8 becomes Unknown.
    face.faceClass = faceClass < kFaceClassCount ? FaceClass(faceClass) : FaceClass::Unknown;
    face.format = format < kFaceFormatCount ? FaceFormat(format) : FaceFormat::Other;
    return in;
}

// Without tables the face is still indexed, from fontconfig's facts and its names alone.
IndexedFace indexFace(const FaceFacts& facts, const std::optional<SfntClassTables>& tables)
{
    IndexedFace face;
    face.file = facts.file;
    face.index = facts.index;
    face.families = facts.families;
    // The costly step, run only for faces the cache could not answer.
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

// Any failure leaves the cache empty, which makes the next build read every file again.
bool FaceIndexCache::load(const QString& path)
{
    entries.clear();
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    QDataStream in(&file);
    // Must equal the version that save sets, or strings and lists could be read in another layout.
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0;
    quint32 version = 0;
    quint32 count = 0;
    in >> magic >> version >> count;
    if (magic != kCacheMagic || version != kCacheVersion)
        return false;
    // Filled aside and moved in at the end, so a file that breaks off halfway leaves no partial
    // entries.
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
        // The inner scope ends the stream before its bytes are handed on.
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

// The pointer leads into the hash and lasts only until the cache is next changed. Size and time
// must both match exactly; a newer or an older time counts as a change alike.
const std::vector<IndexedFace>* FaceIndexCache::find(const QString& file, qint64 size, qint64 modified) const
{
    const auto it = entries.constFind(file);
    return it != entries.cend() && it->size == size && it->modified == modified ? &it->faces : nullptr;
}

// An entry already held for the file is replaced.
void FaceIndexCache::put(const QString& file, qint64 size, qint64 modified, std::vector<IndexedFace> faces)
{
    entries.emplace(file, Entry{size, modified, std::move(faces)});
}

namespace {
// One file's part of the index, worked out on any thread.
struct FileResult {
    // Stays false when the file is gone, and the merge then leaves it out of both index and cache.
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
    result.modified = nanosecondsOf(status.st_mtim);
    return true;
}

// `faces` are facts of one file, in index order, none twice.
FileResult indexFile(const std::vector<const FaceFacts*>& faces, const FaceIndexCache& cache)
{
    // Needs at least one face; add never makes an empty run.
    const QString& path = faces.front()->file;
    const QByteArray native = NativeName::encode(path);
    FileResult result;
    // A file the cache knows is checked by its status alone; any other is opened at once.
    if (cache.contains(path)) {
        if (!readStatus(native, result))
            return result;
        const std::vector<IndexedFace>* cached = cache.find(path, result.size, result.modified);
        // The counts must agree too: with 4 faces cached and 5 listed now, the file is read again.
        // A file listed in several runs also fails this test, as each run holds only a part of its
        // faces.
        if (cached && cached->size() == faces.size()) {
            result.faces = *cached;
            result.cached = *cached;
            return result;
        }
    }
    // When this does not open, the status still decides whether the file is present, and its faces
    // are indexed without tables.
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
    for (const FaceFacts* facts : faces) {
        // The low half is the face number: 0x10000 and 0x20000 are two instances of face 0 and use
        // the tables in hand.
        if ((facts->index & 0xFFFF) != tablesOf) {
            tablesOf = facts->index & 0xFFFF;
            tables = file.isOpen() ? file.classTables(tablesOf) : std::nullopt;
        }
        result.faces.push_back(indexFace(*facts, tables));
    }
    result.cached = result.faces;
    return result;
}

// Most of a first build waits on reading files and counting characters, which several
// cores share well; past eight, they mostly wait on one another.
unsigned indexThreadCount()
{
    // The affinity mask counts the cores this process may use, which can be fewer than the machine
    // has.
    cpu_set_t cores;
    CPU_ZERO(&cores);
    const int available = ::sched_getaffinity(0, sizeof cores, &cores) == 0
                              ? CPU_COUNT(&cores)
                              : int(std::max(1u, std::thread::hardware_concurrency()));
    return unsigned(std::clamp(available, 1, 8));
}

void inIndexOrder(std::vector<const FaceFacts*>& faces)
{
    // Sorting comes first because unique drops only neighbours that are equal.
    std::sort(faces.begin(), faces.end(), [](const FaceFacts* a, const FaceFacts* b) { return a->index < b->index; });
    // A folder the configuration names twice brings its faces twice.
    faces.erase(std::unique(faces.begin(), faces.end(),
                            [](const FaceFacts* a, const FaceFacts* b) { return a->index == b->index; }),
                faces.end());
}

// A build under way: faces are added a batch at a time while threads already read the
// files of those added before. A file's faces listed apart (rare: fontconfig lists a
// file's faces together) are read apart and joined at the end.
class IndexBuild {
public:
    explicit IndexBuild(const FaceIndexCache& previous) : cache(previous) {}
    // Joins the threads also when listing throws before finish. Only the end of listing is
    // signalled, so they first work through the runs already queued.
    ~IndexBuild() { stopHelpers(); }
    IndexBuild(const IndexBuild&) = delete;
    IndexBuild& operator=(const IndexBuild&) = delete;

    // Calls must not overlap: the batches and the helper list are changed without the lock.
    void add(std::vector<FaceFacts> faces)
    {
        // Runs point into this batch, so it has to stay in place; a deque that grows at its end
        // moves no element.
        const std::vector<FaceFacts>& batch = batches.emplace_back(std::move(faces));
        {
            const std::lock_guard lock(mutex);
            for (size_t first = 0; first < batch.size();) {
                Run& run = runs.emplace_back();
                size_t end = first;
                // Only neighbours are grouped: files A, A, B, A give three runs, and finish joins
                // the two of A.
                for (; end < batch.size() && batch[end].file == batch[first].file; ++end)
                    run.faces.push_back(&batch[end]);
                inIndexOrder(run.faces);
                first = end;
            }
        }
        added.notify_all();
        // The one added stands for the calling thread, which works in finish: a limit of 4 with 2
        // runs starts one helper, a limit of 1 none. Only this thread adds runs, so their number
        // can be read without the lock.
        while (helpers.size() + 1 < std::min<size_t>(threadLimit, runs.size()))
            helpers.emplace_back([this] { work([](size_t) {}); });
    }

    // When progress asks to stop, the result is empty and the caller's cache stays as it was.
    std::vector<IndexedFace> finish(FaceIndexCache& indexed, const IndexProgress& progress)
    {
        {
            const std::lock_guard lock(mutex);
            listed = true;
        }
        added.notify_all();
        // No run is added any more: their order is sorted out while the threads read.
        std::vector<Run*> order;
        order.reserve(runs.size());
        // Looks only at the runs' faces, which no longer change, while the threads write only
        // results.
        for (Run& run : runs)
            order.push_back(&run);
        // Brings runs of one file next to each other for the merge; stable, so they keep the order
        // they were listed in.
        std::stable_sort(order.begin(), order.end(),
                         [](const Run* a, const Run* b) { return a->faces.front()->file < b->faces.front()->file; });
        const size_t total = runs.size();
        size_t nextReport = kProgressEvery;
        work([&](size_t done) {
            // Other threads raise the count too, so this one may see 255 and then 259. Testing for
            // at least the next mark still reports, and the mark moves on to 515.
            if (progress && done >= nextReport) {
                nextReport = done + kProgressEvery;
                // Threads notice a stop when they next ask for runs, so each finishes those it has
                // taken. None is asleep by now, as listing is over.
                if (!progress(int(done), int(total)))
                    stopped = true;
            }
        });
        // The work above returns once no run is left to take, while helpers may still be filling
        // their last results; those can be read only after joining.
        stopHelpers();
        if (stopped || (progress && total > 0 && !progress(int(total), int(total))))
            return {};

        std::vector<IndexedFace> index;
        index.reserve(total);
        // Built anew from the files listed now, so entries for removed files fall away.
        FaceIndexCache next;
        next.reserve(int(total));
        for (size_t at = 0; at < order.size();) {
            size_t end = at + 1;
            while (end < order.size() && order[end]->faces.front()->file == order[at]->faces.front()->file)
                ++end;
            FileResult result = end - at == 1 ? std::move(order[at]->result) : joined(order, at, end);
            if (result.present) {
                std::move(result.faces.begin(), result.faces.end(), std::back_inserter(index));
                next.put(order[at]->faces.front()->file, result.size, result.modified, std::move(result.cached));
            }
            at = end;
        }
        // The build has been reading through a reference to this same cache, so it is replaced
        // only here, after the last thread has ended.
        indexed = std::move(next);
        return index;
    }

private:
    // The faces are complete before the lock is released in add; after that, only the thread that
    // took the run writes its result.
    struct Run {
        std::vector<const FaceFacts*> faces;
        FileResult result;
    };
    static constexpr size_t kProgressEvery = 256;
    // Runs are taken a few neighbours at a time: neighbours often share a character set,
    // whose coverage one thread then counts while the others read other files.
    static constexpr size_t kRunsTaken = 16;

    // Reads runs until none is left and the listing is over, or the build is stopped.
    template <typename RunDone>
    void work(const RunDone& runDone)
    {
        std::vector<Run*> taken;
        for (;;) {
            taken.clear();
            {
                std::unique_lock lock(mutex);
                // With listing still open, an empty queue means waiting for the next batch, not
                // the end.
                added.wait(lock, [&] { return stopped || listed || nextRun < runs.size(); });
                if (stopped || nextRun == runs.size())
                    return;
                // Moving the counter under the lock gives each run to exactly one thread; 40 runs
                // go out as 16, 16 and 8.
                for (; nextRun < runs.size() && taken.size() < kRunsTaken; ++nextRun)
                    taken.push_back(&runs[nextRun]);
            }
            for (Run* run : taken) {
                // Done without the lock, so files are read side by side; the deque may grow
                // meanwhile, as its elements stay put.
                run->result = indexFile(run->faces, cache);
                runDone(++finished);
            }
        }
    }

    void stopHelpers()
    {
        {
            const std::lock_guard lock(mutex);
            listed = true;
        }
        added.notify_all();
        for (std::thread& helper : helpers)
            helper.join();
        helpers.clear();
    }

    // A file read in several runs, its faces put together again.
    static FileResult joined(const std::vector<Run*>& order, size_t from, size_t to)
    {
        FileResult result;
        for (size_t at = from; at < to; ++at) {
            FileResult& part = order[at]->result;
            if (!part.present)
                continue;
            if (!result.present) {
                result.present = true;
                result.size = part.size;
                result.modified = part.modified;
            }
            std::move(part.faces.begin(), part.faces.end(), std::back_inserter(result.faces));
        }
        // The parts were sorted and freed of repeats one by one, but a face may be in two of them,
        // so both steps are needed again.
        std::stable_sort(result.faces.begin(), result.faces.end(),
                         [](const IndexedFace& a, const IndexedFace& b) { return a.index < b.index; });
        result.faces.erase(std::unique(result.faces.begin(), result.faces.end(),
                                       [](const IndexedFace& a, const IndexedFace& b) { return a.index == b.index; }),
                           result.faces.end());
        result.cached = result.faces;
        return result;
    }

    const FaceIndexCache& cache;
    const unsigned threadLimit = indexThreadCount();
    std::deque<std::vector<FaceFacts>> batches;
    std::deque<Run> runs;
    // Guards the growth of the runs, the next run to take and the end of listing.
    std::mutex mutex;
    std::condition_variable added;
    size_t nextRun = 0;
    bool listed = false;
    std::atomic<bool> stopped{false};
    std::atomic<size_t> finished{0};
    std::vector<std::thread> helpers;
};
}

// Takes a complete list, so all runs are queued at once.
std::vector<IndexedFace> buildFaceIndex(std::vector<FaceFacts> facts, FaceIndexCache& cache,
                                        const IndexProgress& progress)
{
    IndexBuild build(cache);
    build.add(std::move(facts));
    return build.finish(cache, progress);
}

std::vector<IndexedFace> buildFaceIndex(FaceIndexSource& source, FaceIndexCache& cache, const IndexProgress& progress)
{
    IndexBuild build(cache);
    // Helpers start on the first batch while the source is still listing the rest.
    source.listInstalledFaces([&](std::vector<FaceFacts> faces) { build.add(std::move(faces)); });
    return build.finish(cache, progress);
}
