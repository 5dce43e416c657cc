// Message boxes as a service, so tests can record each text and answer it.
#pragma once
#include <QString>

enum class MsgType { Information, Warning, Error, Confirmation };
// YesNoDefaultNo asks a question whose Yes destroys something: Enter answers No.
enum class MsgButtons { Ok, YesNo, YesNoDefaultNo };
enum class MsgResult { Ok, Yes, No };
enum class FileMsgResult { Ok, OpenFile, OpenFolder };

// Every message box of the program goes through here, so tests see the exact text.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual MsgResult messageDlg(const QString& text, MsgType type, MsgButtons buttons) = 0;
    // An information box about a file just written, with buttons to open the file or its
    // folder; with dontShowAgain it also has a "Don't show again" box, whose state it
    // leaves there.
    virtual FileMsgResult fileMessageDlg(const QString& text, bool* dontShowAgain) = 0;
    // The file the user chose to write or to read, of the kinds the filter names
    // ("Collections (*.json)"); empty when they cancelled.
    virtual QString chooseFileToSave(const QString& caption, const QString& suggested, const QString& filter) = 0;
    virtual QString chooseFileToOpen(const QString& caption, const QString& filter) = 0;
};
