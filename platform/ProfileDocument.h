// A profile file held as its own lines, so a write changes one value and keeps every other byte.
#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// A profile file's lines in memory. Each line keeps its own bytes and line end, so
// that every line a change does not touch (comments, lines without "=", a BOM,
// duplicate sections and keys) is written back exactly as it was read. The first
// matching section and, in it, the first matching key are the ones read and written,
// as with the system's profile functions.
class ProfileDocument {
public:
    // UTF-8 when the bytes are valid UTF-8, otherwise Windows-1252, which is then
    // converted to UTF-8 as a whole so that the file never mixes the two encodings.
    static ProfileDocument fromBytes(const QByteArray& bytes);
    // Empty when the section or the key is missing.
    std::optional<QString> value(QStringView section, QStringView key) const;
    // The caller checks the names and value with ProfileRules::canWrite first.
    void setValue(const QString& section, const QString& key, const QString& value);
    // UTF-8; lines written here end with CR LF.
    QByteArray toBytes() const;

private:
    struct Line {
        QByteArray content; // as it will be written, without the line end
        QByteArray ending;  // CR LF, LF, CR, or empty on a last line without one
        QString text;       // for matching: content decoded, without a BOM
    };
    struct Place {
        qsizetype header = -1;
        qsizetype key = -1;
        qsizetype lastKey = -1;
    };

    Place find(QStringView section, QStringView key) const;
    void insertLine(qsizetype index, const QString& text);
    static Line newLine(const QString& text);

    QList<Line> lines;
};
