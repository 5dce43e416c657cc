#pragma once
#include <QLineEdit>

class QToolButton;

// A number box with up and down arrows that, like the classic spin edit, accepts any
// digits and signs while typing, reads a non-number as its minimum, and corrects an
// out-of-range value to the nearer limit only when it loses the focus.
class SpinEdit : public QWidget {
    Q_OBJECT
public:
    SpinEdit(int minimum, int maximum, int value, QWidget* parent = nullptr);
    int minValue() const { return min; }
    int maxValue() const { return max; }
    // The text as a whole number; a text that is not one reads as the minimum.
    int value() const;
    bool valueInRange() const;
    // The value, corrected to the nearer limit when it lies outside them.
    int clampedValue() const;
    void setValue(int value);
    QString text() const;
    void setText(const QString& text);
    QLineEdit* editor() const { return edit; }

signals:
    // Every change of the text.
    void changed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void step(int delta);
    void clampToLimits();
    int min;
    int max;
    QLineEdit* edit;
    QToolButton* up;
    QToolButton* down;
};
