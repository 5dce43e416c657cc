// The groups as a tree of copies; switching the others off goes through the Disable command's rules.
#include "catalogue/DuplicatesDialog.h"
#include "catalogue/FontSwitchCommands.h"
#include "catalogue/SwitchedOffRules.h"
#include "session/Session.h"
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Shows groups of duplicate faces as a two-level tree and acts on whichever row is current. fill()
// rebuilds shownGroups, shownCopies and the tree in one go; each row carries its group and copy
// numbers as item data, and the button handlers use them as indexes into those two vectors, so
// tree and vectors must change together. Both commands end in fill() once they have succeeded,
// because the faces or the rules are then different. The constructor only builds the widgets: the
// tree has no rows until fill() is called.
constexpr int kGroupRole = Qt::UserRole;
// The row within the group's copies, or -1 on the group's own row. Both roles are stored in column
// 0, where currentGroup() and currentCopy() read them.
constexpr int kCopyRole = Qt::UserRole + 1;

// Inside the folder or one of its subfolders, links resolved.
bool liesIn(const QString& file, const QString& folder)
{
    // canonicalFilePath() gives an empty string for a path that does not exist, hence the
    // isEmpty() tests below: an empty root would leave "/" as the prefix, and that begins every
    // absolute Unix path.
    const QString root = QFileInfo(folder).canonicalFilePath();
    // The file's folder is resolved, not the file, so a link counts by where it lies and not by
    // where it points. The slash added to the root keeps siblings out: for /home/u/fonts,
    // /home/u/fonts/ttf matches and /home/u/fonts2 does not.
    const QString path = QFileInfo(QFileInfo(file).absolutePath()).canonicalFilePath();
    return !root.isEmpty() && !path.isEmpty() && (path == root || path.startsWith(root + "/"));
}
}

DuplicatesDialog::DuplicatesDialog(QWidget* parent, Session& session_, FontSwitchCommands& switching_)
    : QDialog(parent), session(session_), platform(session_.platform), switching(switching_)
{
    setObjectName("dlgDuplicates");
    setWindowTitle(tr("Duplicates"));
    auto* layout = new QVBoxLayout(this);
    lblDuplicates = new QLabel(this);
    lblDuplicates->setObjectName("lblDuplicates");
    lblDuplicates->setWordWrap(true);
    trvDuplicates = new QTreeWidget(this);
    trvDuplicates->setObjectName("trvDuplicates");
    trvDuplicates->setAccessibleName(tr("Duplicate fonts"));
    trvDuplicates->setHeaderLabels(
        {tr("Font and its copies"), tr("Format"), tr("Version"), tr("Size"), tr("Date"), tr("Bytes"), tr("In use")});
    trvDuplicates->setRootIsDecorated(true);
    trvDuplicates->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    lblDuplicates->setBuddy(trvDuplicates);
    cmdDisableOthers = new QPushButton(tr("Disable the &Others"), this);
    cmdDisableOthers->setObjectName("cmdDisableOthers");
    cmdDisableOthers->setToolTip(tr("Switch off every other copy of the font, keeping the chosen copy"));
    cmdMoveToTrash = new QPushButton(tr("Move to &Trash"), this);
    cmdMoveToTrash->setObjectName("cmdMoveToTrash");
    cmdMoveToTrash->setToolTip(tr("Move the chosen copy from your fonts folder to the trash"));
    cmdClose = new QPushButton(tr("Close"), this);
    cmdClose->setObjectName("cmdClose");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdDisableOthers);
    buttons->addWidget(cmdMoveToTrash);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    layout->addWidget(lblDuplicates);
    layout->addWidget(trvDuplicates);
    layout->addLayout(buttons);
    connect(cmdDisableOthers, &QPushButton::clicked, this, &DuplicatesDialog::cmdDisableOthersClick);
    connect(cmdMoveToTrash, &QPushButton::clicked, this, &DuplicatesDialog::cmdMoveToTrashClick);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(trvDuplicates, &QTreeWidget::currentItemChanged, this, &DuplicatesDialog::updateButtons);
    resize(900, 480);
}

// `group` must be the vector that `copy` belongs to, because sameBytesAs is an index into it. The
// item is returned without a parent; fill() adds it to its group's item, which then owns it.
QTreeWidgetItem* DuplicatesDialog::copyItem(const CopyDetails& copy, const std::vector<CopyDetails>& group,
                                            int groupIndex, int row)
{
    // A revision of 0x00018000 with the name "Version 1.5" reads "1.500 (Version 1.5)", and just
    // "1.500" where the file has no such name.
    const QString version = copy.versionName.isEmpty()
                                ? revisionText(copy.face.fontRevision)
                                : tr("%1 (%2)").arg(revisionText(copy.face.fontRevision), copy.versionName);
    // 0 is a real answer here, the group's first copy; only -1 means that no earlier copy has the
    // same bytes.
    const QString bytes = copy.sameBytesAs >= 0
                              ? tr("the same as %1").arg(QFileInfo(group[copy.sameBytesAs].face.file).fileName())
                              : tr("its own");
    auto* item = new QTreeWidgetItem({copy.face.file, copy.face.format, version, QLocale().formattedDataSize(copy.size),
                                      QLocale().toString(copy.modified, QLocale::ShortFormat), bytes,
                                      copy.picked ? tr("used") : QString()});
    item->setData(0, kGroupRole, groupIndex);
    item->setData(0, kCopyRole, row);
    return item;
}

void DuplicatesDialog::fill()
{
    shownGroups = findDuplicates(platform.inventory->installedFaces());
    shownCopies.clear();
    trvDuplicates->clear();
    // Settled while the first group is added: its first copy in use, or the group's own row if
    // none is picked. Later groups find it set, and it stays null when there are no groups.
    QTreeWidgetItem* first = nullptr;
    for (int g = 0; g < int(shownGroups.size()); ++g) {
        const DuplicateGroup& group = shownGroups[g];
        const InstalledFace& face = group.copies.front();
        // Matching is asked once per group, with the first copy's family and style, and the answer
        // is used for all the group's copies.
        shownCopies.push_back(describeCopies(group, platform.inventory->pickedFace(face.family, face.style)));
        auto* groupItem = new QTreeWidgetItem({tr("%1: %2 copies").arg(group.name).arg(group.copies.size())});
        groupItem->setData(0, kGroupRole, g);
        groupItem->setData(0, kCopyRole, -1);
        trvDuplicates->addTopLevelItem(groupItem);
        // Rows are added in the order of shownCopies, so the row number stored in the item finds
        // the same copy again.
        for (int row = 0; row < int(shownCopies.back().size()); ++row) {
            QTreeWidgetItem* item = copyItem(shownCopies.back()[row], shownCopies.back(), g, row);
            groupItem->addChild(item);
            if (!first && shownCopies.back()[row].picked)
                first = item;
        }
        groupItem->setExpanded(true);
        if (!first)
            first = groupItem;
    }
    lblDuplicates->setText(shownGroups.empty()
                               ? tr("No font is installed more than once.")
                               : tr("Fonts installed more than once: %1. \"used\" marks the copy programs get "
                                    "when they ask for the font by its name.")
                                     .arg(shownGroups.size()));
    trvDuplicates->setCurrentItem(first);
    // Called outright too, since currentItemChanged is not sent when the current item stays the
    // same: a first fill() without duplicates goes from no item to no item, and the buttons would
    // stay on.
    updateButtons();
}

int DuplicatesDialog::currentGroup() const
{
    const QTreeWidgetItem* item = trvDuplicates->currentItem();
    return item ? item->data(0, kGroupRole).toInt() : -1;
}

// -1 stands both for a group's row and for no row at all; currentGroup() tells the two apart.
int DuplicatesDialog::currentCopy() const
{
    const QTreeWidgetItem* item = trvDuplicates->currentItem();
    return item ? item->data(0, kCopyRole).toInt() : -1;
}

void DuplicatesDialog::updateButtons()
{
    // A group's row is enough here, as the copy in use is then the one kept; the trash needs one
    // definite copy.
    cmdDisableOthers->setEnabled(currentGroup() >= 0);
    cmdMoveToTrash->setEnabled(currentCopy() >= 0);
}

void DuplicatesDialog::cmdDisableOthersClick()
{
    const int group = currentGroup();
    if (group < 0)
        return;
    // A reference into shownCopies, which fill() clears, so nothing may read it after the fill()
    // at the end.
    const std::vector<CopyDetails>& copies = shownCopies[group];
    int kept = currentCopy();
    if (kept < 0) {
        // On a group's row the copy in use is kept. If matching picked none of the copies, there
        // is no default to go by and the user has to choose one.
        const auto picked =
            std::find_if(copies.cbegin(), copies.cend(), [](const CopyDetails& copy) { return copy.picked; });
        if (picked == copies.cend()) {
            platform.dialogs->messageDlg(tr("Choose the copy of %1 to keep.").arg(shownGroups[group].name),
                                         MsgType::Information, MsgButtons::Ok);
            return;
        }
        kept = int(picked - copies.cbegin());
    }
    QList<SwitchedOffFont> others;
    // Faces in the kept copy's own file stay on, even under another index. With a.ttc face 0 kept,
    // a.ttc face 1 is passed over and b.ttf is added.
    for (int row = 0; row < int(copies.size()); ++row)
        if (row != kept && copies[row].face.file != copies[kept].face.file)
            others.append({copies[row].face.file, copies[row].face.index});
    // The present rules are extended with the others and handed over as a whole; the list is built
    // again only if they were applied.
    if (switching.applyRules(
            withFacesSwitchedOff(platform.switches->switchedOff(), others,
                                 [this](const QString& file) { return platform.switches->listedFaces(file); }),
            tr("Unable to disable the other copies: %1. Nothing was changed.")))
        fill();
}

void DuplicatesDialog::cmdMoveToTrashClick()
{
    const int group = currentGroup();
    const int row = currentCopy();
    if (group < 0 || row < 0)
        return;
    // A copy of the path, not a reference, because it is taken from shownCopies, which fill()
    // replaces.
    const QString file = shownCopies[group][row].face.file;
    if (!liesIn(file, session.places.FontsDir)) {
        platform.dialogs->messageDlg(tr("%1 is not in your fonts folder (%2): only the copies installed there can be "
                                        "moved to the trash. Disable the others instead.")
                                         .arg(file, QDir::toNativeSeparators(session.places.FontsDir)),
                                     MsgType::Warning, MsgButtons::Ok);
        return;
    }
    if (platform.dialogs->messageDlg(tr("Move %1 to the trash?").arg(file), MsgType::Confirmation, MsgButtons::YesNo) !=
        MsgResult::Yes)
        return;
    // The preview may hold the file loaded; it lets go first.
    emit session.selection.aboutToRemoveFontFiles();
    if (!platform.desktop->moveToTrash(file)) {
        platform.dialogs->messageDlg(tr("Unable to move %1 to the trash.").arg(file), MsgType::Warning, MsgButtons::Ok);
        return;
    }
    // The refresh comes before the signal and fill(), so that listeners and the new list start
    // from the state after the move.
    platform.fonts->refresh();
    emit session.selection.fontsChanged();
    fill();
}
