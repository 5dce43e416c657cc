// SampleTextSettings, the sample texts' section of the settings file: read in one reading, written in one replace.
#pragma once
#include "platform/ProfileFile.h"
#include "settings/SettingsKeys.h"
#include <QCoreApplication>
#include <QString>
#include <array>

// The values of the keys of the Edit page's boxes, in the keys' order.
using BoxValues = std::array<QString, SettingsKeys::kHeadingFontIndex>;

struct StoredTexts {
    BoxValues boxes;
    QString headingFont;
};

// Each write puts all its keys into the file in one replace, so that the file is never
// left with some of them; one that fails throws "Unable to write to" the file, with the
// system's reason when it gave one.
class SampleTextSettings {
    Q_DECLARE_TR_FUNCTIONS(SampleTextSettings)
public:
    SampleTextSettings(ProfileFile& profile, const QString& path);
    static StoredTexts defaults();
    // A missing key reads as empty.
    StoredTexts read() const;
    void writeDefaults() const;
    // The boxes' keys alone: the heading font is stored when it is chosen.
    void writeBoxes(const BoxValues& boxes) const;
    void writeHeadingFont(const QString& face) const;

private:
    void write(const QList<ProfileValue>& values) const;
    ProfileFile& profile;
    QString path;
};
