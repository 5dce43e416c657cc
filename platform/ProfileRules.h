// The profile functions' rules for names and values, shared by the real file and the test fake.
#pragma once
#include <QString>
#include <QStringView>

// How the system's profile functions compare names and hand back values; shared by the
// file-backed profile and the test fake so both answer alike.
namespace ProfileRules {
// A value is read into a buffer of 1024 bytes.
constexpr qsizetype kMaxValueLength = 1023;

QStringView trimBlanks(QStringView text);
// Section and key names: blanks around them and letter case do not count.
bool sameName(QStringView a, QStringView b);
// The text after the first "=": trimmed, a pair of enclosing quotes removed, cut to length.
QString valueAsRead(QStringView textAfterEquals);
// A name or value that would change the file's line structure cannot be written: line
// breaks anywhere, "=" in a key, a key that looks like a section header, "]" in a section.
bool canWrite(const QString& section, const QString& key, const QString& value);
}
