#pragma once
#include <QString>

enum class MsgType { Information, Warning, Error, Confirmation };
enum class MsgButtons { Ok, YesNo };
enum class MsgResult { Ok, Yes, No };

// Every message box of the program goes through here, so tests see the exact text.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual MsgResult messageDlg(const QString& text, MsgType type, MsgButtons buttons) = 0;
};
