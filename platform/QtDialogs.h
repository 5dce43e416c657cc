// The message boxes on QMessageBox.
#pragma once
#include "platform/Dialogs.h"
#include <QCoreApplication>

// Implements the Dialogs interface for messages and file choice. Q_DECLARE_TR_FUNCTIONS gives the
// class its own tr(), with "QtDialogs" as the translation context, without needing Q_OBJECT.
class QtDialogs : public Dialogs {
    Q_DECLARE_TR_FUNCTIONS(QtDialogs)

public:
    MsgResult messageDlg(const QString& text, MsgType type, MsgButtons buttons) override;
    FileMsgResult fileMessageDlg(const QString& text, bool* dontShowAgain) override;
    QString chooseFileToSave(const QString& caption, const QString& suggested, const QString& filter) override;
    QString chooseFileToOpen(const QString& caption, const QString& filter) override;
};
