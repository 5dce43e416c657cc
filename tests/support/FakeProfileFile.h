// Profile files in memory with the real rules, able to fail writes from a chosen one on.
#pragma once
#include "platform/ProfileFile.h"
#include "platform/ProfileRules.h"
#include <QList>
#include <QSet>
#include <QStringList>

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
        store(path, section, key, value);
        return true;
    }
    // One write for all the values: it fails, or refuses a value, as a whole.
    bool writeStrings(const QString& path, const QString& section, const QList<ProfileValue>& values, QString*) override
    {
        ++writeCount;
        if (writesAllowed >= 0 && writeCount > writesAllowed)
            return false;
        for (const ProfileValue& v : values)
            if (!ProfileRules::canWrite(section, v.key, v.value))
                return false;
        files.insert(path);
        for (const ProfileValue& v : values)
            store(path, section, v.key, v.value);
        return true;
    }
    bool fileExists(const QString& path) override { return files.contains(path); }
    void removeLeftovers(const QString& path) override { leftoverChecks << path; }
    QStringList leftoverChecks;

private:
    void store(const QString& path, const QString& section, const QString& key, const QString& value)
    {
        if (Entry* entry = find(path, section, key))
            entry->value = value;
        else
            entries.append({path, section, key, value});
    }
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
