// The Preview/Install page's folder list, a tree of the current folder's ancestors and subfolders.
#pragma once
#include "preview/FolderEntries.h"
#include <QTreeWidget>

// The folder list of one drive: the folder's ancestors from the drive's root, each
// inside the one before, then its subfolders inside it; opening an entry (double-click
// or Enter) changes the folder. Being a tree, it tells a screen reader each entry's level.
class DirectoryList : public QTreeWidget {
    Q_OBJECT
public:
    explicit DirectoryList(QWidget* parent = nullptr);
    QString directory() const { return folder; }
    QString drive() const { return root; }
    // Lists the folder synchronously and reports a change when it differs. A folder
    // outside the drive is shown in the tree from "/".
    void setDirectory(const QString& path);
    // Shows the root folder of the drive.
    void setDrive(const QString& driveRoot);
    // The entries from the top, each with its level (0 for the drive's root).
    QList<QTreeWidgetItem*> entries() const;
    // The folder's font files, from the reading its subfolders came from while the folder
    // has not changed since.
    QStringList fontFiles() { return reader.entriesOf(folder).fontFiles; }

signals:
    void directoryChanged();

protected:
    // Nothing folds away, so no entry gets a fold mark; the indentation alone shows the
    // nesting, and no theme can draw the marks dark on a dark list.
    void drawBranches(QPainter*, const QRect&, const QModelIndex&) const override {}

private:
    void openEntry(QTreeWidgetItem* item);
    void fill();
    QString folder;
    QString root = QStringLiteral("/");
    FolderEntriesReader reader;
};
