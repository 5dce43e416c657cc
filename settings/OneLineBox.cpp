// Line breaks in a one-line box become blanks as soon as they arrive.
#include "settings/OneLineBox.h"

OneLineBox::OneLineBox(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &OneLineBox::joinLines);
}

void OneLineBox::joinLines()
{
    const QString current = text();
    if (!current.contains(u'\r') && !current.contains(u'\n'))
        return;
    int cursor = cursorPosition();
    cursor -= int(current.left(cursor).count(QStringLiteral("\r\n")));
    QString joined = current;
    joined.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    joined.replace(u'\r', u' ');
    joined.replace(u'\n', u' ');
    setText(joined);
    setCursorPosition(cursor);
}
