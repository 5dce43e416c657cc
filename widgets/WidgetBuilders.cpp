// Labels, panels and number boxes as the pages' designs draw them, each named for the tests.
#include "widgets/WidgetBuilders.h"
#include "widgets/CaptionText.h"
#include "widgets/FixedColours.h"
#include "widgets/SpinEdit.h"
#include "widgets/WidgetFont.h"
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>

// Builds small widgets, each created under the given parent, which owns it, and given an object
// name to be found by. The richer builders start from the simpler ones: a bold label from a plain
// one, a white panel from a lowered one, and the point size box from a label and a number box.
// Only that last one also places what it builds; the others leave position and size to the caller.
QLabel* label(const char* name, const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QLabel* boldLabel(const char* name, const QString& text, QWidget* parent)
{
    QLabel* l = label(name, text, parent);
    setFontBold(l, true);
    return l;
}

QCheckBox* checkBox(const char* name, const QString& caption, QWidget* parent)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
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
    fillFixedWindowColours(panel, Qt::white);
    return panel;
}

SpinEdit* numberBox(const char* name, QLabel* caption, int minimum, int maximum, int value, QWidget* parent)
{
    auto* box = new SpinEdit(minimum, maximum, value, parent);
    box->setObjectName(name);
    // The name is read from the caption once, here, so the caption must already have its text; a
    // later change to it does not reach the box.
    box->setAccessibleName(captionText(caption->text()));
    caption->setBuddy(box);
    return box;
}

SpinEdit* pointSizeBox(DesignLayout& layout, QWidget* page, const char* name, int value, QLabel*& caption,
                       const char* captionName, int captionLeft, Growth growth)
{
    // The caption is made first because numberBox reads its text and makes the box its buddy.
    caption = label(captionName, QCoreApplication::translate("TfrmMain", "Point Size"), page);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout.place(caption, captionLeft, 10, 88, 26, growth);
    SpinEdit* box = numberBox(name, caption, 4, 60, value, page);
    // With captionLeft 100, the caption spans 100 to 188 and the box starts at 194, leaving a gap
    // of 6.
    layout.place(box, captionLeft + 94, 10, 49, 26, growth);
    return box;
}
