// Shows a label's latest text when 50 ms have passed since the last one shown.
#include "widgets/ThrottledCaption.h"
#include <QLabel>

ThrottledCaption::ThrottledCaption(QLabel& label_, Clock clock_) : label(label_), clock(std::move(clock_))
{
    if (!clock) {
        steady.start();
        clock = [this] { return steady.elapsed(); };
    }
}

void ThrottledCaption::setText(const QString& text)
{
    const qint64 now = clock();
    if (shownOnce && now - shownAt < kIntervalMs) {
        pending = text;
        hasPending = true;
        return;
    }
    label.setText(text);
    shownAt = now;
    shownOnce = true;
    hasPending = false;
}

void ThrottledCaption::finish()
{
    if (hasPending)
        label.setText(pending);
    hasPending = false;
}
