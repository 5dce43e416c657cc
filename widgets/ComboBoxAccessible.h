// Combo boxes that a screen reader calls by their caption, their choice read as their value.
#pragma once
#include <QAccessibleWidget>

class QComboBox;

// Qt names a combo box on Linux by its current choice ("A4", "/"), so a screen reader
// never says what the box is for. This one is named by its accessible name, else by the
// caption whose buddy it is; the choice is its value. The rest is as Qt's own: the list
// and the text field as children, the press that opens and closes the list.
class ComboBoxAccessible : public QAccessibleWidget {
public:
    explicit ComboBoxAccessible(QComboBox* box);
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QComboBox* comboBox() const;
    QString caption() const;
};

// Makes every combo box answer with the interface above.
void installComboBoxAccessibility();
