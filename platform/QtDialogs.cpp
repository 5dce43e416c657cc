// Message boxes and the file message with its Open and "Don't show again" choices on QMessageBox.
#include "platform/QtDialogs.h"
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

MsgResult QtDialogs::messageDlg(const QString& text, MsgType type, MsgButtons buttons)
{
    // Indexed by the number of the MsgType, so the titles must stay in the order of its values.
    // QT_TR_NOOP only marks the texts for translation; tr() below looks them up when the box is
    // shown.
    static const char* const titles[] = {QT_TR_NOOP("Information"), QT_TR_NOOP("Warning"), QT_TR_NOOP("Error"),
                                         QT_TR_NOOP("Confirm")};
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(tr(titles[int(type)]));
    // Messages carry names from font files: shown as they are, never as markup.
    box.setTextFormat(Qt::PlainText);
    // CR LF is replaced first; the other way round, each pair would turn into two line breaks.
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
    if (buttons != MsgButtons::Ok) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(buttons == MsgButtons::YesNoDefaultNo ? QMessageBox::No : QMessageBox::Yes);
        // Escape and closing the window answer No, even where Yes is the default button.
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MsgResult::Ok;
}

// Shows the message and reports which button closed it. A null dontShowAgain leaves out the check
// box; otherwise the flag is overwritten with the state of the box, whichever button was pressed.
FileMsgResult QtDialogs::fileMessageDlg(const QString& text, bool* dontShowAgain)
{
    QMessageBox box(QApplication::activeWindow());
    box.setObjectName("FileMessage");
    box.setWindowTitle(tr("Information"));
    box.setIcon(QMessageBox::Information);
    box.setTextFormat(Qt::PlainText);
    box.setText(QString(text).replace("\r\n", "\n").replace('\r', '\n'));
    // These two are not standard buttons, so the result of exec() does not identify them; their
    // pointers are kept and compared with clickedButton() afterwards.
    QPushButton* openFile = box.addButton(tr("Open &File"), QMessageBox::ActionRole);
    QPushButton* openFolder = box.addButton(tr("Open F&older"), QMessageBox::ActionRole);
    box.addButton(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    // Beside the two action buttons Escape has no button of its own to press: it is OK's.
    box.setEscapeButton(QMessageBox::Ok);
    // Stays null when no check box was asked for, which is what guards the write after exec().
    QCheckBox* dontShow = nullptr;
    if (dontShowAgain != nullptr) {
        dontShow = new QCheckBox(tr("&Don't show again"), &box);
        box.setCheckBox(dontShow);
    }
    box.exec();
    if (dontShow)
        *dontShowAgain = dontShow->isChecked();
    if (box.clickedButton() == openFile)
        return FileMsgResult::OpenFile;
    if (box.clickedButton() == openFolder)
        return FileMsgResult::OpenFolder;
    return FileMsgResult::Ok;
}

// The result is empty when the user cancels. The dialog only picks a name; nothing is written
// here.
QString QtDialogs::chooseFileToSave(const QString& caption, const QString& suggested, const QString& filter)
{
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), caption, suggested, filter);
}

// As with saving, an empty result means that the user cancelled.
QString QtDialogs::chooseFileToOpen(const QString& caption, const QString& filter)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, QString(), filter);
}
