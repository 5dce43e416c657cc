#include "catalogue/FontPrefetch.h"
#include <QFontMetrics>
#include <QTimer>

void FontPrefetch::schedule(const QList<QFont>& fonts, const QString& text)
{
    waiting = fonts;
    sampleText = text;
    if (!waiting.isEmpty() && !turnRequested) {
        turnRequested = true;
        QTimer::singleShot(0, this, &FontPrefetch::loadNext);
    }
}

QStringList FontPrefetch::pendingFaces() const
{
    QStringList faces;
    for (const QFont& font : waiting)
        faces << font.families().value(0);
    return faces;
}

void FontPrefetch::loadNext()
{
    turnRequested = false;
    if (waiting.isEmpty())
        return;
    // The ascent loads the face, measuring the text shapes it, as drawing will.
    const QFontMetrics metrics(waiting.takeFirst());
    metrics.ascent();
    metrics.horizontalAdvance(sampleText);
    if (!waiting.isEmpty()) {
        turnRequested = true;
        QTimer::singleShot(0, this, &FontPrefetch::loadNext);
    }
}
