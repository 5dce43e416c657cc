/*
 * The text of the line edit is the one store of the number: value() parses it at each call, while
 * typing, the arrows and setValue() all write it, so textChanged reports each change through
 * changed(). The limits are applied when stepping and when the line edit loses the focus;
 * setValue() and setText() store what they are given.
 */
#include "app/SpinEdit.h"
#include <QEvent>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QToolButton>

SpinEdit::SpinEdit(int minimum, int maximum, int value, QWidget* parent)
    : QWidget(parent), min(minimum), max(maximum), edit(new QLineEdit(this)), up(new QToolButton(this)),
      down(new QToolButton(this))
{
    // The pattern also lets through an empty text or "5-3", which value() then reads as the
    // minimum.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9+-]*"), edit));
    edit->setText(QString::number(value));
    edit->installEventFilter(this);
    setFocusProxy(edit);
    up->setArrowType(Qt::UpArrow);
    down->setArrowType(Qt::DownArrow);
    // Without a focus policy a click on an arrow leaves the focus in the line edit, so it does not
    // set off the correction made on FocusOut.
    up->setFocusPolicy(Qt::NoFocus);
    down->setFocusPolicy(Qt::NoFocus);
    up->setAutoRepeat(true);
    down->setAutoRepeat(true);
    connect(up, &QToolButton::clicked, this, [this] { step(1); });
    connect(down, &QToolButton::clicked, this, [this] { step(-1); });
    // Connected after the first setText(), so construction emits no changed().
    connect(edit, &QLineEdit::textChanged, this, &SpinEdit::changed);
}

int SpinEdit::value() const
{
    bool ok = false;
    const int v = edit->text().toInt(&ok);
    return ok ? v : min;
}

bool SpinEdit::valueInRange() const
{
    const int v = value();
    return v >= min && v <= max;
}

int SpinEdit::clampedValue() const
{
    return qBound(min, value(), max);
}

void SpinEdit::setValue(int v)
{
    edit->setText(QString::number(v));
}
QString SpinEdit::text() const
{
    return edit->text();
}
void SpinEdit::setText(const QString& text)
{
    edit->setText(text);
}

void SpinEdit::step(int delta)
{
    // The sum is bounded, not the start: with limits 1 to 100 and the text "250", a step down
    // gives 249 and so 100.
    setValue(qBound(min, value() + delta, max));
}

void SpinEdit::clampToLimits()
{
    const int v = value();
    if (v < min || v > max)
        setValue(qBound(min, v, max));
}

void SpinEdit::resizeEvent(QResizeEvent*)
{
    // The arrows are two thirds of the height wide, at least 12 pixels: a height of 25 gives 16.
    // The lower arrow takes the odd pixel, 12 above and 13 below.
    const int arrows = qMax(12, height() * 2 / 3);
    edit->setGeometry(0, 0, width() - arrows, height());
    up->setGeometry(width() - arrows, 0, arrows, height() / 2);
    down->setGeometry(width() - arrows, height() / 2, arrows, height() - height() / 2);
}

bool SpinEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edit) {
        if (event->type() == QEvent::FocusOut)
            clampToLimits();
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down) {
                step(key == Qt::Key_Up ? 1 : -1);
                // Consumed here, so the line edit does not see the key as well; a FocusOut goes on
                // to it.
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
