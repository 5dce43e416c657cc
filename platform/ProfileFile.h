// The profile (INI) file service: read and write values by section and key, all at once or one by one.
#pragma once
#include <QList>
#include <QString>
#include <QStringList>

struct ProfileValue {
    QString key;
    QString value;
};

// Profile (INI) files with the system's reading and writing rules.
class ProfileFile {
public:
    virtual ~ProfileFile() = default;
    virtual QString readString(const QString& path, const QString& section, const QString& key,
                               const QString& defaultValue) = 0;
    // The values of several keys, in the keys' order. A service on files reads them from
    // one reading, so that another copy's write between two keys cannot mix two versions;
    // this fallback asks key by key.
    virtual QStringList readStrings(const QString& path, const QString& section, const QStringList& keys,
                                    const QString& defaultValue)
    {
        QStringList values;
        for (const QString& key : keys)
            values << readString(path, section, key, defaultValue);
        return values;
    }
    // False when the file could not be written; the file is then unchanged. Values and
    // names that would break the file's lines (line breaks, "=" in a key) are refused so.
    virtual bool writeString(const QString& path, const QString& section, const QString& key, const QString& value) = 0;
    // All values in one replace of the file: afterwards it holds every one of them or, on
    // failure, is as it was. False when any name or value could not be written (nothing
    // is written then); `cause`, when given, then says why, if the system told.
    virtual bool writeStrings(const QString& path, const QString& section, const QList<ProfileValue>& values,
                              QString* cause) = 0;
    virtual bool fileExists(const QString& path) = 0;
    // Removes what an earlier run left beside the file when it was stopped in the middle
    // of a write: its temporary files. Called once at start.
    virtual void removeLeftovers(const QString& path) = 0;
};
