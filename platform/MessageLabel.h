// A label for what a command came to, spoken by a screen reader as it appears.
#pragma once
#include <QLabel>

// A find's "nothing found", a counter after a move: words that change without a message
// box, where the focus stays on the box or button the user is in. A screen reader on
// Linux speaks a notification as it is shown, wherever the focus is, so the label is a
// notification to screen readers and each new message shows it again. Qt 6.4's bridge
// drops alert events and speaks a changed name only on the focused control. Without a
// message the label is hidden, so that showing its window or page says nothing.
class MessageLabel : public QLabel {
    Q_OBJECT
public:
    explicit MessageLabel(QWidget* parent = nullptr);
    // Shows the message and has it spoken; no message hides the label.
    void showMessage(const QString& message);
};
