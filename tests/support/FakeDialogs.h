#pragma once
#include "platform/Dialogs.h"
#include <QList>
#include <functional>

// Records every message box and answers from a script (Yes when nothing is scripted).
class FakeDialogs : public Dialogs {
public:
    struct Shown {
        QString text;
        MsgType type;
        MsgButtons buttons;
    };
    QList<Shown> shown;
    QList<MsgResult> answers;
    std::function<void(const Shown&)> onShow;

    MsgResult messageDlg(const QString& text, MsgType type, MsgButtons buttons) override
    {
        shown.append({text, type, buttons});
        if (onShow)
            onShow(shown.last());
        if (buttons == MsgButtons::Ok)
            return MsgResult::Ok;
        return answers.isEmpty() ? MsgResult::Yes : answers.takeFirst();
    }
    QStringList texts() const
    {
        QStringList list;
        for (const Shown& s : shown)
            list << s.text;
        return list;
    }
};
