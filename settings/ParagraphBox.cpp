// Length limit of the paragraph box: a line break costs two characters and a paste is cut to fit.
#include "settings/ParagraphBox.h"
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

ParagraphBox::ParagraphBox(int maxLength, QWidget* parent) : QPlainTextEdit(parent), limit(maxLength)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
}

int ParagraphBox::roomLeft() const
{
    // A line break counts as the two characters CR LF that the classic box stored.
    const QString text = toPlainText();
    const int length = int(text.size() + text.count('\n'));
    const int selected = int(textCursor().selectedText().size());
    return limit - length + selected;
}

void ParagraphBox::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    const bool isLineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const int needed = isLineBreak ? 2 : int(typed.size());
    const bool insertsText = isLineBreak || (!typed.isEmpty() && typed.at(0).isPrint());
    if (insertsText && needed > roomLeft())
        return;
    QPlainTextEdit::keyPressEvent(event);
}

void ParagraphBox::insertFromMimeData(const QMimeData* source)
{
    QString text = source->text();
    text.replace("\r\n", "\n");
    const int room = qMax(0, roomLeft());
    QString fitting;
    int used = 0;
    for (QChar c : text) {
        const int cost = c == '\n' ? 2 : 1;
        if (used + cost > room)
            break;
        fitting.append(c);
        used += cost;
    }
    textCursor().insertText(fitting);
}
