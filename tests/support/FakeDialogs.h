// Message boxes for tests: every text recorded, every answer scripted.
#pragma once
#include "platform/Dialogs.h"
#include <QList>
#include <QStringList>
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
    // File messages: their texts, whether they offered "Don't show again", and the
    // scripted answers (Ok when none), each with the box ticked or not.
    struct FileMessage {
        QString text;
        bool offeredDontShow;
    };
    QList<FileMessage> fileMessages;
    QList<std::pair<FileMsgResult, bool>> fileAnswers;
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
    FileMsgResult fileMessageDlg(const QString& text, bool* dontShowAgain) override
    {
        fileMessages.append({text, dontShowAgain != nullptr});
        const auto answer = fileAnswers.isEmpty() ? std::pair{FileMsgResult::Ok, false} : fileAnswers.takeFirst();
        if (dontShowAgain)
            *dontShowAgain = answer.second;
        return answer.first;
    }
    // The files "chosen" in the file boxes, in turn; none answers as a cancel would.
    QStringList chosenFiles;
    QStringList fileBoxCaptions;
    QString chooseFileToSave(const QString& caption, const QString&, const QString&) override
    {
        fileBoxCaptions << caption;
        return chosenFiles.isEmpty() ? QString() : chosenFiles.takeFirst();
    }
    QString chooseFileToOpen(const QString& caption, const QString&) override
    {
        fileBoxCaptions << caption;
        return chosenFiles.isEmpty() ? QString() : chosenFiles.takeFirst();
    }
    QStringList texts() const
    {
        QStringList list;
        for (const Shown& s : shown)
            list << s.text;
        return list;
    }
};
