// Faces on paper: a face given by its file, named instances as themselves, bitmap and colour
// faces, faces that cannot be drawn, and font files that change while a job prints.
#include "platform/FaceFileBytes.h"
#include "platform/FontconfigFontServices.h"
#include "platform/PainterCanvas.h"
#include "platform/PrintFace.h"
#include "platform/SfntTables.h"
#include "platform/StandaloneFace.h"
#include "platform/SystemPrinter.h"
#include "support/FileTools.h"
#include "support/PdfPrinterAlone.h"
#include "support/PdfReadBack.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString kDejaVu = "/usr/share/fonts/truetype/dejavu/";
const QString kInter = "/usr/share/fonts/truetype/inter-vf/Inter.var.ttf";
const QString kColourEmoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

// The fonts a PDF embeds, by their names without a subset tag, as pdffonts lists them.
QStringList embeddedFonts(const QString& pdf)
{
    QStringList names;
    const QStringList lines = toolOutput("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts);
    for (qsizetype i = 2; i < lines.size(); ++i)
        names << lines[i].section(' ', 0, 0).section('+', -1);
    return names;
}

// The PDF printer alone over the real fonts; each job's pages drawn by a step per page.
struct PdfJob {
    FontconfigFontServices fonts;
    PdfPrinterAlone alone{fonts};
    SystemPrinter& printer = *alone.printer;

    PrintJobResult print(int pages, const std::function<void(int page, Canvas&)>& drawPage)
    {
        printer.beginJob("Faces", false);
        for (int page = 0; page < pages; ++page) {
            printer.beginDoc();
            drawPage(page, printer.canvas());
            printer.endDoc();
        }
        return printer.endJob();
    }
};

// A job's fonts are read from private copies: the original may change or go meanwhile,
// no one else may enter the copies' folder, and a copy is gone once no one draws from it.
TEST(FaceFileBytes, ACopyHoldsTheBytesAsReadAndGoesWithThem)
{
    QTemporaryDir dir;
    const QString original = dir.filePath("face.ttf");
    FileTools::writeBytes(original, "bytes of a font");
    FaceFileBytes read = readFaceFileBytes(original);
    ASSERT_TRUE(read.data) << read.problem.toStdString();
    const QString copy = QFile::decodeName(privateCopyPath(read.data));
    ASSERT_FALSE(copy.isEmpty());
    EXPECT_EQ(QFileInfo(QFileInfo(copy).path()).permissions() &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
    FileTools::writeBytes(original, "other bytes");
    ASSERT_TRUE(QFile::remove(original));
    EXPECT_EQ(*read.data, "bytes of a font");
    releaseResidentPages(read.data);
    EXPECT_EQ(*read.data, "bytes of a font");
    read.data.reset();
    EXPECT_FALSE(QFileInfo::exists(copy));

    // Bytes made in memory go into a copy of their own the same way.
    std::shared_ptr<const QByteArray> made = privateCopyOf("bytes made in memory");
    ASSERT_TRUE(made);
    const QString madeCopy = QFile::decodeName(privateCopyPath(made));
    ASSERT_FALSE(madeCopy.isEmpty());
    EXPECT_EQ(FileTools::readBytes(madeCopy), "bytes made in memory");
    EXPECT_EQ(*made, "bytes made in memory");
    made.reset();
    EXPECT_FALSE(QFileInfo::exists(madeCopy));
    EXPECT_FALSE(privateCopyOf(QByteArray()));

    for (const auto& [name, problem] :
         {std::pair{"missing.ttf", "the file does not exist"}, {"empty.ttf", "the file is empty"}}) {
        if (QString(name) == "empty.ttf")
            FileTools::writeBytes(dir.filePath(name), "");
        const FaceFileBytes refused = readFaceFileBytes(dir.filePath(name));
        EXPECT_FALSE(refused.data) << name;
        EXPECT_EQ(refused.problem, problem);
    }
}

TEST(SfntTables, MalformedFilesGiveNoFaceAndWrittenFilesReadBack)
{
    const QByteArray dejaVu = FileTools::readBytes(kDejaVu + "DejaVuSans.ttf");
    ASSERT_FALSE(dejaVu.isEmpty());
    QByteArray tableBeyondTheEnd = dejaVu;
    putSfntU32(tableBeyondTheEnd, 12 + 8, uint32_t(dejaVu.size()));
    QByteArray manyTables = dejaVu.left(12);
    putSfntU16(manyTables, 4, 0xFFFF);
    const struct {
        const char* what;
        QByteArray bytes;
        int index;
    } malformed[] = {
        {"empty", QByteArray(), 0},
        {"no sfnt", QByteArray("%!PS-AdobeFont-1.0: Probe"), 0},
        {"a directory longer than the file", manyTables, 0},
        {"a table beyond the end", tableBeyondTheEnd, 0},
        {"a second face of a single font", dejaVu, 1},
        {"a collection without its faces", QByteArray("ttcf\0\1\0\0\0\0\0\5", 12), 2},
    };
    for (const auto& m : malformed)
        EXPECT_FALSE(readSfntFace(m.bytes, m.index)) << m.what;

    std::optional<SfntFace> face = readSfntFace(dejaVu, 0);
    ASSERT_TRUE(face);
    const QByteArray written = writeSfntFile(*face);
    // The whole file sums to the magic number once the head table's adjustment is in.
    uint32_t sum = 0;
    for (qsizetype i = 0; i < written.size(); i += 4)
        sum += sfntU32(written, i);
    EXPECT_EQ(sum, 0xB1B0AFBAu);
    std::optional<SfntFace> again = readSfntFace(written, 0);
    ASSERT_TRUE(again);
    ASSERT_EQ(again->tables.size(), face->tables.size());
    for (const SfntTable& table : face->tables) {
        if (table.tag != sfntTag("head")) {
            EXPECT_EQ(again->find(table.tag)->data, table.data);
        }
    }
}

// Each glyph's advance and box in font units, as fontTools' instancer makes the instance.
struct GlyphBox {
    int advance, xMin, yMin, xMax, yMax;
};

QMap<QString, GlyphBox> instancerBoxes(const QString& font, const QString& axes, const QString& text)
{
    const QString script = R"(
import sys, io
from fontTools.ttLib import TTFont
from fontTools.varLib import instancer
font = TTFont(sys.argv[1])
limits = dict((a.split('=')[0], float(a.split('=')[1])) for a in sys.argv[2].split(','))
static = instancer.instantiateVariableFont(font, limits)
out = io.BytesIO(); static.save(out); out.seek(0); static = TTFont(out)
cmap = static.getBestCmap(); glyf = static['glyf']
for ch in sys.argv[3]:
    name = cmap[ord(ch)]; g = glyf[name]; g.recalcBounds(glyf)
    print(ch, static['hmtx'][name][0], getattr(g, 'xMin', 0), getattr(g, 'yMin', 0), getattr(g, 'xMax', 0), getattr(g, 'yMax', 0))
)";
    QProcess run;
    run.start("/usr/bin/python3", {"-c", script, font, axes, text});
    run.waitForFinished(120000);
    QMap<QString, GlyphBox> boxes;
    for (const QString& line : QString::fromUtf8(run.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        const QStringList f = line.split(' ');
        if (f.size() == 6)
            boxes[f[0]] = {f[1].toInt(), f[2].toInt(), f[3].toInt(), f[4].toInt(), f[5].toInt()};
    }
    return boxes;
}

// The named instances of a variable font made static faces: their outlines and advances
// are fontTools' instancer's, their names and style bits the instance's.
TEST(StandaloneFaceReal, NamedInstancesFlattenAsTheInstancerMakesThem)
{
    if (!QFile::exists(kInter) || !QFile::exists("/usr/bin/python3"))
        GTEST_SKIP() << "fonts-inter-variable and python3-fonttools are needed";
    const QByteArray file = FileTools::readBytes(kInter);
    const QString text = "Hamburgefonstiv0";
    const struct {
        int instance; // in the file's fvar, from 1
        const char* axes;
        const char* postScriptName;
        bool italic;
        int weight;
    } cases[] = {
        {13, "wght=700,slnt=0", "Inter-Bold", false, 700},
        {8, "wght=400,slnt=-10", "Inter-Italic", true, 400},
        {18, "wght=900,slnt=-10", "Inter-BlackItalic", true, 900},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.postScriptName);
        const QMap<QString, GlyphBox> expected = instancerBoxes(kInter, c.axes, text);
        if (expected.isEmpty())
            GTEST_SKIP() << "fontTools' instancer did not run";
        FT_Face variable = nullptr;
        ASSERT_EQ(FT_New_Memory_Face(printFaceLibrary(), reinterpret_cast<const FT_Byte*>(file.constData()),
                                     file.size(), c.instance << 16, &variable),
                  0);
        const QString postScriptName = QString::fromLatin1(FT_Get_Postscript_Name(variable));
        applyNamedInstance(variable, c.instance << 16);
        const std::optional<QByteArray> flat =
            standaloneFace(file, c.instance << 16, variable, "Inter", postScriptName);
        FT_Done_Face(variable);
        ASSERT_TRUE(flat);
        FT_Face face = nullptr;
        ASSERT_EQ(FT_New_Memory_Face(printFaceLibrary(), reinterpret_cast<const FT_Byte*>(flat->constData()),
                                     flat->size(), 0, &face),
                  0);
        EXPECT_FALSE(FT_HAS_MULTIPLE_MASTERS(face));
        EXPECT_STREQ(FT_Get_Postscript_Name(face), c.postScriptName);
        EXPECT_STREQ(face->family_name, "Inter");
        EXPECT_EQ(bool(face->style_flags & FT_STYLE_FLAG_ITALIC), c.italic);
        const std::optional<SfntFace> tables = readSfntFace(*flat, 0);
        ASSERT_TRUE(tables);
        EXPECT_EQ(sfntU16(tables->find(sfntTag("OS/2"))->data, 4), c.weight);
        EXPECT_EQ(int32_t(sfntU32(tables->find(sfntTag("post"))->data, 4)) != 0, c.italic);
        for (QChar ch : text) {
            SCOPED_TRACE(QString(ch).toStdString());
            ASSERT_EQ(FT_Load_Char(face, ch.unicode(), FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING), 0);
            FT_BBox box;
            FT_Outline_Get_CBox(&face->glyph->outline, &box);
            const GlyphBox want = expected.value(QString(ch));
            // fontTools and FreeType round the deltas each their own way.
            EXPECT_NEAR(face->glyph->metrics.horiAdvance, want.advance, 1);
            EXPECT_NEAR(box.xMin, want.xMin, 2);
            EXPECT_NEAR(box.yMin, want.yMin, 2);
            EXPECT_NEAR(box.xMax, want.xMax, 2);
            EXPECT_NEAR(box.yMax, want.yMax, 2);
        }
        FT_Done_Face(face);
    }
}

// Named instances print as faces of their own, named after the instance, each one drawn
// in the instance (italic ones italic) on either canvas: given by file and index, or by
// the family and the instance's name as the print reports ask for a style.
TEST(PrintFacesReal, NamedInstancesPrintAsThemselvesUnderTheirPostScriptNames)
{
    if (!QFile::exists(kInter))
        GTEST_SKIP() << "fonts-inter-variable is not installed";
    PdfJob job;
    const struct {
        FontStyle style;
        const char* postScriptName;
    } instances[] = {
        {FontStyle::ofFile(kInter, 8 << 16), "Inter-Italic"},
        {FontStyle::ofFile(kInter, 13 << 16), "Inter-Bold"},
        {FontStyle::ofFile(kInter, 14 << 16), "Inter-BoldItalic"},
        {FontStyle::ofFile(kInter, 17 << 16), "Inter-Black"},
        {FontStyle(false, false, "Extra Bold Italic"), "Inter-ExtraBoldItalic"},
        {FontStyle(false, false, "Semi Bold"), "Inter-SemiBold"},
    };
    const PrintJobResult result = job.print(1, [&](int, Canvas& canvas) {
        int y = 600;
        for (const auto& i : instances) {
            canvas.setFont("Inter", 14, i.style);
            canvas.textOut(600, y += 300, QString("Hamburgefonstiv ") + i.postScriptName);
        }
    });
    ASSERT_EQ(result.pages, 1);
    EXPECT_TRUE(result.faceProblems.isEmpty()) << result.faceProblems.join('\n').toStdString();
    const QStringList embedded = embeddedFonts(result.file);
    for (const auto& i : instances)
        EXPECT_TRUE(embedded.contains(i.postScriptName))
            << i.postScriptName << ": " << embedded.join(' ').toStdString();
    for (const QString& name : embedded)
        EXPECT_FALSE(name.startsWith("CairoFont")) << embedded.join(' ').toStdString();
    for (const auto& i : instances)
        EXPECT_TRUE(findWord(pdfWords(result.file), i.postScriptName)) << i.postScriptName;
}

// Two painter canvases holding faces at once (a job's, and its print preview's) each
// draw in the face given to them, whichever was added first.
TEST(PainterCanvasFaces, CanvasesHoldingFacesAtOnceEachDrawTheirOwn)
{
    QImage pageA(800, 400, QImage::Format_RGB32);
    QImage pageB(800, 400, QImage::Format_RGB32);
    QPainter painterA(&pageA);
    QPainter painterB(&pageB);
    PainterCanvas a;
    PainterCanvas b;
    a.attach(&painterA, 300, 300);
    b.attach(&painterB, 300, 300);
    const QString text = "iiiiWWWW";
    a.setFont("Sans", 12, FontStyle::ofFile(kDejaVu + "DejaVuSans.ttf", 0));
    const int sansAlone = a.textWidth(text);
    b.setFont("Mono", 12, FontStyle::ofFile(kDejaVu + "DejaVuSansMono.ttf", 0));
    const int monoAlone = b.textWidth(text);
    a.setFont("Sans", 12, FontStyle::ofFile(kDejaVu + "DejaVuSans.ttf", 0));
    // In the monospaced face the narrow letters take as much room as the wide ones.
    EXPECT_GT(sansAlone, 0);
    EXPECT_NE(sansAlone, monoAlone);
    EXPECT_EQ(a.textWidth(text), sansAlone);
    EXPECT_EQ(b.textWidth(text), monoAlone);
    EXPECT_EQ(b.textWidth("iiii"), b.textWidth("WWWW"));
    a.detach();
    b.detach();
}

// The images of a page, as pdfimages lists them: the resolution of each, smasks left out.
QList<int> imageResolutions(const QString& pdf)
{
    QList<int> resolutions;
    const QStringList lines = toolOutput("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList columns = lines[i].split(' ', Qt::SkipEmptyParts);
        if (columns.size() > 13 && columns[2] == "image")
            resolutions << columns[12].toInt();
    }
    return resolutions;
}

// A colour face of bitmaps only prints its glyphs as images of the printer's own pixels,
// at the 11 points of a sample and at the 72 of the largest, given by its file or, as the
// installed font it is, by its name.
TEST(PrintFacesReal, ColourBitmapFacesPrintTheirGlyphsAsImagesAtThePrintersResolution)
{
    if (!QFile::exists(kColourEmoji))
        GTEST_SKIP() << "fonts-noto-color-emoji is not installed";
    PdfJob job;
    const PrintJobResult result = job.print(1, [](int, Canvas& canvas) {
        canvas.setFont("Noto Color Emoji", 11, FontStyle::ofFile(kColourEmoji, 0));
        const int small = canvas.textWidth(QString::fromUtf8("\xF0\x9F\x98\x80"));
        canvas.textOut(600, 600, QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x8D\x95"));
        canvas.setFont("Noto Color Emoji", 72, FontStyle::ofFile(kColourEmoji, 0));
        EXPECT_NEAR(canvas.textWidth(QString::fromUtf8("\xF0\x9F\x98\x80")), small * 72 / 11, 72 / 11 + 1);
        EXPECT_GT(small, 0);
        canvas.textOut(600, 1200, QString::fromUtf8("\xF0\x9F\x8D\x95"));
        canvas.setFont("Noto Color Emoji", 24, FontStyle{});
        canvas.textOut(600, 2400, QString::fromUtf8("\xF0\x9F\x8D\x95"));
    });
    ASSERT_EQ(result.pages, 1);
    EXPECT_TRUE(result.faceProblems.isEmpty()) << result.faceProblems.join('\n').toStdString();
    const QList<int> resolutions = imageResolutions(result.file);
    ASSERT_EQ(resolutions.size(), 4);
    for (int dpi : resolutions)
        EXPECT_NEAR(dpi, SystemPrinter::pdfPrinterDpi, SystemPrinter::pdfPrinterDpi / 20);
}

// A face that cannot be drawn prints a line saying so, naming the file and the cause, in
// place of its text; the job reports it by page and delivers every page.
TEST(PrintFacesReal, AFaceThatCannotBeDrawnPrintsALineSayingSo)
{
    QTemporaryDir dir;
    FileTools::writeBytes(dir.filePath("empty.ttf"), QByteArray());
    FileTools::writeBytes(dir.filePath("garbage.ttf"), QByteArray(3000, 'x'));
    QDir(dir.path()).mkdir("folder.ttf");
    const struct {
        QString file;
        const char* cause;
    } cases[] = {
        {dir.filePath("missing.ttf"), "the file does not exist"},
        {dir.filePath("empty.ttf"), "the file is empty"},
        {dir.filePath("garbage.ttf"), "FreeType cannot read face 0 of the file"},
        {dir.filePath("folder.ttf"), "it is not a regular file"},
    };
    PdfJob job;
    const PrintJobResult result = job.print(int(std::size(cases)), [&](int page, Canvas& canvas) {
        canvas.setFont("DejaVu Sans", 10, FontStyle{});
        canvas.textOut(600, 300, "Heading");
        canvas.setFont("Probe", 8, FontStyle::ofFile(cases[page].file, 0));
        canvas.textOut(600, 600, "Sample");
        canvas.textOut(600, 900, "Second sample line");
    });
    ASSERT_EQ(result.pages, int(std::size(cases)));
    ASSERT_EQ(result.faceProblems.size(), qsizetype(std::size(cases)));
    for (int page = 0; page < int(std::size(cases)); ++page) {
        SCOPED_TRACE(cases[page].cause);
        EXPECT_TRUE(result.faceProblems[page].startsWith(
            QString("Page %1: %2: %3").arg(page + 1).arg(cases[page].file, cases[page].cause)))
            << result.faceProblems[page].toStdString();
        QStringList words;
        for (const PdfWord& w : pdfWords(result.file, page + 1))
            words << w.text;
        // Qt's canvas sets "fi" as its ligature.
        const QString text = words.join(' ').replace(QChar(0xFB01), "fi");
        EXPECT_TRUE(text.startsWith("Heading This face cannot be printed:")) << text.toStdString();
        EXPECT_TRUE(text.contains(cases[page].cause)) << text.toStdString();
        EXPECT_FALSE(text.contains("sample")) << text.toStdString();
    }
}

// The ways a font file changes under a running job.
enum class Change { Removed, Emptied, Garbage, OtherFont };

void changeInPlace(const QString& path, Change change)
{
    if (change == Change::Removed) {
        QFile::remove(path);
        return;
    }
    // In place, as a file mapped into memory would see it: the same inode, cut and refilled.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
    if (change == Change::Garbage)
        file.write(QByteArray(5000, '\x7f'));
    else if (change == Change::OtherFont)
        file.write(FileTools::readBytes(kDejaVu + "DejaVuSerif-Bold.ttf"));
    file.close();
}

// A file removed, emptied or rewritten at any point of a job neither crashes it nor
// spoils its PDF: every page is delivered and counted, and a page whose face was gone
// before it was first read says so, naming the file.
TEST(PrintFacesReal, FontFilesChangedAtAnyPointOfAJobLeaveAWholePdf)
{
    const int pages = 3;
    for (Change change : {Change::Removed, Change::Emptied, Change::Garbage, Change::OtherFont})
        // Point 2p: before page p draws; 2p + 1: after it drew, before it ends.
        for (int point = 0; point < 2 * pages; ++point) {
            SCOPED_TRACE(testing::Message() << "change " << int(change) << " at point " << point);
            QTemporaryDir dir;
            const QString sans = dir.filePath("sans.ttf");
            const QString mono = dir.filePath("mono.ttf");
            FileTools::writeBytes(sans, FileTools::readBytes(kDejaVu + "DejaVuSans.ttf"));
            FileTools::writeBytes(mono, FileTools::readBytes(kDejaVu + "DejaVuSansMono.ttf"));
            PdfJob job;
            const PrintJobResult result = job.print(pages, [&](int page, Canvas& canvas) {
                if (point == 2 * page) {
                    changeInPlace(sans, change);
                    changeInPlace(mono, change);
                }
                canvas.setFont("Sans", 12, FontStyle::ofFile(sans, 0));
                canvas.textOut(600, 600, QString("Sans%1").arg(page + 1));
                // The second file is first used on the second page.
                if (page > 0) {
                    canvas.setFont("Mono", 12, FontStyle::ofFile(mono, 0));
                    canvas.textOut(600, 900, QString("Mono%1").arg(page + 1));
                }
                if (point == 2 * page + 1) {
                    changeInPlace(sans, change);
                    changeInPlace(mono, change);
                }
            });
            ASSERT_EQ(result.pages, pages);
            ASSERT_EQ(pdfPageCount(result.file), pages);
            QProcess check;
            check.start("qpdf", {"--check", result.file});
            ASSERT_TRUE(check.waitForFinished(60000));
            EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();
            // Sans is read on the first page, mono on the second, unless the change came first.
            const bool sansGone = point == 0 && change != Change::OtherFont;
            const bool monoGone = point <= 2 && change != Change::OtherFont;
            QStringList expected;
            for (int page = 1; page <= pages; ++page) {
                if (sansGone)
                    expected << QString("Page %1: %2: ").arg(page).arg(sans);
                if (monoGone && page > 1)
                    expected << QString("Page %1: %2: ").arg(page).arg(mono);
            }
            // Every page that uses a face gone before its first use says so.
            ASSERT_EQ(result.faceProblems.size(), expected.size()) << result.faceProblems.join('\n').toStdString();
            for (qsizetype i = 0; i < expected.size(); ++i)
                EXPECT_TRUE(result.faceProblems[i].startsWith(expected[i])) << result.faceProblems[i].toStdString();
            const QString words = toolOutput("pdftotext", {result.file, "-"});
            EXPECT_EQ(words.contains("Sans3"), !sansGone) << words.toStdString();
            EXPECT_EQ(words.contains("Mono3"), !monoGone) << words.toStdString();
        }
}

}
