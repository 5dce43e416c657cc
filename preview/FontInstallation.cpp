// Install: copies each chosen font into the fonts folder, checked, registers it and adds it for this run.
#include "fontfiles/FileByteSource.h"
#include "fontfiles/FontFileOperations.h"
#include "fontfiles/TrueTypeNames.h"
#include "platform/FontRegistrations.h"
#include "preview/Instmsg.h"
#include "preview/PreviewInstallPage.h"
#include "preview/PreviewItem.h"
#include "session/Session.h"
#include "widgets/ListBox.h"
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
}

// The file may have changed since it was previewed: the copy is installed only when its
// own bytes still name the entry.
CopyCheck PreviewInstallPage::installCopyCheck(const QString& Name, const QString& FileName)
{
    CopyCheck check;
    check.maxSize = kMaxFontFileSize;
    check.accepts = [Name, FileName](const QString& copy) {
        const QList<PreviewEntry> entries = ReadPreviewFontFile(copy, FileName, kTrueTypeRecordSizes);
        return std::any_of(entries.cbegin(), entries.cend(), [&](const PreviewEntry& e) { return e.FullName == Name; });
    };
    check.progress = [this] { platform.pump->processMessages(); };
    return check;
}

bool PreviewInstallPage::IsFontInstalled(const QString& Name, const TFontData& Data)
{
    return FontRegistrations::isRegistered(*platform.registry, session.places.FontsRegistryKey,
                                           InstalledValueName(Name, Data));
}

QString PreviewInstallPage::InstalledValueName(const QString& Name, const TFontData& Data)
{
    if (Data.FileName.endsWith(".ttf", Qt::CaseInsensitive))
        return registryValueName(Name);
    FileByteSource source(previewFilePath(Data.FileName));
    const QList<qint64> offsets = source.isOpen() ? ReadFaceOffsets(source) : QList<qint64>{};
    const bool cff = Data.FaceIndex < offsets.size() && HasCffOutlines(source, offsets[Data.FaceIndex]);
    return Name + (cff ? " (OpenType)" : " (TrueType)");
}

// Copy, register, add: a step that fails ends the font's installation; the steps done
// stay done.
bool PreviewInstallPage::InstallFontFile(const QString& Name, const TFontData& Data, InstallRun& Run)
{
    const QString& fileName = Data.FileName;
    const QString valueName = InstalledValueName(Name, Data);
    if (!Run.copied.contains(fileName)) {
        if (!copyFontFile(*platform.shell, previewFilePath(fileName), session.places.FontsDir + fileName,
                          installCopyCheck(Name, fileName)))
            return false;
        Run.copied.insert(fileName);
    }
    if (!FontRegistrations::add(*platform.registry, session.places.FontsRegistryKey, valueName, fileName))
        return false;
    // Adding a collection adds every face in it.
    if (!Run.added.contains(fileName)) {
        platform.fonts->addFontResource(session.places.FontsDir + fileName);
        platform.fonts->broadcastFontChange();
        Run.added.insert(fileName);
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
        if (IsFontInstalled(name, fontData)) {
            platform.dialogs->messageDlg(tr("The font \"%1\" is already installed").arg(name), MsgType::Information,
                                         MsgButtons::Ok);
        } else if (InstallFontFile(name, fontData, run)) {
            ++installed;
            frmInstalling->lblInstalled->setText(TfrmInstalling::tr("Installed: %1").arg(installed));
        } else {
            platform.dialogs->messageDlg(tr("Unable to install font %1").arg(name), MsgType::Warning, MsgButtons::Ok);
        }
        if (InstallCancelled)
            break;
    }
    // Other programs see the copies at once; this one once fontconfig reads the folder again.
    if (installed > 0)
        platform.fonts->refresh();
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
