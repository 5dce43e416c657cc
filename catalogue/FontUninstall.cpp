// Uninstalling a font of the user's fonts folder: its files, registry values and additions go.
#include "catalogue/FontCommands.h"
#include "fontfiles/FontFileOperations.h"
#include "platform/FontRegistrations.h"
#include "session/Session.h"
#include <QDir>
#include <QFileInfo>

namespace {
QStringList fileNamesOf(const QList<FaceDetails>& faces)
{
    QStringList files;
    for (const FaceDetails& face : faces)
        if (!files.contains(face.file))
            files << face.file;
    return files;
}

// Inside the folder or one of its subfolders, links resolved.
bool liesIn(const QString& file, const QString& folder)
{
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QString path = QFileInfo(QFileInfo(file).absolutePath()).canonicalFilePath();
    return !root.isEmpty() && !path.isEmpty() && (path == root || path.startsWith(root + "/"));
}

bool sameFile(const QString& a, const QString& b)
{
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

// Beside the file, hidden, so fontconfig does not list it while it waits to go.
QString setAsideName(const QString& file)
{
    const QFileInfo info(file);
    return info.absolutePath() + "/.uninstalling-" + info.fileName();
}

// Puts back what an uninstall set aside, in reverse order.
void putBack(Shell& shell, const QStringList& files, qsizetype count)
{
    for (qsizetype i = count - 1; i >= 0; --i)
        renameFontFile(shell, setAsideName(files[i]), files[i]);
}
}

QString FontCommands::UninstallRefusal(const QString& family, const QList<FaceDetails>& faces) const
{
    if (faces.isEmpty())
        return tr("\"%1\" has no font file on this computer, so it cannot be uninstalled.").arg(family);
    for (const FaceDetails& face : faces)
        if (!liesIn(face.file, session.places.FontsDir))
            return tr("\"%1\" is a system font (%2): only fonts in your fonts folder can be uninstalled.")
                .arg(family, face.file);
    return {};
}

void FontCommands::Uninstall1Click()
{
    const QString family = session.selection.CurrentFontName;
    const QList<FaceDetails> faces = platform.fonts->installedFaceDetails(family);
    if (const QString refusal = UninstallRefusal(family, faces); !refusal.isEmpty()) {
        platform.dialogs->messageDlg(refusal, MsgType::Warning, MsgButtons::Ok);
        return;
    }
    const QStringList files = fileNamesOf(faces);
    if (platform.dialogs->messageDlg(
            tr("Uninstall the font \"%1\"? These files will be deleted from your fonts folder:\n%2")
                .arg(family, files.join("\n")),
            MsgType::Confirmation, MsgButtons::YesNo) != MsgResult::Yes)
        return;
    platform.pump->beginBusyCursor();
    // The preview's fonts may be these files; they are withdrawn before the files go.
    emit session.selection.aboutToRemoveFontFiles();
    const QString failure = UninstallFontFiles(files);
    if (failure.isEmpty()) {
        platform.fonts->refresh();
        emit session.selection.fontsChanged();
    }
    platform.pump->endBusyCursor();
    if (failure.isEmpty())
        platform.dialogs->messageDlg(tr("The font \"%1\" is uninstalled").arg(family), MsgType::Information,
                                     MsgButtons::Ok);
    else
        platform.dialogs->messageDlg(tr("Unable to uninstall font %1: %2").arg(family, failure), MsgType::Warning,
                                     MsgButtons::Ok);
}

// Every step can be undone until the last: the files are first set aside under hidden
// names, the registry values go in one write, and only then are the additions
// withdrawn and the files deleted. Empty when done; otherwise why not, with nothing
// changed.
QString FontCommands::UninstallFontFiles(const QStringList& files)
{
    QStringList valueNames;
    for (const RegistryValue& value : FontRegistrations::all(*platform.registry, session.places.FontsRegistryKey))
        for (const QString& file : files)
            if (!value.data.isEmpty() && sameFile(QDir(session.places.FontsDir).filePath(value.data), file))
                valueNames << value.name;
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (!renameFontFile(*platform.shell, files[i], setAsideName(files[i]))) {
            putBack(*platform.shell, files, i);
            return tr("%1 could not be moved.").arg(files[i]);
        }
    }
    if (!valueNames.isEmpty() &&
        !FontRegistrations::remove(*platform.registry, session.places.FontsRegistryKey, valueNames)) {
        putBack(*platform.shell, files, files.size());
        return tr("the fonts registry could not be written.");
    }
    for (const QString& file : files)
        while (platform.fonts->additionCount(file) > 0)
            platform.fonts->removeFontResource(file);
    platform.fonts->broadcastFontChange();
    QStringList leftOver;
    for (const QString& file : files)
        if (!deleteFontFile(*platform.shell, setAsideName(file)))
            leftOver << setAsideName(file);
    // Set aside and unregistered, the font is gone for every program; only the bytes stay.
    if (!leftOver.isEmpty())
        platform.dialogs->messageDlg(tr("These files could not be deleted: %1").arg(leftOver.join(", ")),
                                     MsgType::Warning,

                                     MsgButtons::Ok);
    return {};
}
