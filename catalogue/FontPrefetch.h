// Loads the fonts a paint will soon need while the program is idle.
#pragma once
#include <QList>
#include <QObject>
#include <QStringList>
#include <functional>

// Loads fonts while the program is idle, one per turn of the event loop, so that a
// later paint finds them ready: the first use of a face costs milliseconds, and a user
// paging through the list should not wait for it.
class FontPrefetch : public QObject {
public:
    // One face to load: its name, and what loads it as drawing will.
    struct Load {
        QString face;
        std::function<void()> run;
    };
    explicit FontPrefetch(QObject* parent = nullptr) : QObject(parent) {}
    // Replaces the loads still waiting.
    void schedule(const QList<Load>& loads);
    QStringList pendingFaces() const;

private:
    void loadNext();
    QList<Load> waiting;
    bool turnRequested = false;
};
