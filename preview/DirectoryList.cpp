#include "preview/DirectoryList.h"
#include <QDir>
#include <QFileInfo>
#include <QStyle>

namespace {
constexpr int kPathRole = Qt::UserRole + 1;

QString cleanAbsolute(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

bool isInside(const QString& path, const QString& root)
{
    return root == "/" || path == root || path.startsWith(root + "/");
}
}

DirectoryList::DirectoryList(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemActivated, this, &DirectoryList::openEntry);
}

void DirectoryList::setDirectory(const QString& path)
{
    const QString clean = cleanAbsolute(path);
    if (!isInside(clean, root))
        root = QStringLiteral("/");
    if (clean == folder)
        return;
    folder = clean;
    fill();
    emit directoryChanged();
}

void DirectoryList::setDrive(const QString& driveRoot)
{
    root = cleanAbsolute(driveRoot);
    setDirectory(root);
}

void DirectoryList::openEntry(QListWidgetItem* item)
{
    setDirectory(item->data(kPathRole).toString());
}

void DirectoryList::fill()
{
    clear();
    QStringList chain;
    for (QDir d(folder);;) {
        chain.prepend(d.absolutePath());
        if (d.isRoot() || d.absolutePath() == root || !d.cdUp())
            break;
    }
    int depth = 0;
    for (const QString& ancestor : chain) {
        const QString name = depth == 0 ? ancestor : QFileInfo(ancestor).fileName();
        auto* item = new QListWidgetItem(QString(depth * 2, ' ') + name, this);
        item->setData(kPathRole, ancestor);
        item->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
        ++depth;
    }
    setCurrentRow(count() - 1);
    const QFileInfoList subfolders =
        QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& sub : subfolders) {
        auto* item = new QListWidgetItem(QString(depth * 2, ' ') + sub.fileName(), this);
        item->setData(kPathRole, sub.absoluteFilePath());
        item->setIcon(style()->standardIcon(QStyle::SP_DirClosedIcon));
    }
}
