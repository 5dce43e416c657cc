// The installed fonts as fontconfig gives them: each style of a family once, and the characters of the face drawn.
#include "platform/FaceFileMatch.h"
#include "platform/FontconfigFontServices.h"
#include "support/PdfReadBack.h"
#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

namespace {
QStringList stylesOf(FontServices& fonts, const QString& family)
{
    QStringList styles;
    fonts.enumFontFamilies(family, [&](const FaceMetrics& face) {
        styles << QString::fromLatin1(face.styleName);
        return 1;
    });
    return styles;
}

// The characters fontconfig reads from a face of a file, as fc-query lists them.
int charactersOf(const QByteArray& file, int index)
{
    const QString out =
        toolOutput("fc-query", {"-i", QString::number(index), "-f", "%{charset}", QFile::decodeName(file)});
    int count = 0;
    for (const QString& range : out.split(' ', Qt::SkipEmptyParts)) {
        const QStringList ends = range.split('-');
        const int first = ends.first().toInt(nullptr, 16);
        count += (ends.size() == 2 ? ends.last().toInt(nullptr, 16) : first) - first + 1;
    }
    return count;
}
}

// The URW families come as Type 1 and as OpenType files; each style is named once.
TEST(FontServicesReal, EachStyleOfAFamilyInSeveralFilesIsListedOnce)
{
    FontconfigFontServices fonts;
    for (const char* family : {"C059", "Nimbus Sans", "DejaVu Sans"}) {
        const QStringList styles = stylesOf(fonts, family);
        ASSERT_FALSE(styles.isEmpty()) << family;
        QSet<QString> distinct;
        for (const QString& style : styles)
            distinct.insert(style.toLower());
        EXPECT_EQ(distinct.size(), styles.size()) << family << ": " << styles.join(", ").toStdString();
    }
    const QStringList c059 = stylesOf(fonts, "C059");
    EXPECT_EQ(QSet<QString>(c059.cbegin(), c059.cend()), (QSet<QString>{"Roman", "Bold", "Italic", "Bold Italic"}));
}

// Liberation Sans is installed in two versions (1.07 and 2.x): the characters offered are
// those of the face the screen and the printer draw, whichever that is.
TEST(FontServicesReal, CoverageIsThatOfTheFaceDrawn)
{
    FontconfigFontServices fonts;
    for (const auto& [bold, italic] : {std::pair{false, false}, {true, false}, {false, true}}) {
        const FaceFile drawn = matchFaceFile("Liberation Sans", FontStyle(bold, italic));
        ASSERT_FALSE(drawn.path.isEmpty());
        EXPECT_EQ(int(fonts.characterCoverage("Liberation Sans", bold, italic).size()),
                  charactersOf(drawn.path, drawn.index))
            << drawn.path.constData();
    }
}
