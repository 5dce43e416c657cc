// Puts CR LF text into a memo box as plain line feeds.
#pragma once
#include <QString>
#include <QTextEdit>

// Memo texts are written with CR LF line ends; the text box wants plain line feeds.
inline void setMemoText(QTextEdit* memo, const QString& text)
{
    QString plain = text;
    plain.replace("\r\n", "\n");
    memo->setPlainText(plain);
}
