// FontIndex, the index of every installed face the filters read, built on a thread of its own.
#pragma once
#include "platform/FaceIndex.h"
#include <QHash>
#include <QObject>
#include <QStringList>
#include <atomic>
#include <memory>
#include <vector>

class QThread;

// Built once after the first picture and again when fonts come or go; until it is ready
// the filters have nothing to go on. The build reads its cache first, so a later start
// reads back what an earlier one found.
class FontIndex : public QObject {
    Q_OBJECT
public:
    FontIndex();
    ~FontIndex() override;
    // Builds the index from the source off the GUI thread; a build under way stops first.
    void build(FaceIndexSource& source);
    // The index as built; tests hand one in.
    void setFaces(std::vector<IndexedFace> faces);
    bool isReady() const { return ready_; }
    const std::vector<IndexedFace>& faces() const { return all; }
    // The faces that name the family, ignoring case.
    std::vector<const IndexedFace*> facesOf(const QString& family) const;
    // For each family of the list, in its order, the places in faces() of the faces that
    // name it. The filters ask for the same list at every key, so the answer for the last
    // list asked is kept.
    const std::vector<const std::vector<int>*>& faceRowsOfEach(const QStringList& families) const;
    // Every language some face covers at least half of, by tag.
    QStringList languages() const;

signals:
    // How many of the installed files the build has been through.
    void progress(int done, int total);
    void ready();

private:
    void stopBuilding();
    const std::vector<int>& faceRowsOf(const QString& family) const;
    std::vector<IndexedFace> all;
    QHash<QString, std::vector<int>> byFamily;      // case-folded family -> faces
    QHash<QString, std::vector<int>> byExactFamily; // the family as the faces spell it -> faces
    bool ready_ = false;
    mutable QStringList rowsAskedFor;
    mutable std::vector<const std::vector<int>*> rowsOfAsked;
    std::unique_ptr<QThread> worker;
    std::shared_ptr<std::atomic<bool>> stopWorker;
};
