// Writes and reads the <selectfont><rejectfont> rules with Qt's XML stream, which escapes every name.
#include "platform/RejectRules.h"
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {
// Converts between a list of switched-off fonts and fontconfig's reject rules. Writing picks one
// of two forms for each font, a plain glob or a pattern with the file and, for a single face, its
// index; reading accepts both forms and returns the same kind of list. Names pass through the XML
// classes in both directions, so escaping never shows up in the font list.
bool hasGlobWildcard(const QString& path)
{
    return path.contains('*') || path.contains('?');
}

void writePatternElement(QXmlStreamWriter& xml, const char* name, const char* type, const QString& value)
{
    xml.writeStartElement("patelt");
    xml.writeAttribute("name", name);
    xml.writeTextElement(type, value);
    xml.writeEndElement();
}

void writeRule(QXmlStreamWriter& xml, const SwitchedOffFont& font)
{
    // Tests whether an index is present, not its value, so face 0 still gets a pattern. "/f/a.ttf"
    // without an index becomes a glob; "/f/a*.ttf" becomes a pattern, because as a glob it would
    // also match "/f/ab.ttf".
    if (!font.index && !hasGlobWildcard(font.file)) {
        xml.writeTextElement("glob", font.file);
        return;
    }
    xml.writeStartElement("pattern");
    writePatternElement(xml, "file", "string", font.file);
    if (font.index)
        writePatternElement(xml, "index", "int", QString::number(*font.index));
    xml.writeEndElement();
}

// A <pattern> of ours: its file and, for a face, its index.
std::optional<SwitchedOffFont> readPattern(QXmlStreamReader& xml)
{
    SwitchedOffFont font;
    QString element;
    while (xml.readNextStartElement()) {
        if (xml.name() != u"patelt") {
            // Reads past the unknown element and its children, so that the loop stays at the level
            // of the pattern's own elements.
            xml.skipCurrentElement();
            continue;
        }
        element = xml.attributes().value("name").toString();
        // Runs until the closing patelt, leaving the reader ready for the next one.
        while (xml.readNextStartElement()) {
            const QString value = xml.readElementText();
            if (element == "file")
                font.file = value;
            else if (element == "index") {
                bool number = false;
                const int index = value.toInt(&number);
                if (number)
                    font.index = index;
            }
        }
    }
    // Without a file there is nothing to switch off, so the pattern is not ours.
    if (font.file.isEmpty())
        return std::nullopt;
    return font;
}
}

QByteArray RejectRules::configText(const QList<SwitchedOffFont>& fonts)
{
    QByteArray text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD("<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">");
    xml.writeComment(" Fonts switched off in Glyphara; Font > Enable switches them on again. ");
    xml.writeStartElement("fontconfig");
    xml.writeStartElement("selectfont");
    xml.writeStartElement("rejectfont");
    for (const SwitchedOffFont& font : fonts)
        writeRule(xml, font);
    // Closes the three elements still open. An empty list gives a valid file with an empty
    // rejectfont.
    xml.writeEndDocument();
    return text;
}

QList<SwitchedOffFont> RejectRules::fromConfigText(const QByteArray& text)
{
    QList<SwitchedOffFont> fonts;
    QXmlStreamReader xml(text);
    // atEnd also turns true on malformed XML, so reading stops there and the fonts found so far
    // are returned.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"glob") {
            const QString file = xml.readElementText();
            if (!file.isEmpty())
                fonts.append({file, std::nullopt});
        } else if (xml.name() == u"pattern") {
            if (const std::optional<SwitchedOffFont> font = readPattern(xml))
                fonts.append(*font);
        }
    }
    return fonts;
}
