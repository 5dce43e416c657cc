// A widget its owner paints through a callback, with the drawn text for screen readers.
#pragma once
#include <QWidget>
#include <functional>

class QPainter;

// A plain drawing surface whose owner paints the exposed part on every paint event.
// The owner may also give the text it draws, in reading order, for screen readers.
class PaintBox : public QWidget {
    Q_OBJECT
public:
    using PaintHandler = std::function<void(QPainter& painter, const QRect& exposed)>;
    using TextSource = std::function<QString()>;
    PaintBox(PaintHandler onPaint, QWidget* parent = nullptr);
    void setTextSource(TextSource source) { textSource = std::move(source); }
    QString drawnText() const { return textSource ? textSource() : QString(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PaintHandler onPaint;
    TextSource textSource;
};
