// The default texts of the settings file and the stored form of a paragraph's line breaks.
#include "settings/SettingsKeys.h"

namespace {
// Supplies the fixed table of setting names with their default texts, and converts a paragraph
// between its line breaks and the form kept in the file. Both conversions share one mark
// character, so the decoder finds what the encoder wrote. The table's order matters as much as its
// content, because entries are reached by index.
constexpr QChar kStoredLineBreak(0x2029);
}

const std::array<SettingsKeys::Key, 15>& SettingsKeys::keys()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Def8 to ParaText take the indexes 0 to 13, which leaves 14 for kHeadingFont; a key
    // added before it must move kHeadingFontIndex too.
    static const std::array<Key, 15> table = {{
        {"Def8", "This is 8-point type - not easy to read!"},
        {"Def9", "9-point type is about the smallest readable size."},
        {"Def10", "With 10-point type, we have a normal text size."},
        {"Def11", "11-point type is usually ideal for body text."},
        {"Def12", "With some fonts, 12-point type is easier to read."},
        {"Def14", "14-point type is good for subheadings."},
        {"Def16", "For larger subheadings, try 16-point type."},
        {"Def18", "18-point type makes nice small headlines."},
        {"Def24", "24-point type is for medium headlines."},
        {"Def36", "36-point is for larger ones."},
        {"Def48", "48-point almost shouts!"},
        {"Def60", "60-point is huge!"},
        {"DefSample", "The quick brown fox jumps over the lazy dog."},
        {"ParaText",
         "When Gutenberg printed his 42-line Bible in 1456, he cut letters that imitated the dense blackletter "
         "of the scribes. Venetian printers preferred the rounder humanist hand, and Jenson's roman became the "
         "model for the old style faces. The transitional designs of Baskerville and the high contrast moderns "
         "of Bodoni and Didot followed, then the slab serifs and grotesques of the nineteenth century. Today we "
         "group typefaces into old style, transitional, modern, slab serif, sans serif, script and display."},
        {kHeadingFont, "Arial"},
    }};
    return table;
}

QString SettingsKeys::encodeLineBreaks(const QString& text)
{
    QString stored = text;
    // The pair has to go first: "a\r\nb" gets one mark here, but would get two if the single
    // characters were replaced before it.
    stored.replace("\r\n", QString(kStoredLineBreak));
    stored.replace('\n', kStoredLineBreak);
    stored.replace('\r', kStoredLineBreak);
    return stored;
}

QString SettingsKeys::decodeLineBreaks(const QString& value)
{
    QString text = value;
    // Every mark comes back as a plain '\n', so a text that was encoded with CR LF or CR does not
    // regain its CR.
    text.replace(kStoredLineBreak, '\n');
    return text;
}
