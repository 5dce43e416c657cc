// The "Printed ... to" and cancelled-job messages, the "Don't show again" setting, and opening the file.
#include "printing/PrintedFileMessage.h"
#include "platform/Platform.h"
#include "printing/PrintJobHost.h"
#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Section and key are stored in the settings file; renaming either would make an earlier "Don't
// show again" count for nothing.
const QString kSection = "Printed Files";
const QString kDontShowKey = "DontShowAgain";

// The texts' translation context.
struct PrintedFileMessage {
    Q_DECLARE_TR_FUNCTIONS(PrintedFileMessage)
};

QString pagesText(int pages)
{
    // Only 1 takes the singular, so 0 and 3 give "0 pages" and "3 pages".
    return pages == 1 ? PrintedFileMessage::tr("1 page") : PrintedFileMessage::tr("%1 pages").arg(pages);
}

}

// The text begins with its own line break and is empty when no file was written, so the caller can
// append it to the error unconditionally.
QString keptPagesNote(const PrintJobResult& result)
{
    if (result.file.isEmpty())
        return QString();
    return PrintedFileMessage::tr("\rThe page that failed is left out; the %1 finished before it went to %2.")
        .arg(pagesText(result.pages), result.file);
}

void tellWherePagesWent(PrintJobHost& host, const PrintJobResult& result, bool cancelled)
{
    if (result.file.isEmpty())
        return;
    const QString path = host.settingsPath();
    Platform& platform = host.services();
    bool dontShowAgain = false;
    FileMsgResult answer;
    if (cancelled) {
        // The null pointer takes the place of the "Don't show again" flag, as this message cannot
        // be turned off.
        answer = platform.dialogs->fileMessageDlg(
            PrintedFileMessage::tr("Printing was cancelled. The %1 finished before it went to\r%2")
                .arg(pagesText(result.pages), result.file),
            nullptr);
    } else {
        // A missing setting reads as "0", so the message shows until "1" has been stored.
        if (platform.profile->readString(path, kSection, kDontShowKey, "0") == "1")
            return;
        answer = platform.dialogs->fileMessageDlg(
            PrintedFileMessage::tr("Printed %1 to\r%2").arg(pagesText(result.pages), result.file), &dontShowAgain);
        // A failed write is reported, but the button the user chose is still carried out below.
        if (dontShowAgain && !platform.profile->writeString(path, kSection, kDontShowKey, "1"))
            host.showError(PrintedFileMessage::tr("Unable to write to %1").arg(path));
    }
    // Stays empty for any answer other than the two below, and then nothing is opened.
    QString target;
    if (answer == FileMsgResult::OpenFile)
        target = result.file;
    else if (answer == FileMsgResult::OpenFolder)
        target = QFileInfo(result.file).path();
    if (!target.isEmpty() && !platform.desktop->openLocalFile(target))
        host.showError(PrintedFileMessage::tr("Unable to open %1.").arg(target));
}
