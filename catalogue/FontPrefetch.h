#pragma once
#include <QFont>
#include <QList>
#include <QObject>
#include <QStringList>

// Loads fonts while the program is idle, one per turn of the event loop, so that a
// later paint finds them ready: the first use of a face costs milliseconds of font
// matching, and a user paging through the list should not wait for it.
class FontPrefetch : public QObject {
public:
    explicit FontPrefetch(QObject* parent = nullptr) : QObject(parent) {}
    // Replaces the fonts still waiting; text is what will be drawn in them.
    void schedule(const QList<QFont>& fonts, const QString& text);
    QStringList pendingFaces() const;

private:
    void loadNext();
    QList<QFont> waiting;
    QString sampleText;
    bool turnRequested = false;
};
