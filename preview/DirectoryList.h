#pragma once
#include <QListWidget>

// The folder list of one drive: the folder's ancestors from the root, then its
// subfolders; opening an entry (double-click or Enter) changes the folder.
class DirectoryList : public QListWidget {
    Q_OBJECT
public:
    explicit DirectoryList(QWidget* parent = nullptr);
    QString directory() const { return folder; }
    // Lists the folder synchronously and reports a change when it differs.
    void setDirectory(const QString& path);

signals:
    void directoryChanged();

private:
    void openEntry(QListWidgetItem* item);
    void fill();
    QString folder;
};
