// Install: copies each chosen font into the fonts folder, checked, registers it and adds it for this run.
#include "fontfiles/FileByteSource.h"
#include "fontfiles/FontFileOperations.h"
#include "fontfiles/TrueTypeNames.h"
#include "fontfiles/VisibleText.h"
#include "platform/FontRegistrations.h"
#include "platform/FontVariations.h"
#include "preview/InstanceEntries.h"
#include "preview/Instmsg.h"
#include "preview/PreviewInstallPage.h"
#include "preview/PreviewItem.h"
#include "session/Session.h"
#include "widgets/ListBox.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

namespace {
// No font comes near this; a bigger "font" would only fill the disk.
constexpr qint64 kMaxFontFileSize = 512LL * 1024 * 1024;

QString registryValueName(const QString& name)
{
    return name + " (True Type)";
}

// Whether two files hold the same bytes, read a block at a time.
bool sameBytes(const QString& a, const QString& b)
{
    QFile first(a);
    QFile second(b);
    if (first.size() != second.size() || !first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 kBlock = 1 << 20;
    while (!first.atEnd())
        if (first.read(kBlock) != second.read(kBlock))
            return false;
    return true;
}
}

// The file may have changed since it was previewed: the copy is installed only when its
// own bytes still name the entry.
CopyCheck PreviewInstallPage::installCopyCheck(const QString& Name, const QString& FileName)
{
    CopyCheck check;
    check.maxSize = kMaxFontFileSize;
    check.accepts = [Name, FileName](const QString& copy) {
        const QList<PreviewEntry> entries =
            withNamedInstances(copy, ReadPreviewFontFile(copy, FileName, kTrueTypeRecordSizes));
        return std::any_of(entries.cbegin(), entries.cend(), [&](const PreviewEntry& e) { return e.FullName == Name; });
    };
    check.progress = [this] { platform.pump->processMessages(); };
    return check;
}

// Registered, and its registered file is still there: a file removed by hand leaves the
// font to be installed again.
bool PreviewInstallPage::IsFontInstalled(const QString& Name, const TFontData& Data)
{
    const QString file =
        FontRegistrations::fileOf(*platform.registry, session.places.FontsRegistryKey, InstalledValueName(Name, Data));
    return !file.isEmpty() && QFileInfo(QDir(session.places.FontsDir).filePath(file)).isFile();
}

QString PreviewInstallPage::installedFileName(const QString& fileName, const QString& valueName)
{
    const QList<RegistryValue> values = FontRegistrations::all(*platform.registry, session.places.FontsRegistryKey);
    const auto usedByAnother = [&](const QString& candidate) {
        return std::any_of(values.cbegin(), values.cend(), [&](const RegistryValue& value) {
            return value.data == candidate && QString::compare(value.name, valueName, Qt::CaseInsensitive) != 0;
        });
    };
    // Another face of a collection installed before shares its file.
    if (!usedByAnother(fileName) || sameBytes(previewFilePath(fileName), session.places.FontsDir + fileName))
        return fileName;
    const QFileInfo name(fileName);
    const QString suffix = name.suffix().isEmpty() ? QString() : "." + name.suffix();
    for (int n = 2;; ++n) {
        const QString candidate = name.completeBaseName() + "-" + QString::number(n) + suffix;
        if (!usedByAnother(candidate) && !QFileInfo::exists(session.places.FontsDir + candidate))
            return candidate;
    }
}

QString PreviewInstallPage::InstalledValueName(const QString& Name, const TFontData& Data)
{
    if (Data.FileName.endsWith(".ttf", Qt::CaseInsensitive))
        return registryValueName(Name);
    FileByteSource source(previewFilePath(Data.FileName));
    const QList<qint64> offsets = source.isOpen() ? ReadFaceOffsets(source) : QList<qint64>{};
    const int face = faceInFile(Data.FaceIndex);
    const bool cff = face < offsets.size() && HasCffOutlines(source, offsets[face]);
    return Name + (cff ? " (OpenType)" : " (TrueType)");
}

QString PreviewInstallPage::faceRefusal(const QString& Name, const TFontData& Data)
{
    const QString path = previewFilePath(Data.FileName);
    const QString reason = platform.fonts->faceReadRefusal(path, Data.FaceIndex);
    if (reason.isEmpty())
        return {};
    return tr("Unable to install font %1 from %2: %3").arg(visibleText(Name), visibleText(path), reason);
}

// Copy, register, add: a step that fails ends the font's installation; the steps done
// stay done.
bool PreviewInstallPage::InstallFontFile(const QString& Name, const TFontData& Data, InstallRun& Run)
{
    const QString& fileName = Data.FileName;
    const QString valueName = InstalledValueName(Name, Data);
    QString installedName = Run.copied.value(fileName);
    if (installedName.isEmpty()) {
        // Another family's installed file of the same name is never replaced.
        installedName = installedFileName(fileName, valueName);
        if (!copyFontFile(*platform.shell, previewFilePath(fileName), session.places.FontsDir + installedName,
                          installCopyCheck(Name, fileName)))
            return false;
        Run.copied.insert(fileName, installedName);
    }
    if (!FontRegistrations::add(*platform.registry, session.places.FontsRegistryKey, valueName, installedName))
        return false;
    // Adding a collection adds every face in it.
    if (!Run.added.contains(installedName)) {
        platform.fonts->addFontResource(session.places.FontsDir + installedName);
        platform.fonts->broadcastFontChange();
        Run.added.insert(installedName);
    }
    return true;
}

void PreviewInstallPage::cmdInstallClick()
{
    const int count = lstSelected->count();
    frmInstalling->lblSelected->setText(TfrmInstalling::tr("Fonts Selected: %1").arg(count));
    frmInstalling->lblInstalled->setText(TfrmInstalling::tr("Installed: %1").arg(0));
    frmInstalling->showCentred();
    InstallCancelled = false;
    int installed = 0;
    InstallRun run;
    // The selected list stays as it is while the loop walks it; leaving the page or
    // changing the folder still empties it, and the loop then stops.
    for (QPushButton* b : {cmdAdd, cmdAddAll, cmdRemove, cmdRemoveAll, cmdInstall, cmdPreviewPrint})
        b->setEnabled(false);
    for (int i = 0; i < count; ++i) {
        platform.pump->processMessages();
        if (i >= lstSelected->count())
            break;
        const QString name = lstSelected->item(i)->text().trimmed();
        const TFontData fontData = fontDataOf(lstSelected->item(i));
        const QString handledAs = fontData.FileName + u'\0' + name;
        const bool repeated = run.handled.contains(handledAs);
        run.handled.insert(handledAs);
        // A face fontconfig cannot read would be registered but never listed.
        const bool alreadyInstalled = !repeated && IsFontInstalled(name, fontData);
        const QString refusal = repeated || alreadyInstalled ? QString() : faceRefusal(name, fontData);
        if (repeated) {
            // Installed or reported a moment ago.
        } else if (alreadyInstalled) {
            platform.dialogs->messageDlg(tr("The font \"%1\" is already installed").arg(visibleText(name)),
                                         MsgType::Information, MsgButtons::Ok);
        } else if (!refusal.isEmpty()) {
            platform.dialogs->messageDlg(refusal, MsgType::Warning, MsgButtons::Ok);
        } else if (InstallFontFile(name, fontData, run)) {
            ++installed;
            frmInstalling->lblInstalled->setText(TfrmInstalling::tr("Installed: %1").arg(installed));
        } else {
            platform.dialogs->messageDlg(tr("Unable to install font %1").arg(visibleText(name)), MsgType::Warning,
                                         MsgButtons::Ok);
        }
        if (InstallCancelled)
            break;
    }
    // Other programs see the copies at once; this one once fontconfig reads the folder
    // again, and every page lists the new fonts now.
    if (installed > 0) {
        platform.fonts->refresh();
        emit session.selection.fontsChanged();
    }
    {
        const QSignalBlocker quiet(lstSelected);
        lstSelected->clear();
    }
    emit session.selection.installEnded();
    frmInstalling->hide();
    UpdatePreviewButtons();
    platform.dialogs->messageDlg((installed == 1 ? tr("Installed %1 font") : tr("Installed %1 fonts")).arg(installed),

                                 MsgType::Information, MsgButtons::Ok);
}
