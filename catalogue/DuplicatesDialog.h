// The Duplicates window: faces installed more than once, each copy's details, and what to do with the extra copies.
#pragma once
#include "catalogue/DuplicateGroups.h"
#include <QDialog>

class FontSwitchCommands;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
struct Platform;
struct Session;

class DuplicatesDialog : public QDialog {
    Q_OBJECT
public:
    DuplicatesDialog(QWidget* parent, Session& session, FontSwitchCommands& switching);

    // Finds the groups again and shows them, the copy in use of the first group current.
    void fill();
    // Switches off every copy of the current group but the current copy (the copy in use
    // when a group's row is current).
    void cmdDisableOthersClick();
    // Moves the current copy to the trash, when it lies in the user's fonts folder.
    void cmdMoveToTrashClick();

    const std::vector<DuplicateGroup>& groups() const { return shownGroups; }
    const std::vector<std::vector<CopyDetails>>& copies() const { return shownCopies; }

    QLabel* lblDuplicates = nullptr;
    QTreeWidget* trvDuplicates = nullptr;
    QPushButton* cmdDisableOthers = nullptr;
    QPushButton* cmdMoveToTrash = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    int currentGroup() const;
    int currentCopy() const; // -1 on a group's row
    void updateButtons();
    QTreeWidgetItem* copyItem(const CopyDetails& copy, const std::vector<CopyDetails>& group, int group_, int row);
    Session& session;
    Platform& platform;
    FontSwitchCommands& switching;
    std::vector<DuplicateGroup> shownGroups;
    std::vector<std::vector<CopyDetails>> shownCopies;
};
