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

DirectoryList::DirectoryList(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(false);
    // The tree always shows the whole chain; nothing folds away.
    setItemsExpandable(false);
    setIndentation(fontMetrics().horizontalAdvance(QStringLiteral("  ")));
    connect(this, &QTreeWidget::itemActivated, this, &DirectoryList::openEntry);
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

void DirectoryList::openEntry(QTreeWidgetItem* item)
{
    setDirectory(item->data(0, kPathRole).toString());
}

QList<QTreeWidgetItem*> DirectoryList::entries() const
{
    QList<QTreeWidgetItem*> all;
    for (QTreeWidgetItemIterator it(const_cast<DirectoryList*>(this)); *it; ++it)
        all << *it;
    return all;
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
    QTreeWidgetItem* parent = nullptr;
    for (const QString& ancestor : chain) {
        const QString name = parent ? QFileInfo(ancestor).fileName() : ancestor;
        auto* item = parent ? new QTreeWidgetItem(parent, {name}) : new QTreeWidgetItem(this, {name});
        item->setData(0, kPathRole, ancestor);
        item->setIcon(0, style()->standardIcon(QStyle::SP_DirOpenIcon));
        parent = item;
    }
    const QFileInfoList subfolders =
        QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& sub : subfolders) {
        auto* item = new QTreeWidgetItem(parent, {sub.fileName()});
        item->setData(0, kPathRole, sub.absoluteFilePath());
        item->setIcon(0, style()->standardIcon(QStyle::SP_DirClosedIcon));
    }
    // The desktop's accessibility bridge does not pass a tree entry's depth on; the
    // entry says it itself.
    for (QTreeWidgetItem* entry : entries()) {
        int level = 1;
        for (const QTreeWidgetItem* up = entry->parent(); up; up = up->parent())
            ++level;
        entry->setData(0, Qt::AccessibleDescriptionRole, QString("Level %1").arg(level));
    }
    expandAll();
    setCurrentItem(parent);
}
