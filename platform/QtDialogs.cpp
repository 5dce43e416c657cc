#include "platform/QtDialogs.h"
#include <QApplication>
#include <QMessageBox>

MsgResult QtDialogs::messageDlg(const QString& text, MsgType type, MsgButtons buttons)
{
    static const char* const titles[] = {"Information", "Warning", "Error", "Confirm"};
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(titles[int(type)]);
    box.setText(QString(text).replace("\r\n", "\n").replace('\r', '\n'));
    switch (type) {
    case MsgType::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MsgType::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgType::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgType::Confirmation:
        box.setIcon(QMessageBox::Question);
        break;
    }
    if (buttons == MsgButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MsgResult::Ok;
}
