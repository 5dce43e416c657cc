#pragma once
#include "platform/ProfileFile.h"
#include "platform/ProfileRules.h"
#include <QList>
#include <QSet>

// Profile files in memory, read back by the same value rules as the real files (blanks
// and quotes removed, 1023 characters). Can be told to fail writes from a given one on.
class FakeProfileFile : public ProfileFile {
public:
    struct Entry {
        QString path;
        QString section;
        QString key;
        QString value; // as written
    };

    QList<Entry> entries; // in the order of their first write
    QSet<QString> files;  // paths that exist; a write creates its file
    int writeCount = 0;   // attempts, failed ones included

    // Writes after the first `successful` ones fail; 0 makes every write fail.
    void failWritesAfter(int successful) { writesAllowed = successful; }
    void removeFile(const QString& path)
    {
        files.remove(path);
        entries.removeIf([&](const Entry& e) { return e.path == path; });
    }

    QString readString(const QString& path, const QString& section, const QString& key,
                       const QString& defaultValue) override
    {
        const Entry* entry = find(path, section, key);
        return entry ? ProfileRules::valueAsRead(entry->value) : defaultValue;
    }
    bool writeString(const QString& path, const QString& section, const QString& key, const QString& value) override
    {
        ++writeCount;
        if (writesAllowed >= 0 && writeCount > writesAllowed)
            return false;
        if (!ProfileRules::canWrite(section, key, value))
            return false;
        files.insert(path);
        if (Entry* entry = find(path, section, key))
            entry->value = value;
        else
            entries.append({path, section, key, value});
        return true;
    }
    bool fileExists(const QString& path) override { return files.contains(path); }

private:
    Entry* find(const QString& path, const QString& section, const QString& key)
    {
        for (Entry& entry : entries)
            if (entry.path == path && ProfileRules::sameName(entry.section, section) &&
                ProfileRules::sameName(entry.key, key))
                return &entry;
        return nullptr;
    }

    int writesAllowed = -1;
};
