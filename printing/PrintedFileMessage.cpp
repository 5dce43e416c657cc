// The "Printed ... to" and cancelled-job messages, the "Don't show again" setting, and opening the file.
#include "printing/PrintedFileMessage.h"
#include "app/Mainform.h"
#include <QFileInfo>

namespace {

const QString kSection = "Printed Files";
const QString kDontShowKey = "DontShowAgain";

QString pagesText(int pages)
{
    return pages == 1 ? QString("1 page") : QString::number(pages) + " pages";
}

}

QString keptPagesNote(const PrintJobResult& result)
{
    if (result.file.isEmpty())
        return QString();
    return "\rThe page that failed is left out; the " + pagesText(result.pages) + " finished before it went to " +
           result.file + ".";
}

void tellWherePagesWent(TfrmMain& form, const PrintJobResult& result, bool cancelled)
{
    if (result.file.isEmpty())
        return;
    const QString path = form.settingsPath();
    bool dontShowAgain = false;
    FileMsgResult answer;
    if (cancelled) {
        answer = form.platform.dialogs->fileMessageDlg("Printing was cancelled. The " + pagesText(result.pages) +
                                                           " finished before it went to\r" + result.file,
                                                       nullptr);
    } else {
        if (form.platform.profile->readString(path, kSection, kDontShowKey, "0") == "1")
            return;
        answer = form.platform.dialogs->fileMessageDlg("Printed " + pagesText(result.pages) + " to\r" + result.file,
                                                       &dontShowAgain);
        if (dontShowAgain && !form.platform.profile->writeString(path, kSection, kDontShowKey, "1"))
            form.showError("Unable to write to " + path);
    }
    QString target;
    if (answer == FileMsgResult::OpenFile)
        target = result.file;
    else if (answer == FileMsgResult::OpenFolder)
        target = QFileInfo(result.file).path();
    if (!target.isEmpty() && !form.platform.desktop->openLocalFile(target))
        form.showError("Unable to open " + target + ".");
}
