// Runs the waiting font loads one per event-loop turn until none is left.
#include "catalogue/FontPrefetch.h"
#include <QEvent>
#include <QTimer>

void FontPrefetch::schedule(const QList<Load>& loads)
{
    waiting = loads;
    heldFor = nullptr;
    if (!waiting.isEmpty() && !turnRequested) {
        turnRequested = true;
        QTimer::singleShot(0, this, &FontPrefetch::loadNext);
    }
}

void FontPrefetch::scheduleAfterPaintOf(QWidget& widget, const QList<Load>& loads)
{
    waiting = loads;
    if (heldFor != &widget) {
        if (heldFor)
            heldFor->removeEventFilter(this);
        widget.installEventFilter(this);
    }
    heldFor = &widget;
}

bool FontPrefetch::eventFilter(QObject* watched, QEvent* event)
{
    // Started from the paint, the first load runs once the picture has gone out.
    if (event->type() == QEvent::Paint && watched == heldFor) {
        heldFor->removeEventFilter(this);
        schedule(waiting);
    }
    return false;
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
    if (waiting.isEmpty() || heldFor)
        return;
    waiting.takeFirst().run();
    if (!waiting.isEmpty()) {
        turnRequested = true;
        QTimer::singleShot(0, this, &FontPrefetch::loadNext);
    }
}
