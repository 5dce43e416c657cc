#pragma once
#include "platform/ProfileFile.h"
#include <QMap>
#include <QStringList>

// Profile files in memory: section and key names ignore case, keys keep their order.
class FakeProfileFile : public ProfileFile {
public:
    struct Entry {
        QString key;
        QString value;
    };
    QMap<QString, QList<Entry>> files; // path -> entries of the one section used
    bool failWrites = false;
    int writes = 0;

    QString readString(const QString& path, const QString&, const QString& key, const QString& def) override
    {
        for (const Entry& e : files.value(path))
            if (QString::compare(e.key, key, Qt::CaseInsensitive) == 0)
                return e.value.left(1023).trimmed();
        return def;
    }
    bool writeString(const QString& path, const QString&, const QString& key, const QString& value) override
    {
        if (failWrites)
            return false;
        ++writes;
        QList<Entry>& entries = files[path];
        for (Entry& e : entries)
            if (QString::compare(e.key, key, Qt::CaseInsensitive) == 0) {
                e.value = value;
                return true;
            }
        entries.append({key, value});
        return true;
    }
    bool fileExists(const QString& path) override { return files.contains(path); }
    QStringList keys(const QString& path) const
    {
        QStringList list;
        for (const Entry& e : files.value(path))
            list << e.key;
        return list;
    }
};
