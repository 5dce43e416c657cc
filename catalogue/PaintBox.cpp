// Clears the exposed part to white, then lets the owner paint it.
#include "catalogue/PaintBox.h"
#include <QPaintEvent>
#include <QPainter>

PaintBox::PaintBox(PaintHandler onPaint_, QWidget* parent) : QWidget(parent), onPaint(std::move(onPaint_))
{
    // Every paint fills what it exposes, so a scroll can keep the pixels already drawn.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    onPaint(painter, event->rect());
}
