// Labels and panels as the pages' designs draw them: plain-text captions, sunken and white panels.
#include "app/WidgetBuilders.h"
#include "app/FixedColours.h"
#include "app/WidgetFont.h"
#include <QFrame>
#include <QLabel>

QLabel* label(const char* name, const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    // With Qt's default of guessing the format, a caption holding tags would be drawn as rich
    // text.
    l->setTextFormat(Qt::PlainText);
    return l;
}

QLabel* boldLabel(const char* name, const QString& text, QWidget* parent)
{
    QLabel* l = label(name, text, parent);
    // The name and the plain-text format come from label(); only the weight is added here.
    setFontBold(l, true);
    return l;
}

QFrame* loweredPanel(const char* name, QWidget* parent)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(2);
    return panel;
}

QFrame* whitePanel(const char* name, QWidget* parent)
{
    QFrame* panel = loweredPanel(name, parent);
    setFixedWindowColours(panel, Qt::white);
    // A child widget leaves its background to its parent unless it fills it itself, so the white
    // needs this to show.
    panel->setAutoFillBackground(true);
    return panel;
}
