#pragma once
#include <QListWidget>

// The folder list of one drive: the folder's ancestors from the drive's root, then its
// subfolders; opening an entry (double-click or Enter) changes the folder.
class DirectoryList : public QListWidget {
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

signals:
    void directoryChanged();

private:
    void openEntry(QListWidgetItem* item);
    void fill();
    QString folder;
    QString root = QStringLiteral("/");
};
