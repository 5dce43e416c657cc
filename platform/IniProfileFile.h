// The profile service on real files, each write an atomic replace.
#pragma once
#include "platform/ProfileFile.h"
#include <QCoreApplication>
#include <chrono>

// Profile files on disk. Every call opens the file by its path and closes it again;
// a write replaces the whole file atomically. Each write reads the file and replaces it
// under a lock shared by every process ("<file>.lock" beside it), so that two copies
// saving at once lose nothing; a write that cannot have the lock within the timeout
// fails.
class IniProfileFile : public ProfileFile {
    Q_DECLARE_TR_FUNCTIONS(IniProfileFile)
public:
    static constexpr std::chrono::milliseconds kLockTimeout{5000};
    explicit IniProfileFile(std::chrono::milliseconds timeout = kLockTimeout);

    QString readString(const QString& path, const QString& section, const QString& key,
                       const QString& defaultValue) override;
    QStringList readStrings(const QString& path, const QString& section, const QStringList& keys,
                            const QString& defaultValue) override;
    bool writeString(const QString& path, const QString& section, const QString& key, const QString& value) override;
    bool writeStrings(const QString& path, const QString& section, const QList<ProfileValue>& values,
                      QString* cause) override;
    bool fileExists(const QString& path) override;
    // The temporary files are the atomic writer's: the file's name, "." and six letters
    // or digits.
    void removeLeftovers(const QString& path) override;

private:
    std::chrono::milliseconds lockTimeout;
};
