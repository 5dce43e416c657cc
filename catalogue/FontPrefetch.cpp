// Runs the waiting font loads one per event-loop turn until none is left.
#include "catalogue/FontPrefetch.h"
#include <QTimer>

// Keeps one list of waiting loads and runs them from zero-delay timers, so that pending events get
// their turn between two loads.
void FontPrefetch::schedule(const QList<Load>& loads)
{
    waiting = loads;
    if (!waiting.isEmpty() && !turnRequested) {
        turnRequested = true;
        QTimer::singleShot(0, this, &FontPrefetch::loadNext);
    }
}

QStringList FontPrefetch::pendingFaces() const
{
    QStringList faces;
    for (const Load& load : waiting)
        faces << load.face;
    return faces;
}

void FontPrefetch::loadNext()
{
    turnRequested = false;
    // schedule may have put an empty list in place since this turn was requested.
    if (waiting.isEmpty())
        return;
    waiting.takeFirst().run();
    if (!waiting.isEmpty()) {
        turnRequested = true;
        QTimer::singleShot(0, this, &FontPrefetch::loadNext);
    }
}
