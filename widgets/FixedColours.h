// Backgrounds the design fixes, each with its text colour.
#pragma once
#include <QColor>
#include <QPalette>
#include <QWidget>

// A theme's own text colour (light in a dark theme) would vanish on a fixed background:
// whoever fixes one fixes the text colour with it.
inline void setFixedColours(QWidget* widget, QPalette::ColorRole backgroundRole, const QColor& background,
                            QPalette::ColorRole textRole, const QColor& text)
{
    QPalette pal = widget->palette();
    pal.setColor(backgroundRole, background);
    pal.setColor(textRole, text);
    widget->setPalette(pal);
}

// The window-like background of a panel, page or window, and its captions.
inline void setFixedWindowColours(QWidget* widget, const QColor& background, const QColor& text = Qt::black)
{
    setFixedColours(widget, QPalette::Window, background, QPalette::WindowText, text);
}

// The same for a widget that paints no background of its own, which is then filled.
inline void fillFixedWindowColours(QWidget* widget, const QColor& background, const QColor& text = Qt::black)
{
    setFixedWindowColours(widget, background, text);
    widget->setAutoFillBackground(true);
}

// The box of a text box or list, and its text.
inline void setFixedBaseColours(QWidget* widget, const QColor& background, const QColor& text = Qt::black)
{
    setFixedColours(widget, QPalette::Base, background, QPalette::Text, text);
}

// The design's colours for every surface and its text, whatever the desktop's theme:
// silver windows and buttons with black captions, white boxes with black text, a navy
// highlight, and disabled text dark enough to read at 3:1 on silver and on white.
QPalette designPalette();
// Makes the design's palette the application's, and that of every class a desktop theme
// gives a palette of its own (labels, buttons, lists, menus ...), for every window.
void applyDesignPalette();
