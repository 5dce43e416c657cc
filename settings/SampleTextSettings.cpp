// The sample texts' keys of the settings file: their defaults, one reading of them all, and writes in one replace.
#include "settings/SampleTextSettings.h"
#include "platform/PlatformError.h"

namespace {
// Moves the sample texts between memory and one section of the settings file. The order of
// SettingsKeys::keys() holds it together: box i belongs to key i, and the heading font sits at
// kHeadingFontIndex, after the last box. The public writers build lists of name and value pairs
// that all end in the private write, which turns a failed replace into an exception.
const QString kSection = QStringLiteral("Glyphara");
}

SampleTextSettings::SampleTextSettings(ProfileFile& profile_, const QString& path_) : profile(profile_), path(path_) {}

StoredTexts SampleTextSettings::defaults()
{
    const auto& keys = SettingsKeys::keys();
    StoredTexts texts;
    for (size_t i = 0; i < texts.boxes.size(); ++i)
        texts.boxes[i] = keys[i].defaultValue;
    texts.headingFont = keys[SettingsKeys::kHeadingFontIndex].defaultValue;
    return texts;
}

StoredTexts SampleTextSettings::read() const
{
    QStringList names;
    for (const SettingsKeys::Key& key : SettingsKeys::keys())
        names << key.name;
    // The indexes below count on one value for each name, in the order asked.
    const QStringList values = profile.readStrings(path, kSection, names, QString());
    StoredTexts texts;
    for (size_t i = 0; i < texts.boxes.size(); ++i)
        texts.boxes[i] = values[qsizetype(i)];
    texts.headingFont = values[qsizetype(SettingsKeys::kHeadingFontIndex)];
    return texts;
}

void SampleTextSettings::writeDefaults() const
{
    QList<ProfileValue> values;
    for (const SettingsKeys::Key& key : SettingsKeys::keys())
        values.append(ProfileValue{key.name, key.defaultValue});
    write(values);
}

void SampleTextSettings::writeBoxes(const BoxValues& boxes) const
{
    const auto& keys = SettingsKeys::keys();
    QList<ProfileValue> values;
    // There are 14 boxes, so the loop ends at index 13 and the key at 14, HeadingFont, stays out
    // of the list.
    for (size_t i = 0; i < boxes.size(); ++i)
        values.append(ProfileValue{keys[i].name, boxes[i]});
    write(values);
}

void SampleTextSettings::writeHeadingFont(const QString& face) const
{
    write({ProfileValue{SettingsKeys::kHeadingFont, face}});
}

void SampleTextSettings::write(const QList<ProfileValue>& values) const
{
    QString cause;
    // A reason from the system follows after a blank line; without one the message ends at the
    // path.
    if (!profile.writeStrings(path, kSection, values, &cause))
        throw PlatformError(tr("Unable to write to %1").arg(path) + (cause.isEmpty() ? QString() : "\n\n" + cause));
}
