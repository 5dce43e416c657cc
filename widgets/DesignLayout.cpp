// Scales design places to the screen and places anchored controls again as the window's room changes.
#include "widgets/DesignLayout.h"
#include <QWidget>
#include <cmath>

// Places controls from design measures and keeps a record of those that share in the window's
// growth. Placing sets the scaled geometry, and anchoring stores it as the base; each change of
// room recomputes from that base, so rounding errors never add up.
DesignLayout::DesignLayout(double pixelsPerInch, QObject* parent) : QObject(parent), ppi(pixelsPerInch) {}

int DesignLayout::scaled(int designPixels) const
{
    return int(std::lround(designPixels * ppi / 120.0));
}

QRect DesignLayout::scaled(int left, int top, int width, int height) const
{
    return QRect(scaled(left), scaled(top), scaled(width), scaled(height));
}

void DesignLayout::place(QWidget* widget, int left, int top, int width, int height, Growth growth)
{
    widget->setGeometry(scaled(left, top, width, height));
    anchor(widget, growth);
}

void DesignLayout::anchor(QWidget* widget, Growth growth)
{
    // A control with no growth is not recorded, so later changes of room leave it alone.
    if (growth.moveX == 0 && growth.growX == 0 && growth.moveY == 0 && growth.growY == 0)
        return;
    anchored.append({widget, widget->geometry(), growth});
    apply(anchored.last());
}

void DesignLayout::setExtraRoom(QSize extra)
{
    extra = extra.expandedTo(QSize(0, 0));
    if (extra == room)
        return;
    room = extra;
    // A destroyed widget leaves a null pointer here, which apply() would dereference.
    anchored.removeIf([](const Anchored& control) { return control.widget.isNull(); });
    for (const Anchored& control : anchored)
        apply(control);
    emit roomChanged(room);
}

void DesignLayout::apply(const Anchored& control) const
{
    const Growth& g = control.growth;
    const QRect& d = control.design;
    // Half of 101 added pixels is 50.5, rounded to 51; a neighbour growing by the same half also
    // gets 51, so the gap between them holds.
    const int left = d.left() + int(std::lround(g.moveX * room.width()));
    const int top = d.top() + int(std::lround(g.moveY * room.height()));
    if (g.growX == 0 && g.growY == 0) {
        control.widget->move(left, top);
        return;
    }
    const int width = d.width() + int(std::lround(g.growX * room.width()));
    const int height = d.height() + int(std::lround(g.growY * room.height()));
    control.widget->setGeometry(left, top, width, height);
}
