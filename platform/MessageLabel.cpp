// A label whose messages a screen reader speaks.
#include "platform/MessageLabel.h"
#include <QAccessible>
#include <QAccessibleWidget>

namespace {
// A notification named by the words it shows.
class MessageLabelAccessible : public QAccessibleWidget {
public:
    explicit MessageLabelAccessible(MessageLabel* label) : QAccessibleWidget(label, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* messageLabelAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("MessageLabel"))
        if (auto* label = qobject_cast<MessageLabel*>(object))
            return new MessageLabelAccessible(label);
    return nullptr;
}
}

MessageLabel::MessageLabel(QWidget* parent) : QLabel(parent)
{
    static const bool factoryInstalled = (QAccessible::installFactory(messageLabelAccessible), true);
    Q_UNUSED(factoryInstalled);
    setTextFormat(Qt::PlainText);
    hide();
}

void MessageLabel::showMessage(const QString& message)
{
    setText(message);
    if (message.isEmpty()) {
        hide();
        return;
    }
    // Showing a hidden label tells screen readers by itself; one in view is shown again.
    if (isHidden()) {
        show();
        return;
    }
    if (isVisible()) {
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}
