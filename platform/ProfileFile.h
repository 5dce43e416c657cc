#pragma once
#include <QString>

// Profile (INI) files with the system's reading and writing rules.
class ProfileFile {
public:
    virtual ~ProfileFile() = default;
    virtual QString readString(const QString& path, const QString& section, const QString& key,
                               const QString& defaultValue) = 0;
    // False when the file could not be written; the file is then unchanged. Values and
    // names that would break the file's lines (line breaks, "=" in a key) are refused so.
    virtual bool writeString(const QString& path, const QString& section, const QString& key, const QString& value) = 0;
    virtual bool fileExists(const QString& path) = 0;
};
