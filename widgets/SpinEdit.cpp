// The number box's typing rules: any digits and signs, a non-number reads as the minimum, clamped on leaving.
#include "widgets/SpinEdit.h"
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>

namespace {
bool digitsAndSigns(const QString& text)
{
    static const QRegularExpression allowed(QStringLiteral("^[0-9+-]*$"));
    return allowed.match(text).hasMatch();
}

// The text as a whole number, or the minimum when it is not one.
int readValue(const QString& text, int minimum)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    return ok ? v : minimum;
}
}

SpinEdit::SpinEdit(int minimum, int maximum, int value, QWidget* parent) : QSpinBox(parent)
{
    setRange(minimum, maximum);
    QSpinBox::setValue(value);
    // Every typed digit counts at once, as the classic box's change event did.
    setKeyboardTracking(true);
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::changed);
}

QValidator::State SpinEdit::validate(QString& input, int&) const
{
    // Anything of digits and signs may be typed; the spin box's own value follows the
    // text read as a number and held within the limits.
    return digitsAndSigns(input) ? QValidator::Acceptable : QValidator::Invalid;
}

int SpinEdit::valueFromText(const QString& text) const
{
    return qBound(minimum(), readValue(text, minimum()), maximum());
}

int SpinEdit::value() const
{
    return readValue(text(), minimum());
}

bool SpinEdit::valueInRange() const
{
    const int v = value();
    return v >= minimum() && v <= maximum();
}

int SpinEdit::clampedValue() const
{
    return qBound(minimum(), value(), maximum());
}

void SpinEdit::setValue(int v)
{
    setText(QString::number(v));
}

QString SpinEdit::text() const
{
    return lineEdit()->text();
}

void SpinEdit::setText(const QString& text)
{
    lineEdit()->setText(text);
}

void SpinEdit::stepBy(int steps)
{
    // Steps start from the typed value, not from the spin box's corrected one.
    setValue(qBound(minimum(), value() + steps, maximum()));
}

template <typename Step>
void SpinEdit::keepingTypedText(bool correctOutOfRange, Step step)
{
    const QString typed = text();
    const bool keep = !correctOutOfRange || valueInRange();
    {
        const QSignalBlocker quiet(lineEdit());
        step();
    }
    if (text() == typed)
        return;
    if (keep) {
        const QSignalBlocker quiet(lineEdit());
        lineEdit()->setText(typed);
    } else {
        emit changed();
    }
}

void SpinEdit::focusOutEvent(QFocusEvent* event)
{
    keepingTypedText(true, [&] { QSpinBox::focusOutEvent(event); });
}

void SpinEdit::keyPressEvent(QKeyEvent* event)
{
    // Enter would write the corrected value into the box; only leaving it corrects.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        keepingTypedText(false, [&] { QSpinBox::keyPressEvent(event); });
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // The arrows step by one; the page keys belong to the window (they scroll the
        // Show All Selected page).
        event->ignore();
        break;
    default:
        QSpinBox::keyPressEvent(event);
    }
}
