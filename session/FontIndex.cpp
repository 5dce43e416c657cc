// Running the index build on a worker thread and handing its result and progress to the GUI thread.
#include "session/FontIndex.h"
#include "platform/FaceIndexBuild.h"
#include <QSet>
#include <QThread>

FontIndex::FontIndex() = default;

// The worker uses this object, so it must have ended before the members go.
FontIndex::~FontIndex()
{
    stopBuilding();
}

void FontIndex::stopBuilding()
{
    if (!worker)
        return;
    // Order matters: the flag makes the progress callback return false, wait blocks until the
    // thread has ended, and only then may the QThread be destroyed.
    stopWorker->store(true);
    worker->wait();
    worker.reset();
}

// Returns at once; the faces arrive later through setFaces. The source is held by reference, so it
// must outlive the worker.
void FontIndex::build(FaceIndexSource& source)
{
    stopBuilding();
    // Each build has its own flag, shared with its queued calls. A call left in the queue by a
    // stopped build still finds its flag set after a new build has begun, and does nothing.
    auto stop = std::make_shared<std::atomic<bool>>(false);
    stopWorker = stop;
    const QString cachePath = source.cacheFile();
    worker.reset(QThread::create([this, &source, stop, cachePath] {
        FaceIndexCache cache;
        cache.load(cachePath);
        std::vector<IndexedFace> faces = buildFaceIndex(source, cache, [&](int done, int total) {
            // Queued, so the signal is emitted on this object's thread; the flag is tested on
            // delivery because a stop may come in between.
            QMetaObject::invokeMethod(
                this,
                [this, stop, done, total] {
                    if (!stop->load())
                        emit progress(done, total);
                },
                Qt::QueuedConnection);
            return !stop->load();
        });
        // A stopped build may be incomplete, so it is neither cached nor handed over.
        if (stop->load())
            return;
        // A cache that cannot be written costs the next start its speed, nothing else.
        cache.save(cachePath);
        // The faces move into the queued call and from there into setFaces, so the members change
        // on this object's thread alone.
        QMetaObject::invokeMethod(
            this,
            [this, stop, built = std::move(faces)]() mutable {
                if (!stop->load())
                    setFaces(std::move(built));
            },
            Qt::QueuedConnection);
    }));
    worker->start(QThread::LowPriority);
}

// Replaces the faces and rebuilds the lookups. The stored row pointers lead into the old hashes,
// so they are cleared with them.
void FontIndex::setFaces(std::vector<IndexedFace> faces)
{
    all = std::move(faces);
    byFamily.clear();
    byExactFamily.clear();
    rowsAskedFor.clear();
    rowsOfAsked.clear();
    for (int i = 0; i < int(all.size()); ++i) {
        // Sets, so that a face naming its family both "Arial" and "ARIAL" is entered once under
        // the folded key "arial".
        QSet<QString> keys;
        QSet<QString> exact;
        for (const QString& family : all[size_t(i)].families) {
            keys.insert(family.toCaseFolded());
            exact.insert(family);
        }
        for (const QString& key : std::as_const(keys))
            byFamily[key].push_back(i);
        for (const QString& name : std::as_const(exact))
            byExactFamily[name].push_back(i);
    }
    // Set before the signal, so a slot it calls finds the flag and the lookups in place.
    ready_ = true;
    emit ready();
}

const std::vector<int>& FontIndex::faceRowsOf(const QString& family) const
{
    // Static, so the reference returned for an unknown family stays valid.
    static const std::vector<int> none;
    // The list's names are mostly spelt as the faces spell them: no folding needed.
    if (const auto exact = byExactFamily.constFind(family); exact != byExactFamily.cend())
        return *exact;
    const auto folded = byFamily.constFind(family.toCaseFolded());
    return folded != byFamily.cend() ? *folded : none;
}

// Remembers the last list asked for, so filtering the same list again skips the lookups. Though
// const, it changes that cache: a call with another list overwrites the result, and setFaces
// empties it.
const std::vector<const std::vector<int>*>& FontIndex::faceRowsOfEach(const QStringList& families) const
{
    if (families.isEmpty() || families != rowsAskedFor) {
        rowsAskedFor = families;
        rowsOfAsked.clear();
        rowsOfAsked.reserve(size_t(families.size()));
        for (const QString& family : families)
            rowsOfAsked.push_back(&faceRowsOf(family));
    }
    return rowsOfAsked;
}

// The pointers lead into the face list and hold until setFaces replaces it.
std::vector<const IndexedFace*> FontIndex::facesOf(const QString& family) const
{
    std::vector<const IndexedFace*> faces;
    for (const int i : faceRowsOf(family))
        faces.push_back(&all[size_t(i)]);
    return faces;
}

QStringList FontIndex::languages() const
{
    QSet<QString> tags;
    for (const IndexedFace& face : all)
        for (const LanguageShare& share : face.languages)
            tags.insert(share.tag);
    // The set removes repeats but has no fixed order, hence the sort.
    QStringList sorted(tags.cbegin(), tags.cend());
    sorted.sort();
    return sorted;
}
