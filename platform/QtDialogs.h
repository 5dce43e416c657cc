// The message boxes on QMessageBox.
#pragma once
#include "platform/Dialogs.h"

class QtDialogs : public Dialogs {
public:
    MsgResult messageDlg(const QString& text, MsgType type, MsgButtons buttons) override;
    FileMsgResult fileMessageDlg(const QString& text, bool* dontShowAgain) override;
};
