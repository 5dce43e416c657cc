// A label whose text changes often, shown at most every 50 ms.
#pragma once
#include <QElapsedTimer>
#include <QString>
#include <functional>

class QLabel;

// A counting loop sets the text after every step; each new text repaints the label, which
// costs more than a fast step. A text is shown at once when the last shown is 50 ms old,
// else kept until a later one is due or until finish(), which shows the last one given.
class ThrottledCaption {
public:
    static constexpr qint64 kIntervalMs = 50;
    // Milliseconds from any fixed moment; a steady clock when none is given.
    using Clock = std::function<qint64()>;
    explicit ThrottledCaption(QLabel& label, Clock clock = {});
    ThrottledCaption(const ThrottledCaption&) = delete;
    ThrottledCaption& operator=(const ThrottledCaption&) = delete;
    void setText(const QString& text);
    void finish();

private:
    QLabel& label;
    Clock clock;
    QElapsedTimer steady;
    qint64 shownAt = 0;
    bool shownOnce = false;
    QString pending;
    bool hasPending = false;
};
