// Uninstalling a font of the user's fonts folder: its files, or its faces of a shared collection, its registry values and additions go.
#include "catalogue/FontCommands.h"
#include "fontfiles/CollectionSubset.h"
#include "fontfiles/FileByteSource.h"
#include "fontfiles/FontFileOperations.h"
#include "fontfiles/TrueTypeNames.h"
#include "fontfiles/VisibleText.h"
#include "platform/AtomicFile.h"
#include "platform/FileContents.h"
#include "platform/FontRegistrations.h"
#include "platform/NativeName.h"
#include "platform/SpecialFolders.h"
#include "session/Session.h"
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace {
const QString kSetAsidePrefix = QStringLiteral(".uninstalling-");
// Where a file whose name leaves no room for the prefix waits, under its own name.
const QString kSetAsideFolder = QStringLiteral(".uninstalling");
// The longest file name the file systems take, in bytes.
constexpr qsizetype kNameMax = 255;
// Fonts come nowhere near it; a bigger collection is not read into memory to be split.
constexpr qint64 kMaxCollectionSize = 512LL * 1024 * 1024;

// Inside the folder or one of its subfolders, links resolved.
bool liesIn(const QString& file, const QString& folder)
{
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QString path = QFileInfo(QFileInfo(file).absolutePath()).canonicalFilePath();
    return !root.isEmpty() && !path.isEmpty() && (path == root || path.startsWith(root + "/"));
}

// Inside the folder by its written path, whatever links the path goes through.
bool namedIn(const QString& file, const QString& folder)
{
    const QString root = QDir::cleanPath(QDir(folder).absolutePath());
    return QDir::cleanPath(QFileInfo(file).absoluteFilePath()).startsWith(root + "/");
}

// By the file system's own identity, so that names of any bytes compare.
bool sameFile(const QString& a, const QString& b)
{
    const std::optional<FileIdentity> first = fileIdentity(a);
    const std::optional<FileIdentity> second = fileIdentity(b);
    return first && second && first->device == second->device && first->inode == second->inode;
}

// Beside the file, hidden, so fontconfig does not list it while it waits to go; a name
// too long for the prefix waits in a hidden folder beside it.
QString setAsideName(const QString& file)
{
    const QFileInfo info(file);
    if (NativeName::encode(kSetAsidePrefix + info.fileName()).size() <= kNameMax)
        return info.absolutePath() + "/" + kSetAsidePrefix + info.fileName();
    QDir(info.absolutePath()).mkdir(kSetAsideFolder);
    return info.absolutePath() + "/" + kSetAsideFolder + "/" + info.fileName();
}

// The file a set-aside file stood for.
QString originalOf(const QString& aside)
{
    const QFileInfo info(aside);
    const QString folder = info.absolutePath();
    if (QFileInfo(folder).fileName() == kSetAsideFolder)
        return QFileInfo(folder).absolutePath() + "/" + info.fileName();
    return folder + "/" + info.fileName().mid(kSetAsidePrefix.size());
}

// The new bytes of a collection that keeps its other faces wait here, hidden too.
QString rewrittenName(const QString& file)
{
    return setAsideName(file) + ".new";
}

// Puts back what an uninstall set aside, in reverse order.
void putBack(Shell& shell, const QStringList& files, qsizetype count)
{
    for (qsizetype i = count - 1; i >= 0; --i)
        renameFontFile(shell, setAsideName(files[i]), files[i]);
}

QString visibleList(const QStringList& names)
{
    QStringList shown;
    for (const QString& name : names)
        shown << visibleText(name);
    return shown.join("\n");
}
}

QString FontCommands::UninstallRefusal(const QString& family, const QList<FaceDetails>& faces) const
{
    const QString shown = visibleText(family);
    if (faces.isEmpty())
        return tr("\"%1\" has no font file on this computer, so it cannot be uninstalled.").arg(shown);
    const QString& fontsDir = session.places.FontsDir;
    for (const FaceDetails& face : faces) {
        if (liesIn(face.file, fontsDir))
            continue;
        const QString file = visibleText(face.file);
        if (namedIn(face.file, fontsDir))
            return tr("\"%1\" lies in a folder linked into your fonts folder from elsewhere (%2): only fonts kept in "
                      "your fonts folder itself can be uninstalled.")
                .arg(shown, file);
        if (namedIn(face.file, platform.folders->homeFolder()))
            return tr("\"%1\" is one of your own fonts, but outside your fonts folder %2 (%3): only fonts in that "
                      "folder can be uninstalled.")
                .arg(shown, visibleText(fontsDir), file);
        return tr("\"%1\" is a system font (%2): only fonts in your fonts folder can be uninstalled.").arg(shown, file);
    }
    return {};
}

// Each file of the family either goes whole or, when it is a collection that holds
// other fonts' faces too, is written again without the family's faces.
FontCommands::UninstallPlan FontCommands::planUninstall(const QList<FaceDetails>& faces) const
{
    UninstallPlan plan;
    QList<QString> files;
    QHash<QString, QSet<int>> leaving;
    for (const FaceDetails& face : faces) {
        if (!files.contains(face.file))
            files << face.file;
        leaving[face.file].insert(face.index & 0xFFFF);
    }
    for (const QString& file : files) {
        plan.identities.insert(file, fileIdentity(file));
        const QList<PreviewEntry> entries = ReadPreviewFontFile(file, QFileInfo(file).fileName(), kTrueTypeRecordSizes);
        QStringList staying;
        QStringList leavingNames;
        for (const PreviewEntry& entry : entries) {
            if (leaving[file].contains(entry.Data.FaceIndex))
                leavingNames << entry.FullName;
            else if (!staying.contains(entry.Data.FamilyName, Qt::CaseInsensitive))
                staying << entry.Data.FamilyName;
        }
        FileByteSource source(file);
        const qsizetype faceCount = source.isOpen() ? ReadFaceOffsets(source).size() : 0;
        std::optional<QByteArray> kept;
        if (faceCount > leaving[file].size() && QFileInfo(file).size() <= kMaxCollectionSize)
            if (const std::optional<QByteArray> bytes = FileContents::readRegularFile(file))
                kept = collectionWithoutFaces(*bytes, leaving[file]);
        if (kept) {
            plan.rewritten.append({file, *kept, leavingNames, staying});
        } else {
            plan.deleted << file;
            for (const QString& other : staying)
                if (!plan.goingAlong.contains(other, Qt::CaseInsensitive))
                    plan.goingAlong << other;
        }
    }
    // A whole file takes every value registered with it; a collection only those of the
    // faces that leave it.
    for (const RegistryValue& value : FontRegistrations::all(*platform.registry, session.places.FontsRegistryKey)) {
        if (value.data.isEmpty())
            continue;
        const QString path = QDir(session.places.FontsDir).filePath(value.data);
        const bool ofDeleted = std::any_of(plan.deleted.cbegin(), plan.deleted.cend(),
                                           [&](const QString& file) { return sameFile(path, file); });
        const bool ofLeavingFace =
            std::any_of(plan.rewritten.cbegin(), plan.rewritten.cend(), [&](const RewrittenCollection& c) {
                return sameFile(path, c.file) &&
                       std::any_of(c.leavingFaces.cbegin(), c.leavingFaces.cend(),
                                   [&](const QString& fullName) { return value.name.startsWith(fullName + " ("); });
            });
        if (ofDeleted || ofLeavingFace)
            plan.valueNames << value.name;
    }
    return plan;
}

QString FontCommands::uninstallQuestion(const QString& family, const UninstallPlan& plan) const
{
    QString question = tr("Uninstall the font \"%1\"?").arg(visibleText(family));
    if (!plan.deleted.isEmpty())
        question += " " + tr("These files will be deleted from your fonts folder:\n%1").arg(visibleList(plan.deleted));
    if (!plan.goingAlong.isEmpty())
        question += "\n\n" + tr("These fonts are in the same files and are uninstalled with them:\n%1")
                                 .arg(visibleList(plan.goingAlong));
    for (const RewrittenCollection& collection : plan.rewritten)
        question += "\n\n" + tr("%1 keeps its other fonts, which stay installed:\n%2")
                                 .arg(visibleText(collection.file), visibleList(collection.stayingFamilies));
    return question;
}

void FontCommands::Uninstall1Click()
{
    if (uninstalling)
        return;
    const QString family = session.selection.CurrentFontName;
    const QList<FaceDetails> faces = platform.fonts->installedFaceDetails(family);
    if (const QString refusal = UninstallRefusal(family, faces); !refusal.isEmpty()) {
        platform.dialogs->messageDlg(refusal, MsgType::Warning, MsgButtons::Ok);
        return;
    }
    const UninstallPlan plan = planUninstall(faces);
    if (platform.dialogs->messageDlg(uninstallQuestion(family, plan), MsgType::Confirmation,
                                     MsgButtons::YesNoDefaultNo) != MsgResult::Yes)
        return;
    // While the question was open, something else may have been put in a file's place.
    for (auto it = plan.identities.cbegin(); it != plan.identities.cend(); ++it) {
        if (fileIdentity(it.key()) != it.value()) {
            platform.dialogs->messageDlg(
                tr("Unable to uninstall font %1: %2 changed while you were asked, so nothing was uninstalled.")
                    .arg(visibleText(family), visibleText(it.key())),
                MsgType::Warning, MsgButtons::Ok);
            return;
        }
    }
    uninstalling = true;
    UpdateFontCommands();
    platform.pump->beginBusyCursor();
    // The preview's fonts may be these files; they are withdrawn before the files go.
    emit session.selection.aboutToRemoveFontFiles();
    const QString failure = UninstallFontFiles(plan);
    if (failure.isEmpty()) {
        platform.fonts->refresh();
        emit session.selection.fontsChanged();
    }
    platform.pump->endBusyCursor();
    uninstalling = false;
    UpdateFontCommands();
    if (failure.isEmpty())
        platform.dialogs->messageDlg(tr("The font \"%1\" is uninstalled").arg(visibleText(family)),
                                     MsgType::Information, MsgButtons::Ok);
    else
        platform.dialogs->messageDlg(tr("Unable to uninstall font %1: %2").arg(visibleText(family), failure),
                                     MsgType::Warning, MsgButtons::Ok);
}

// Every step can be undone until the registry is written: the files to go are first set
// aside under hidden names and the collections' new bytes written beside them; the
// registry values go in one write, which decides; only then are the collections
// replaced, the additions withdrawn and the set-aside files deleted. A run stopped
// before the registry write is undone, one stopped after it finished, at the next start
// (finishInterruptedUninstalls). Empty when done; otherwise why not, with nothing
// changed.
QString FontCommands::UninstallFontFiles(const UninstallPlan& plan)
{
    const QStringList& files = plan.deleted;
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (!renameFontFile(*platform.shell, files[i], setAsideName(files[i]))) {
            putBack(*platform.shell, files, i);
            return tr("%1 could not be moved.").arg(visibleText(files[i]));
        }
    }
    const auto dropRewritten = [&] {
        for (const RewrittenCollection& collection : plan.rewritten)
            deleteFontFile(*platform.shell, rewrittenName(collection.file));
    };
    for (const RewrittenCollection& collection : plan.rewritten) {
        QString cause;
        if (!AtomicFile::replaceContents(rewrittenName(collection.file), collection.keptBytes, &cause)) {
            dropRewritten();
            putBack(*platform.shell, files, files.size());
            return tr("%1 could not be written again without its faces: %2").arg(visibleText(collection.file), cause);
        }
    }
    if (!plan.valueNames.isEmpty() &&
        !FontRegistrations::remove(*platform.registry, session.places.FontsRegistryKey, plan.valueNames)) {
        dropRewritten();
        putBack(*platform.shell, files, files.size());
        return tr("the fonts registry could not be written.");
    }
    QStringList leftOver;
    QStringList readded;
    for (const RewrittenCollection& collection : plan.rewritten) {
        // The copy replaces the file in one rename; a process that maps the old file keeps it.
        if (!copyFontFile(*platform.shell, rewrittenName(collection.file), collection.file, CopyCheck()))
            leftOver << collection.file;
        deleteFontFile(*platform.shell, rewrittenName(collection.file));
    }
    QStringList touched = files;
    for (const RewrittenCollection& collection : plan.rewritten)
        touched << collection.file;
    for (const QString& file : touched) {
        const bool wasAdded = platform.fonts->additionCount(file) > 0;
        while (platform.fonts->additionCount(file) > 0)
            platform.fonts->removeFontResource(file);
        if (wasAdded && !files.contains(file))
            readded << file;
    }
    for (const QString& file : readded)
        platform.fonts->addFontResource(file);
    platform.fonts->broadcastFontChange();
    for (const QString& file : files)
        if (!deleteFontFile(*platform.shell, setAsideName(file)))
            leftOver << setAsideName(file);
    // Unregistered, the font is gone for every program that reads the registry; only
    // the bytes stay, and the user is told where.
    if (!leftOver.isEmpty())
        platform.dialogs->messageDlg(
            tr("These files could not be deleted or written again: %1").arg(visibleList(leftOver).replace("\n", ", ")),
            MsgType::Warning, MsgButtons::Ok);
    return {};
}

// A set-aside file whose original is still registered (and not there again) goes back:
// that uninstall never reached the registry. Any other is what an uninstall that did
// reach it, or a collection's unused new bytes, left behind: it is deleted.
void FontCommands::finishInterruptedUninstalls()
{
    const QString& fontsDir = session.places.FontsDir;
    if (fontsDir.isEmpty() || !QFileInfo(fontsDir).isDir())
        return;
    QStringList registered;
    for (const RegistryValue& value : FontRegistrations::all(*platform.registry, session.places.FontsRegistryKey))
        if (!value.data.isEmpty())
            registered << QDir::cleanPath(QDir(fontsDir).filePath(value.data));
    bool restored = false;
    QStringList asides;
    QDirIterator it(fontsDir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName().startsWith(kSetAsidePrefix) || QFileInfo(it.path()).fileName() == kSetAsideFolder)
            asides << path;
    }
    for (const QString& aside : asides) {
        const QString original = originalOf(aside);
        if (registered.contains(QDir::cleanPath(original)) && !fileIdentity(original))
            restored = renameFontFile(*platform.shell, aside, original) || restored;
        else
            deleteFontFile(*platform.shell, aside);
    }
    if (restored) {
        platform.fonts->refresh();
        emit session.selection.fontsChanged();
    }
}
