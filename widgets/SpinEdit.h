// SpinEdit, the classic number box on a QSpinBox, so screen readers see a spin button.
#pragma once
#include <QLineEdit>
#include <QSpinBox>

// A number box with up and down arrows that, like the classic spin edit, accepts any
// digits and signs while typing, reads a non-number as its minimum, and corrects an
// out-of-range value to the nearer limit only when it loses the focus. Built on the
// spin box so that it has the spin-button role with its value and limits.
class SpinEdit : public QSpinBox {
    Q_OBJECT
public:
    SpinEdit(int minimum, int maximum, int value, QWidget* parent = nullptr);
    int minValue() const { return minimum(); }
    int maxValue() const { return maximum(); }
    // The text as a whole number; a text that is not one reads as the minimum.
    int value() const;
    bool valueInRange() const;
    // The value, corrected to the nearer limit when it lies outside them.
    int clampedValue() const;
    void setValue(int value);
    QString text() const;
    void setText(const QString& text);
    QLineEdit* editor() const { return lineEdit(); }
    void stepBy(int steps) override;
    // The arrows always step, as the classic box's did: from a typed value outside the
    // limits, or an empty box, a step lands on the limit.
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

signals:
    // Every change of the text.
    void changed();

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    int valueFromText(const QString& text) const override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Runs a base-class step that rewrites the text from the spin box's own value, and
    // puts back the typed text unless it is out of range and correction is due.
    template <typename Step>
    void keepingTypedText(bool correctOutOfRange, Step step);
};
