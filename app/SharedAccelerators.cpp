// Hands a shared accelerator to the current page's control before a page tab.
#include "app/SharedAccelerators.h"
#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QShortcutEvent>
#include <QTabWidget>

namespace {
// The control that takes the focus when the accelerator reaches it: a label's buddy,
// or the control itself.
QWidget* focusTarget(QWidget* control)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->buddy();
    return control;
}

QString captionOf(QWidget* control)
{
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->buddy() ? label->text() : QString();
    return QString();
}

bool answers(QWidget* control, const QKeySequence& key)
{
    QWidget* target = focusTarget(control);
    return control->isVisible() && control->isEnabled() && target && target->isEnabled() &&
           QKeySequence::mnemonic(captionOf(control)) == key;
}

void focus(QWidget* control)
{
    QWidget* target = focusTarget(control);
    if (target->focusPolicy() != Qt::NoFocus)
        target->setFocus(Qt::ShortcutFocusReason);
    control->window()->setAttribute(Qt::WA_KeyboardFocusChange);
}

// What the control's own accelerator does: a button is pressed, a label focuses its
// buddy (and presses it when it is a button).
void activate(QWidget* control)
{
    auto* button = qobject_cast<QAbstractButton*>(focusTarget(control));
    if (!button || button->isCheckable() || control != button)
        focus(control);
    if (button)
        button->click();
}
}

QList<QWidget*> acceleratorControls(QWidget* page, const QKeySequence& key)
{
    QList<QWidget*> found;
    for (QWidget* control : page->findChildren<QWidget*>())
        if (answers(control, key))
            found << control;
    return found;
}

SharedAccelerators::SharedAccelerators(QTabWidget* pages_, QObject* parent) : QObject(parent), pages(pages_)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool SharedAccelerators::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Shortcut)
        return false;
    auto* owner = qobject_cast<QWidget*>(watched);
    if (!owner || owner->window() != pages->window() || !pages->currentWidget())
        return false;
    const QList<QWidget*> controls =
        acceleratorControls(pages->currentWidget(), static_cast<QShortcutEvent*>(event)->key());
    if (controls.isEmpty())
        return false;
    if (controls.size() == 1) {
        activate(controls.first());
        return true;
    }
    qsizetype current = -1;
    for (qsizetype i = 0; i < controls.size(); ++i)
        if (focusTarget(controls[i])->hasFocus())
            current = i;
    focus(controls[(current + 1) % controls.size()]);
    return true;
}
