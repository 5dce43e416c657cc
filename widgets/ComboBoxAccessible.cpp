// A combo box's name from its caption, its value from its choice.
#include "widgets/ComboBoxAccessible.h"
#include "widgets/CaptionText.h"
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

// Answers a screen reader's questions about a combo box from the live widget, keeping no state of
// its own. The name comes from the box's accessible name, then its caption label, then its value.
// The list is child 0 and an editable box's text field child 1, a numbering that the child methods
// share. One factory, installed once, hands these objects to Qt.
ComboBoxAccessible::ComboBoxAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

QComboBox* ComboBoxAccessible::comboBox() const
{
    return static_cast<QComboBox*>(widget());
}

// The label whose buddy the box is: the one a mnemonic of the caption moves to it.
QString ComboBoxAccessible::caption() const
{
    // Only labels directly under the box's own parent are searched, so a caption nested in another
    // container is not found. The first label with this buddy decides, even if its text is empty.
    const QWidget* parent = comboBox()->parentWidget();
    if (!parent)
        return QString();
    for (const QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->buddy() == comboBox())
            return captionText(label->text());
    return QString();
}

QString ComboBoxAccessible::text(QAccessible::Text t) const
{
    const QComboBox* box = comboBox();
    switch (t) {
    case QAccessible::Name: {
        const QString name = box->accessibleName();
        if (!name.isEmpty())
            return name;
        const QString captionWords = caption();
        // A box with neither accessible name nor caption is named by its choice, so name and value
        // are then the same words.
        return captionWords.isEmpty() ? text(QAccessible::Value) : captionWords;
    }
    case QAccessible::Value:
        return box->isEditable() ? box->lineEdit()->text() : box->currentText();
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State ComboBoxAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = comboBox()->view()->isVisible();
    s.editable = comboBox()->isEditable();
    return s;
}

int ComboBoxAccessible::childCount() const
{
    return comboBox()->isEditable() ? 2 : 1;
}

QAccessibleInterface* ComboBoxAccessible::child(int index) const
{
    if (index == 0)
        return QAccessible::queryAccessibleInterface(comboBox()->view());
    if (index == 1 && comboBox()->isEditable())
        return QAccessible::queryAccessibleInterface(comboBox()->lineEdit());
    return nullptr;
}

int ComboBoxAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Must mirror the numbering in child(): the list is 0, the text field 1 while the box is
    // editable, anything else -1.
    if (child->object() == comboBox()->view())
        return 0;
    if (comboBox()->isEditable() && child->object() == comboBox()->lineEdit())
        return 1;
    return -1;
}

QAccessibleInterface* ComboBoxAccessible::childAt(int x, int y) const
{
    const QComboBox* box = comboBox();
    // The point comes in screen coordinates, while rect() is in the field's own, hence the
    // mapping.
    if (box->isEditable() && box->lineEdit()->rect().contains(box->lineEdit()->mapFromGlobal(QPoint(x, y))))
        return child(1);
    return nullptr;
}

// An editable box hands its focus to its text field, which is what is typed in.
QAccessibleInterface* ComboBoxAccessible::focusChild() const
{
    return comboBox()->isEditable() ? child(1) : nullptr;
}

QStringList ComboBoxAccessible::actionNames() const
{
    return {showMenuAction(), pressAction()};
}

void ComboBoxAccessible::doAction(const QString& actionName)
{
    if (actionName != showMenuAction() && actionName != pressAction())
        return;
    // Both actions toggle: whichever is asked for closes an open list and opens a closed one.
    if (comboBox()->view()->isVisible())
        comboBox()->hidePopup();
    else
        comboBox()->showPopup();
}

QStringList ComboBoxAccessible::keyBindingsForAction(const QString&) const
{
    return {};
}

void installComboBoxAccessibility()
{
    QAccessible::installFactory([](const QString& className, QObject* object) -> QAccessibleInterface* {
        auto* box = qobject_cast<QComboBox*>(object);
        // Qt asks with the object's own class name first, then those of its base classes.
        // Answering to the plain name alone leaves a subclass free to have its own interface.
        return box && className == QLatin1String("QComboBox") ? new ComboBoxAccessible(box) : nullptr;
    });
}
