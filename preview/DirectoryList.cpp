// Fills the folder tree with the folder's ancestors and subfolders, their names' bytes kept.
#include "preview/DirectoryList.h"
#include "platform/NativeName.h"
#include "preview/FolderEntries.h"
#include <QDir>
#include <QFileInfo>
#include <QIcon>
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

QString parentOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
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
    // The ancestors come from the path itself: a name that is not UTF-8 cannot be handed
    // to QDir.
    QStringList chain;
    for (QString d = folder;; d = parentOf(d)) {
        chain.prepend(d);
        if (d == "/" || d == root)
            break;
    }
    // Asked for once a fill: the style looks each icon up in the desktop's icon theme.
    const QIcon openFolder = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedFolder = style()->standardIcon(QStyle::SP_DirClosedIcon);
    QTreeWidgetItem* parent = nullptr;
    for (const QString& ancestor : chain) {
        const QString name = parent ? QFileInfo(ancestor).fileName() : ancestor;
        const QStringList shown{NativeName::display(name)};
        auto* item = parent ? new QTreeWidgetItem(parent, shown) : new QTreeWidgetItem(this, shown);
        item->setData(0, kPathRole, ancestor);
        item->setIcon(0, openFolder);
        parent = item;
    }
    for (const QString& sub : reader.entriesOf(folder).subfolders) {
        auto* item = new QTreeWidgetItem(parent, {NativeName::display(sub)});
        item->setData(0, kPathRole, folder == "/" ? "/" + sub : folder + "/" + sub);
        item->setIcon(0, closedFolder);
    }
    // The desktop's accessibility bridge does not pass a tree entry's depth on; the
    // entry says it itself.
    for (QTreeWidgetItem* entry : entries()) {
        int level = 1;
        for (const QTreeWidgetItem* up = entry->parent(); up; up = up->parent())
            ++level;
        entry->setData(0, Qt::AccessibleDescriptionRole, tr("Level %1").arg(level));
    }
    expandAll();
    setCurrentItem(parent);
}
