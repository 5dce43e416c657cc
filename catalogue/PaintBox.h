#pragma once
#include <QWidget>
#include <functional>

class QPainter;

// A plain drawing surface whose owner paints the exposed part on every paint event.
class PaintBox : public QWidget {
public:
    using PaintHandler = std::function<void(QPainter& painter, const QRect& exposed)>;
    PaintBox(PaintHandler onPaint, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PaintHandler onPaint;
};
