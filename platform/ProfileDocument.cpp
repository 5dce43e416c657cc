// Splits a profile file into lines, finds sections and keys, and changes one value in place.
#include "platform/ProfileDocument.h"
#include "platform/Charset.h"
#include "platform/ProfileRules.h"
#include <QByteArrayView>

namespace {
const QByteArray kUtf8Bom("\xEF\xBB\xBF");
const QByteArray kCrLf("\r\n");

// The first "]" ends the name and what follows it is ignored: in "[Main] x" it stands at 5, so
// four characters from 1 give "Main". "[]" is a header with an empty name. The result is a view
// into the text passed in and must not outlive it.
std::optional<QStringView> sectionName(QStringView text)
{
    const QStringView line = ProfileRules::trimBlanks(text);
    const qsizetype close = line.indexOf(u']');
    if (!line.startsWith(u'[') || close < 0)
        return std::nullopt;
    return line.mid(1, close - 1);
}

// Only lines that are not section headers and hold an "=" are key lines.
std::optional<QStringView> keyName(QStringView text)
{
    // Only the first "=" divides the line, so "a=b=c" has the key "a" and the value "b=c".
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0 || sectionName(text))
        return std::nullopt;
    return ProfileRules::trimBlanks(text.left(equals));
}

// The index must be that of a CR or LF. CR LF counts as one line end; a CR or LF alone is kept as
// the single byte it is.
QByteArray endingAt(const QByteArray& bytes, qsizetype index)
{
    if (bytes.at(index) == '\r' && index + 1 < bytes.size() && bytes.at(index + 1) == '\n')
        return kCrLf;
    return bytes.mid(index, 1);
}

qsizetype nextLineBreak(const QByteArray& bytes, qsizetype from)
{
    for (qsizetype i = from; i < bytes.size(); ++i)
        if (bytes.at(i) == '\r' || bytes.at(i) == '\n')
            return i;
    return -1;
}
}

ProfileDocument ProfileDocument::fromBytes(const QByteArray& bytes)
{
    // Decided once for the whole file before it is split: a single invalid byte sends every line
    // through Charset.
    const bool utf8 = QByteArrayView(bytes).isValidUtf8();
    ProfileDocument document;
    qsizetype start = 0;
    // For "a\r\nb" the first line ends at 1, its two-byte ending moves the start to 3, and "b"
    // follows with an empty ending. A file that ends in a line break gets no extra empty line, and
    // an empty file has no lines.
    while (start < bytes.size()) {
        const qsizetype lineBreak = nextLineBreak(bytes, start);
        const qsizetype end = lineBreak < 0 ? bytes.size() : lineBreak;
        Line line;
        line.ending = lineBreak < 0 ? QByteArray() : endingAt(bytes, lineBreak);
        const QByteArray raw = bytes.mid(start, end - start);
        if (utf8) {
            line.content = raw;
            // The BOM stays in the content, so toBytes writes it back, but is left out of the
            // text, so that a header on the first line is still seen to start with "[".
            const bool bom = start == 0 && raw.startsWith(kUtf8Bom);
            line.text = QString::fromUtf8(bom ? raw.mid(kUtf8Bom.size()) : raw);
        } else {
            line.text = Charset::fromBytes(raw);
            line.content = line.text.toUtf8();
        }
        document.lines.append(line);
        start = end + line.ending.size();
    }
    return document;
}

// One pass that ends at the next header after the matching one, so a later section of the same
// name is never looked at. Lines before the match are skipped, which means a key is found only
// together with its header. Fields left at -1 were not found.
ProfileDocument::Place ProfileDocument::find(QStringView section, QStringView key) const
{
    Place place;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView text = lines[i].text;
        if (const auto name = sectionName(text)) {
            if (place.header >= 0)
                break;
            if (ProfileRules::sameName(*name, section))
                place.header = i;
            continue;
        }
        if (place.header < 0)
            continue;
        if (const auto name = keyName(text)) {
            // Kept for every key line, matching or not, since setValue adds a new key right after
            // the last one.
            place.lastKey = i;
            if (place.key < 0 && ProfileRules::sameName(*name, key))
                place.key = i;
        }
    }
    return place;
}

std::optional<QString> ProfileDocument::value(QStringView section, QStringView key) const
{
    const Place place = find(section, key);
    if (place.key < 0)
        return std::nullopt;
    const QString& text = lines[place.key].text;
    // The "=" is there, because find accepted this line as a key line by that same first "=".
    return ProfileRules::valueAsRead(QStringView(text).mid(text.indexOf(u'=') + 1));
}

void ProfileDocument::setValue(const QString& section, const QString& key, const QString& value)
{
    const Place place = find(section, key);
    if (place.key >= 0) {
        // Keep the file's spelling of the key; only the value changes.
        const QString name = keyName(lines[place.key].text)->toString();
        // The line is rebuilt, not patched: "Size = 3" set to 4 becomes "Size=4" and ends with CR
        // LF, whatever it ended with before.
        lines[place.key] = newLine(name + u'=' + value);
        return;
    }
    const QString line = ProfileRules::trimBlanks(key).toString() + u'=' + value;
    if (place.header >= 0) {
        // With the header at 4 and the last key at 7 the line goes in at 8, ahead of blank lines
        // or comments that close the section. A section without keys has lastKey -1, so the line
        // goes to 5, right under the header.
        insertLine(std::max(place.header, place.lastKey) + 1, line);
        return;
    }
    // The size is asked again for the second insert, so the key lands below the header just
    // appended.
    insertLine(lines.size(), u'[' + ProfileRules::trimBlanks(section).toString() + u']');
    insertLine(lines.size(), line);
}

void ProfileDocument::insertLine(qsizetype index, const QString& text)
{
    // A last line without a line end gets one before anything follows it.
    if (index > 0 && lines[index - 1].ending.isEmpty())
        lines[index - 1].ending = kCrLf;
    lines.insert(index, newLine(text));
}

ProfileDocument::Line ProfileDocument::newLine(const QString& text)
{
    return Line{text.toUtf8(), kCrLf, text};
}

QByteArray ProfileDocument::toBytes() const
{
    QByteArray bytes;
    for (const Line& line : lines)
        bytes += line.content + line.ending;
    return bytes;
}
