// Printing for real: a private CUPS queue and the PDF printer, read back from the PDFs.
#include "catalogue/MainPage.h"
#include "catalogue/PrintOptionsPanel.h"
#include "platform/FaceFileMatch.h"
#include "platform/FontconfigFontServices.h"
#include "platform/SystemPrinter.h"
#include "printing/Printmsg.h"
#include "settings/EditSampleTextPage.h"
#include "support/FileSizeLimit.h"
#include "support/MessageChecks.h"
#include "support/PdfPrinterAlone.h"
#include "support/PdfReadBack.h"
#include "support/TestPlatform.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <cmath>
#include <fontconfig/fontconfig.h>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The scripts that start and stop the private server.
const QString kCupsScripts = QStringLiteral(GLYPHARA_CUPS_SCRIPTS);

// A private CUPS server with one CUPS-PDF queue, started by the test scripts.
struct CupsServer {
    // Holds the server's socket and its out folder. The destructor's body runs stop() before
    // members are destroyed, so the stop script still finds this folder on disk.
    QTemporaryDir dir;
    QString queue = "glyphara-pdf";
    // Empty when the server is up, otherwise the reason it is not. A constructor cannot skip a
    // test itself, so CupsQueue::SetUp reads this text and skips with it.
    QString problem;

    // Checks the needed programs first, then the user, and runs the start script only when both
    // fit. Each failure leaves its reason in problem and the object usable, so that stop() and the
    // destructor still work on it.
    CupsServer()
    {
        if (!QFile::exists("/usr/sbin/cupsd") || !QFile::exists("/usr/lib/cups/backend/cups-pdf")) {
            problem = "cupsd or the CUPS-PDF backend is not installed (packages cups, printer-driver-cups-pdf)";
            return;
        }
        if (getuid() != 0) {
            problem = "the CUPS-PDF backend only runs for a server started as root";
            return;
        }
        QProcess start;
        start.start("bash", {kCupsScripts + "/start-cups.sh", dir.path(), queue});
        // A script still running after 30 seconds counts as a failure. The exit code is read only
        // once the script has finished, because the first condition decides alone when it fails.
        if (!start.waitForFinished(30000) || start.exitCode() != 0)
            problem = "the private CUPS server did not start: " + QString::fromLocal8Bit(start.readAllStandardError());
    }
    ~CupsServer() { stop(); }
    // Can run twice on one folder, once from a test that takes the server away and again from the
    // destructor. It also runs when the constructor gave up before starting anything, so the stop
    // script has to cope with both.
    void stop() { QProcess::execute("bash", {kCupsScripts + "/stop-cups.sh", dir.path()}); }
    QString socket() const { return dir.filePath("cups.sock"); }
    QString outFolder() const { return dir.filePath("out"); }
    QStringList pdfs() const { return QDir(outFolder()).entryList({"*.pdf"}, QDir::Files, QDir::Name); }
    // Waits until the queue has written this many PDFs, each whole (the backend writes
    // them in steps), then a little longer for any extra.
    QStringList waitForPdfs(int count) const
    {
        // Waiting ends after a minute whatever has arrived, and the files there are returned. A
        // short count is thus reported by the caller's size check and not by a hang.
        QElapsedTimer timer;
        timer.start();
        // A page count of 0 is taken as a file still being written. Every PDF in the folder is
        // tested, including those left by earlier jobs.
        auto whole = [this] {
            for (const QString& pdf : pdfs())
                if (pdfPageCount(QDir(outFolder()).filePath(pdf)) == 0)
                    return false;
            return true;
        };
        while ((pdfs().size() < count || !whole()) && timer.elapsed() < 60000)
            QThread::msleep(100);
        // Without this pause a job that wrongly prints one page too many could pass, because the
        // loop stops as soon as the expected number is there.
        QThread::msleep(2000);
        return pdfs();
    }
};

QString fontsEmbeddedIn(const QString& pdf)
{
    return toolOutput("pdffonts", {pdf});
}

// Device pixels at the given resolution, from the printable area's corner, as points
// from the paper's corner (the PDF printer's margins are a quarter inch).
double points(int pixels, int dpi, double margin = 18)
{
    // Pixels become points at 72 to the inch, then the margin is added. Pixel 600 at 600 dpi is 18
    // + 72 = 90 points, and pixel 270 is 18 + 32.4 = 50.4 points.
    return margin + pixels * 72.0 / dpi;
}

// fontconfig's own answer over every installed face, built as the printer canvas asks.
FaceFile fontconfigsMatch(const QString& name, const FontStyle& style)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.toUtf8().constData()));
    // A style name replaces weight and slant altogether: bold and italic are not looked at when it
    // is set. Adding both would let the flags pull the match away from the named style.
    if (!style.styleName.isEmpty()) {
        FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style.styleName.toUtf8().constData()));
    } else {
        FcPatternAddInteger(pattern, FC_WEIGHT, style.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddInteger(pattern, FC_SLANT, style.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    }
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // fontconfig expects both substitutions before a match, in this order: the configuration's
    // rules, such as aliases, come first, then defaults for whatever is still unset. A null
    // configuration means the current one, which includes fonts added to the process.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    FaceFile face;
    FcChar8* file = nullptr;
    // The file string belongs to the matched pattern, so it is read here and the pattern destroyed
    // only afterwards. With no match, face keeps its default values and is returned like that.
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        face.path = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(match, FC_INDEX, 0, &face.index);
    }
    if (match)
        FcPatternDestroy(match);
    return face;
}

// Every family value and style of the installed and added faces, and names that are
// aliases, generic, spelt otherwise or not installed at all.
void expectEveryNameMatchesAsFontconfigDoes()
{
    // Thirteen names that do not depend on the installed fonts. The doubled space, the capitals
    // without a space and the empty name test how names are normalised, not only which faces
    // exist.
    QStringList names = {
        "Arial",     "Helvetica", "Times New Roman",     "Courier",      "Symbol",     "sans-serif",
        "monospace", "serif",     "Bitstream Vera Sans", "dejavu  sans", "DEJAVUSANS", "No Such Family",
        ""};
    QList<QPair<QString, QString>> styled;
    FcPattern* all = FcPatternCreate();
    // The argument list has variable length and ends at a null char pointer, which is why the null
    // is cast to that type.
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_STYLE, static_cast<char*>(nullptr));
    FcFontSet* set = FcFontList(nullptr, all, objects);
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8* value = nullptr;
        // One face can carry several family names, for example in different languages, so the
        // index runs until fontconfig has no further value.
        for (int f = 0; FcPatternGetString(set->fonts[i], FC_FAMILY, f, &value) == FcResultMatch; ++f) {
            names << QString::fromUtf8(reinterpret_cast<const char*>(value));
            FcChar8* style = nullptr;
            // The style is read at the same index as the family, which pairs the two values. A
            // family value with no style at its index is still tested by name, just not as a
            // styled pair.
            if (FcPatternGetString(set->fonts[i], FC_STYLE, f, &style) == FcResultMatch)
                styled << qMakePair(names.last(), QString::fromUtf8(reinterpret_cast<const char*>(style)));
        }
    }
    FcFontSetDestroy(set);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(all);
    names.removeDuplicates();
    // Thirteen names are fixed, so more than 20 means at least eight came from the installed
    // fonts. The check stops a nearly bare system from passing with little compared. It stands
    // after the clean-up because a failed ASSERT returns at once.
    ASSERT_GT(names.size(), 20);
    // Compares the file and also the index in it, since one collection file can hold several faces
    // under the same path.
    auto expectSame = [](const QString& name, const FontStyle& style) {
        const FaceFile expected = fontconfigsMatch(name, style);
        const FaceFile got = matchFaceFile(name, style);
        EXPECT_EQ(got.path, expected.path)
            << name.toStdString() << " " << style.bold << style.italic << " " << style.styleName.toStdString();
        EXPECT_EQ(got.index, expected.index) << name.toStdString();
    };
    for (const QString& name : std::as_const(names))
        for (const FontStyle& style :
             {FontStyle{}, FontStyle{true, false}, FontStyle{false, true}, FontStyle{true, true}})
            expectSame(name, style);
    // Bold and italic stay false here because the style name alone decides on the fontconfig side.
    for (const auto& [family, style] : std::as_const(styled))
        expectSame(family, FontStyle{false, false, style});
}

// Runs the whole comparison three times: with the installed faces, with a duplicate face added,
// and after its removal. A result that outlived a change of the font set would show up in the
// second or third pass.
TEST(FaceFileMatchReal, EveryNameFindsTheFaceFontconfigWouldAmongInstalledAndAddedFonts)
{
    expectEveryNameMatchesAsFontconfigDoes();
    // An added copy of an installed face ties with it: fontconfig's order decides.
    QTemporaryDir folder;
    // Only the folder differs from the installed file, so nothing but the path can tell the two
    // faces apart in the comparison.
    const QString copy = folder.filePath("DejaVuSans.ttf");
    ASSERT_TRUE(QFile::copy("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", copy));
    FontconfigFontServices fonts;
    ASSERT_GT(fonts.addFontResource(copy), 0);
    expectEveryNameMatchesAsFontconfigDoes();
    // Withdrawn, it is no candidate any more.
    fonts.removeFontResource(copy);
    expectEveryNameMatchesAsFontconfigDoes();
}

// Gives each test a PDF printer and a documents folder of its own. The members depend on their
// order: alone is built on fonts, and printer is a plain pointer to the object that alone owns, so
// it must not be deleted or outlive alone.
class PdfPrinter : public ::testing::Test {
protected:
    FontconfigFontServices fonts;
    PdfPrinterAlone alone{fonts};
    SystemPrinter* printer = alone.printer.get();
    // Hidden files are listed as well, so a temporary file left behind makes files() differ from
    // pdfs(). Tests rely on that to prove that a job cleans up.
    QStringList files() const { return QDir(printer->pdfFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    QStringList pdfs() const { return QDir(printer->pdfFolder()).entryList({"*.pdf"}, QDir::Files, QDir::Name); }
};

TEST_F(PdfPrinter, IsTheDefaultWithoutQueuesAndOffersTheInstalledFamilies)
{
    // The exact list, and not just a check for the name, proves that no system queue gets into
    // these tests.
    EXPECT_EQ(printer->printerNames(), QStringList{SystemPrinter::pdfPrinterName});
    EXPECT_EQ(printer->printerIndex(), 0);
    EXPECT_EQ(printer->fonts(), fonts.installedFamilies());
    EXPECT_EQ(printer->pdfFolder(), QDir(alone.documents.path()).filePath("Glyphara"));
}

// Every word of each page of the file, page by page.
QList<QStringList> wordsPerPage(const QString& pdf)
{
    // Pages are numbered from 1 in the file but from 0 in the result. A page without text gives an
    // empty list and keeps its place, while a file that cannot be counted gives no pages at all.
    QList<QStringList> pages;
    for (int page = 1; page <= pdfPageCount(pdf); ++page) {
        QStringList texts;
        for (const PdfWord& w : pdfWords(pdf, page))
            texts << w.text;
        pages << texts;
    }
    return pages;
}

void printPage(Printer& printer, const QString& text)
{
    // One beginDoc and endDoc pair makes one page. On a 600 dpi printer the text's corner is one
    // inch across and two inches down from the printable area's corner.
    printer.beginDoc();
    printer.canvas().setFont("DejaVu Sans", 12, FontStyle{});
    printer.canvas().textOut(600, 1200, text);
    printer.endDoc();
}

TEST_F(PdfPrinter, AJobsPagesGoIntoOneFileNamedAfterItAndAnAbortedPageIsLeftOut)
{
    printer->beginJob("Sample Text", false);
    // A second job cannot start while one is open, and the refusal must leave the first one
    // intact, as the pages printed below show.
    EXPECT_THROW(printer->beginJob("Sample Text", false), PlatformError);
    printPage(*printer, "First");
    printer->beginDoc();
    EXPECT_TRUE(printer->printing());
    EXPECT_THROW(printer->beginDoc(), PlatformError);
    // Something is drawn before the abort, so that a page wrongly kept would be found by its word
    // in the read-back.
    printer->canvas().textOut(600, 1200, "Aborted");
    printer->abort();
    EXPECT_FALSE(printer->printing());
    printPage(*printer, "Second");
    // Nothing is delivered before the job ends.
    EXPECT_TRUE(pdfs().isEmpty());
    const PrintJobResult result = printer->endJob();
    // Once the job has ended no page is open, so ending one is an error and not a silent no-op.
    EXPECT_THROW(printer->endDoc(), PlatformError);

    static const QRegularExpression name(R"(^Sample Text \d{4}-\d\d-\d\d \d\d-\d\d\.pdf$)");
    ASSERT_EQ(pdfs().size(), 1);
    EXPECT_TRUE(name.match(pdfs().first()).hasMatch()) << pdfs().first().toStdString();
    EXPECT_EQ(result.file, QDir(printer->pdfFolder()).filePath(pdfs().first()));
    // Three pages were begun and one aborted, so the count covers only the pages that are in the
    // file.
    EXPECT_EQ(result.pages, 2);
    // The engine the run asks for draws the file: Qt's when told so, cairo's otherwise.
    const QString producer = toolOutput("pdfinfo", {result.file}).section("Producer:", 1).section('\n', 0, 0);
    EXPECT_TRUE(producer.contains(qgetenv("GLYPHARA_PRINT_CANVAS") == "qt" ? "Qt" : "cairo")) << producer.toStdString();
    EXPECT_EQ(wordsPerPage(result.file), (QList<QStringList>{{"First"}, {"Second"}}));
    EXPECT_EQ(files(), pdfs()) << "no temporary file stays";

    // The same title in the same minute does not replace the first file.
    printer->beginJob("Sample Text", false);
    printPage(*printer, "Third");
    const PrintJobResult again = printer->endJob();
    EXPECT_EQ(pdfs().size(), 2);
    EXPECT_NE(again.file, result.file);
    EXPECT_EQ(wordsPerPage(again.file), (QList<QStringList>{{"Third"}}));
}

// On cairo a job's pages are the pages of one document: a face all of them use is
// embedded once, and an aborted page between them leaves no trace.
TEST_F(PdfPrinter, OnCairoAJobsPagesShareOneDocumentAndItsFaces)
{
    // A second printer over the same folders, with its engine fixed so that the environment
    // variable has no say. Because it shares the folders, the fixture's files() and pdfs() see
    // what it writes.
    SystemPrinter cairoPrinter(fonts, alone.folders, PdfEngineKind::Cairo);
    cairoPrinter.beginJob("Sample Text", false);
    printPage(cairoPrinter, "First");
    cairoPrinter.beginDoc();
    // The aborted page uses a face that no kept page uses. If that face turned up in the font
    // list, the aborted page would have left something behind even with its text gone.
    cairoPrinter.canvas().setFont("DejaVu Serif", 12, FontStyle{});
    cairoPrinter.canvas().textOut(600, 1200, "Aborted");
    cairoPrinter.abort();
    printPage(cairoPrinter, "Second");
    printPage(cairoPrinter, "Third");
    const PrintJobResult result = cairoPrinter.endJob();
    ASSERT_EQ(result.pages, 3);
    EXPECT_EQ(wordsPerPage(result.file), (QList<QStringList>{{"First"}, {"Second"}, {"Third"}}));
    const QString embedded = fontsEmbeddedIn(result.file);
    // The font tool lists each embedded font on its own line, so pages embedding the face
    // separately would raise the count to 3.
    EXPECT_EQ(embedded.count("DejaVuSans"), 1) << embedded.toStdString();
    EXPECT_FALSE(embedded.contains("DejaVuSerif")) << embedded.toStdString();
    EXPECT_EQ(files(), pdfs()) << "no temporary file stays";
}

// Covers two ways to end with no file: a job aborted after a finished page and with another page
// open, and a job ended without any page. The second beginJob also shows that abortJob leaves the
// printer ready for new work.
TEST_F(PdfPrinter, AnAbortedOrEmptyJobLeavesNothing)
{
    printer->beginJob("Character Chart", false);
    printPage(*printer, "Dropped");
    printer->beginDoc();
    printer->abortJob();
    EXPECT_FALSE(printer->printing());
    EXPECT_TRUE(files().isEmpty());
    printer->beginJob("Character Chart", false);
    const PrintJobResult result = printer->endJob();
    EXPECT_TRUE(result.file.isEmpty());
    EXPECT_EQ(result.pages, 0);
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(PdfPrinter, TextSitsByItsCellsTopLeftCornerAtTheFontsSize)
{
    // No job is begun here. A page printed on its own is delivered as a file of its own, which the
    // size check after endDoc relies on.
    printer->beginDoc();
    Canvas& canvas = printer->canvas();
    EXPECT_EQ(canvas.deviceDpiX(), 600);
    EXPECT_EQ(canvas.deviceDpiY(), 600);
    EXPECT_EQ(canvas.fontPixelsPerInch(), 600);
    canvas.setFont("DejaVu Sans", 12, FontStyle{});
    // The width is in device pixels: 58 points are about 483 pixels at 600 dpi, and the 3 points
    // allowed are 25 pixels.
    const int width = canvas.textWidth("Specimen");
    // 12 points of DejaVu Sans: "Specimen" is about 58 points wide.
    EXPECT_NEAR(width * 72.0 / 600, 58.0, 3.0);
    canvas.textOut(600, 1200, "Specimen");
    canvas.textOut(600 + width, 1800, "After");
    printer->endDoc();

    ASSERT_EQ(pdfs().size(), 1);
    const QList<PdfWord> words = pdfWords(QDir(printer->pdfFolder()).filePath(pdfs().first()), 1);
    const std::optional<PdfWord> specimen = findWord(words, "Specimen");
    const std::optional<PdfWord> after = findWord(words, "After");
    ASSERT_TRUE(specimen && after);
    // Expected corners are 90 and 162 points for pixels 600 and 1200. The vertical check for the
    // second word, at pixel 1800, comes to 234.
    EXPECT_NEAR(specimen->xMin, points(600, 600), 1.0);
    EXPECT_NEAR(specimen->yMin, points(1200, 600), 1.5);
    EXPECT_NEAR(after->xMin, points(600 + width, 600), 1.0);
    EXPECT_NEAR(after->yMin, points(1800, 600), 1.5);
}

// The main window over the real printer and fonts; the other services are fakes.
struct RealPrintWindow {
    // The window is built from the platform and the fonts, so both are declared before it and
    // destroyed after it. The fonts are this struct's own object and not the fixture's.
    TestPlatform p;
    FontconfigFontServices fonts;
    TestWindow w;

    explicit RealPrintWindow(Printer& printer) : w(p, printer, fonts) {}
    TfrmMain* operator->() const { return w.window.get(); }
    void select(const QStringList& names)
    {
        {
            // Signals are held back while the items change, so the page does not react to each
            // half-made selection. The blocker ends with the inner braces, and the one call to
            // lstFontsClick() then handles the finished selection.
            const QSignalBlocker quiet(w->mainPage->lstFonts);
            w->mainPage->lstFonts->clearSelection();
            for (const QString& name : names) {
                const QList<QListWidgetItem*> found = w->mainPage->lstFonts->findItems(name, Qt::MatchExactly);
                // A missing family ends select() before lstFontsClick() is called. The test
                // function itself goes on, because ASSERT returns only from the function it stands
                // in.
                ASSERT_FALSE(found.isEmpty()) << name.toStdString();
                found.first()->setSelected(true);
            }
        }
        w->mainPage->lstFontsClick();
    }
    // Ticks the sample text report each time, so this helper cannot print a character chart. Tests
    // that want another report tick its box and click the button themselves.
    void clickPrint()
    {
        w->mainPage->printOptions->chkSample->setChecked(true);
        QTest::mouseClick(w->mainPage->cmdPrint, Qt::LeftButton);
    }
};

TEST_F(PdfPrinter, SampleTextJobThroughTheWindow)
{
    RealPrintWindow w(*printer);
    w.select({"DejaVu Sans", "DejaVu Serif", "Liberation Mono"});
    w->session.texts.HeadingFontName = "DejaVu Sans";
    w->editPage->txtTitle->setText("Specimens");
    w.clickPrint();
    ASSERT_TRUE(showedNoMessage(w.p.dialogs));
    ASSERT_EQ(files().size(), 1);
    ASSERT_TRUE(files().first().startsWith("Sample Text ")) << files().first().toStdString();
    const QString pdf = QDir(printer->pdfFolder()).filePath(files().first());
    const QList<PdfWord> words = pdfWords(pdf, 1);

    const std::optional<PdfWord> title = findWord(words, "Specimens");
    ASSERT_TRUE(title);
    // Pixel 360 is 18 + 43.2 = 61.2 points from the paper's left edge, and pixel 270 is 50.4
    // points from its top.
    EXPECT_NEAR(title->xMin, points(360, 600), 1.0);
    EXPECT_NEAR(title->yMin, points(270, 600), 1.5);
    // Blocks of 102 + 3 x 121 + 60 pixels from y = 480: name lines, then the alphabet.
    const char* const names[] = {"Serif", "Mono"};
    // Starts at the second block, 102 + 363 + 60 = 525 pixels below the first. "Serif" is expected
    // at pixel 1005, or 138.6 points, and "Mono" at pixel 1530, or 201.6 points. Each of the two
    // words occurs in only one of the chosen family names, so it marks its block.
    int top = 480 + 525;
    for (const char* name : names) {
        const std::optional<PdfWord> found = findWord(words, name);
        ASSERT_TRUE(found) << name;
        EXPECT_NEAR(found->yMin, points(top, 600), 1.5) << name;
        top += 525;
    }
    int alphabets = 0;
    for (const PdfWord& word : words)
        if (word.text == "ABCDEFGHIJKLMNOPQRSTUVWXYZ") {
            EXPECT_NEAR(word.xMin, points(360, 600), 1.0);
            // The alphabet stands 102 pixels below its block's top: pixel 582 for the first and
            // 582 + 1050 = 1632 for the third, or 87.84 and 213.84 points. The count doubles as
            // block number, so the words must come from the top down.
            EXPECT_NEAR(word.yMin, points(480 + 102 + 525 * alphabets, 600), 1.5);
            ++alphabets;
        }
    EXPECT_EQ(alphabets, 3);
    // Each sample in its own face.
    const QString embedded = fontsEmbeddedIn(pdf);
    for (const char* face : {"DejaVuSans", "DejaVuSerif", "LiberationMono"})
        EXPECT_TRUE(embedded.contains(face)) << face;
}

// Each delivered page lets go of Qt's font engines; the window must draw as it did.
TEST_F(PdfPrinter, TheWindowDrawsAsBeforeAfterPagesAreDelivered)
{
    RealPrintWindow w(*printer);
    w.select({"DejaVu Serif", "Liberation Mono"});
    // The second grab, once the first paint has set the list's scroll range.
    const auto picture = [&](QWidget* page) {
        // Each picture sets its page and lets pending events run first, so a layout or repaint
        // left over from printing cannot make two pictures differ.
        w->setActivePageQuietly(page);
        QCoreApplication::processEvents();
        w->grab();
        QCoreApplication::processEvents();
        return w->grab().toImage();
    };
    const auto print = [&] {
        // Taking a picture can leave another tab in front, and the mouse click needs the print
        // button's page to be showing.
        w->setActivePageQuietly(w->tabMain);
        w.clickPrint();
        ASSERT_TRUE(showedNoMessage(w.p.dialogs));
    };
    // The first job leaves the options and the focus as a job does.
    print();
    // This font object is kept across the second job and measured again at the end. It tests a
    // font made before the delivery, while the pictures test what the widgets draw.
    const QFont made = w->mainPage->memDispFont->font();
    const int advance = QFontMetrics(made).horizontalAdvance("Specimen");
    // The reference pictures are taken after one job and compared after another, so both show the
    // window in the state that a finished job leaves.
    const QImage main = picture(w->tabMain);
    const QImage showAll = picture(w->tabShowAll);
    print();
    ASSERT_EQ(files().size(), 2);
    EXPECT_EQ(picture(w->tabMain), main);
    EXPECT_EQ(picture(w->tabShowAll), showAll);
    EXPECT_EQ(QFontMetrics(made).horizontalAdvance("Specimen"), advance);
}

// Installed families with few faces each and Latin letters, in list order: their
// sample lines read back as the letters they are.
QStringList plainFamilies(FontconfigFontServices& fonts, int count)
{
    // Families in this list are left out by exact name, the Unifont ones by prefix. Of the Noto
    // families only the three named below pass.
    static const QStringList symbols = {"D050000L", "Standard Symbols PS"};
    static const QStringList latinNoto = {"Noto Sans", "Noto Sans Mono", "Noto Serif"};
    QStringList list;
    // The list comes out shorter than count when too few families qualify, so callers have to
    // check its size.
    for (const QString& family : fonts.installedFamilies())
        if (list.size() < count && (!family.startsWith("Noto") || latinNoto.contains(family)) &&
            !family.startsWith("Unifont") && !symbols.contains(family))
            list << family;
    return list;
}

// The first page's size in whole points, as "595 x 842".
QString pdfPageSize(const QString& pdf)
{
    // The tool prints fractions, such as 595.276 x 841.89 for A4, which round to "595 x 842".
    // Output without a page size gives empty captures and so "0 x 0", which fails the comparison.
    static const QRegularExpression size(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)");
    const QRegularExpressionMatch m = size.match(toolOutput("pdfinfo", {pdf}));
    return QString("%1 x %2").arg(std::lround(m.captured(1).toDouble())).arg(std::lround(m.captured(2).toDouble()));
}

int countOf(const QStringList& words, const QString& word)
{
    // Counts whole list entries equal to the word; an entry that merely contains it does not
    // count.
    return int(words.count(word));
}

// Runs the action on the dialog of that name once it is up: a job lets events through
// before its dialog opens, so the action waits for it.
void whenDialogIsUp(const QString& name, const std::function<void(QDialog*)>& action)
{
    // Call this before the step that opens the dialog. That step blocks while the modal dialog is
    // up, and the timer then fires from the dialog's own event loop, looking every 10 milliseconds
    // and leaving any other dialog alone.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, name, action] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != name)
            return;
        // Stopped before the action runs, because an action that lets events through would
        // otherwise be started a second time. The timer is deleted later and not at once, since
        // this code is running from its own signal.
        timer->stop();
        timer->deleteLater();
        action(dialog);
    });
    timer->start(10);
}

// Answers the print preview, once it is up: notes how many pages it shows, then presses
// Print or Close.
void answerPreview(int& shownPages, bool print)
{
    // The page count is written through a reference after answerPreview() has returned, so the
    // caller's variable must live until the dialog has closed.
    whenDialogIsUp("PrintPreviewDialog", [&shownPages, print](QDialog* dialog) {
        auto* view = dialog->findChild<QPrintPreviewWidget*>("previewPages");
        ASSERT_NE(view, nullptr);
        shownPages = view->pageCount();
        // Each button has an accelerator of its own, or the key presses none of them.
        QList<QKeySequence> keys;
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            // A button text with an ampersand gives a key such as Alt+P, and one without gives an
            // empty sequence. Two buttons without an accelerator therefore fail as a clash too.
            const QKeySequence key = QKeySequence::mnemonic(button->text());
            EXPECT_FALSE(keys.contains(key)) << button->text().toStdString();
            keys << key;
        }
        dialog->findChild<QPushButton*>(print ? "cmdPreviewPrintPages" : "cmdPreviewClose")->click();
    });
}

TEST_F(PdfPrinter, ReportsGiveOneFileWithTheirPagesOnEachPaperAndThePreviewShowsThoseVeryPages)
{
    // The block counts follow from the layout, 480 pixels and then 525 per block. A4 has about
    // 6716 printable pixels in height: eleven blocks end at 6255 and a twelfth would end at 6780.
    // Letter landscape has 4800: eight end at 4680, a ninth at 5205. Both rows add up to the
    // twenty fonts.
    const struct {
        const char* name;
        QPageSize::PageSizeId size;
        QPageLayout::Orientation orientation;
        QString points;
        // Sample blocks per page for twenty fonts: as many as the page's height takes.
        QList<int> sampleBlocks;
    } papers[] = {
        {"A4", QPageSize::A4, QPageLayout::Portrait, "595 x 842", {11, 9}},
        {"Letter landscape", QPageSize::Letter, QPageLayout::Landscape, "792 x 612", {8, 8, 4}},
    };
    const struct {
        // A pointer to member and not a widget, because each round builds a new window and the
        // check box has to be looked up in that one.
        QCheckBox* PrintOptionsPanel::*report;
        int fonts;
        int pages; // 0: one page per sample block count
        QString title;
    } jobs[] = {
        {&PrintOptionsPanel::chkSample, 20, 0, "Sample Text"},
        {&PrintOptionsPanel::chkCharChart, 5, 5, "Character Chart"},
    };
    for (const auto& paper : papers) {
        for (const auto& job : jobs) {
            const std::string what = std::string(paper.name) + ", " + job.title.toStdString();
            const int pages = job.pages > 0 ? job.pages : int(paper.sampleBlocks.size());
            // A fresh documents folder for each round lets the file counts below start at none,
            // whatever the round before delivered.
            QTemporaryDir jobDocuments;
            alone.folders.documents = jobDocuments.path();
            // Set before the window is made. The printer is shared by all rounds, so the paper of
            // the previous one would otherwise still apply.
            printer->setPaper(QPageSize(paper.size), paper.orientation);
            RealPrintWindow w(*printer);
            w->session.texts.HeadingFontName = "DejaVu Sans";
            const QStringList families = plainFamilies(fonts, job.fonts);
            // With fewer families installed, the page counts below would be wrong for a reason
            // that has nothing to do with printing.
            ASSERT_EQ(families.size(), job.fonts);
            w.select(families);
            (w->mainPage->printOptions->*job.report)->setChecked(true);
            w->mainPage->cmdPrint->click();
            ASSERT_TRUE(showedNoMessage(w.p.dialogs));
            ASSERT_EQ(pdfs().size(), 1) << what;
            const QString printed = QDir(printer->pdfFolder()).filePath(pdfs().first());
            EXPECT_TRUE(pdfs().first().startsWith(job.title + " ")) << what;
            ASSERT_EQ(pdfPageCount(printed), pages) << what;
            EXPECT_EQ(pdfPageSize(printed), paper.points) << what;
            ASSERT_EQ(w.p.dialogs.fileMessages.size(), 1) << what;
            EXPECT_EQ(w.p.dialogs.fileMessages[0].text, "Printed " + QString::number(pages) + " pages to\r" + printed);
            const QList<QStringList> words = wordsPerPage(printed);
            if (job.report == &PrintOptionsPanel::chkSample) {
                for (int page = 0; page < pages; ++page)
                    EXPECT_EQ(countOf(words[page], "ABCDEFGHIJKLMNOPQRSTUVWXYZ"), paper.sampleBlocks[page])
                        << what << ", page " << page + 1;
            } else {
                // Chart pages follow the order of the chosen families. Only the first word of the
                // name is looked for, "DejaVu" for "DejaVu Sans", because the read-back splits
                // text at spaces.
                for (int page = 0; page < pages; ++page)
                    EXPECT_TRUE(words[page].contains(families[page].section(' ', 0, 0)))
                        << what << ", page " << page + 1;
            }

            // The preview shows the same pages; Print there delivers exactly those.
            int shown = 0;
            // The answer is set up first because trigger() returns only after the preview has
            // closed.
            answerPreview(shown, false);
            w->PrintPreview1->trigger();
            EXPECT_EQ(shown, pages) << what;
            EXPECT_EQ(pdfs().size(), 1) << what << ": closing the preview prints nothing";
            answerPreview(shown, true);
            w->PrintPreview1->trigger();
            EXPECT_EQ(shown, pages) << what;
            ASSERT_EQ(pdfs().size(), 2) << what;
            // The two names' sort order does not tell which file is newer, so the one that is not
            // the first print's name is taken.
            const QString fromPreview =
                QDir(printer->pdfFolder())
                    .filePath(pdfs().first() == QFileInfo(printed).fileName() ? pdfs().last() : pdfs().first());
            // Comparing the words page by page catches a wrong order or a changed page break,
            // which an equal page count would miss.
            EXPECT_EQ(wordsPerPage(fromPreview), words) << what;
            EXPECT_EQ(pdfPageSize(fromPreview), paper.points) << what;
        }
    }
}

TEST_F(PdfPrinter, PrintSetupChoosesPaperAndOrientationKeptWhileTheProgramRuns)
{
    EXPECT_EQ(printer->paperSizes().size(), 4);
    for (QPageSize::PageSizeId id : {QPageSize::A4, QPageSize::Letter, QPageSize::Legal, QPageSize::A5})
        EXPECT_TRUE(printer->paperSizes().contains(QPageSize(id))) << QPageSize(id).name().toStdString();
    RealPrintWindow w(*printer);
    QStringList offered;
    // Registered before the click, since the click returns only once the dialog is closed. The
    // reference captures are sound because the variables outlive that click.
    whenDialogIsUp("PrinterSetupDialog", [&](QDialog* dialog) {
        auto* papers = dialog->findChild<QComboBox*>("cboPaperSize");
        ASSERT_NE(papers, nullptr);
        for (int i = 0; i < papers->count(); ++i)
            offered << papers->itemText(i);
        papers->setCurrentIndex(papers->findText("Legal"));
        dialog->findChild<QRadioButton*>("optLandscape")->setChecked(true);
        dialog->accept();
    });
    w->mainPage->cmdPrintSetup->click();
    EXPECT_EQ(offered.size(), 4);
    EXPECT_TRUE(offered.contains("Legal"));
    // Equivalence compares the sizes themselves, so the name the paper was chosen under does not
    // matter.
    EXPECT_TRUE(printer->pageLayout().pageSize().isEquivalentTo(QPageSize(QPageSize::Legal)));
    EXPECT_EQ(printer->pageLayout().orientation(), QPageLayout::Landscape);

    // The dialog opens on the choice, and Cancel keeps it.
    QString shownPaper;
    bool shownLandscape = false;
    whenDialogIsUp("PrinterSetupDialog", [&](QDialog* dialog) {
        shownPaper = dialog->findChild<QComboBox*>("cboPaperSize")->currentText();
        shownLandscape = dialog->findChild<QRadioButton*>("optLandscape")->isChecked();
        // Cancelled without changing anything first, so this shows that opening and leaving the
        // dialog does not reset the paper.
        dialog->reject();
    });
    w->mainPage->cmdPrintSetup->click();
    EXPECT_EQ(shownPaper, "Legal");
    EXPECT_TRUE(shownLandscape);
    EXPECT_EQ(printer->pageLayout().orientation(), QPageLayout::Landscape);

    w->mainPage->printOptions->chkCharChart->setChecked(true);
    w.select({"DejaVu Sans"});
    w->mainPage->cmdPrint->click();
    ASSERT_EQ(pdfs().size(), 1);
    // Legal is 8.5 by 14 inches, or 612 by 1008 points, and landscape swaps the two.
    EXPECT_EQ(pdfPageSize(QDir(printer->pdfFolder()).filePath(pdfs().first())), "1008 x 612");
}

// The documents folder on a small disk: a tmpfs when running as root, else every file
// of this process limited in size, which fails writes the same way.
class SmallDisk {
public:
    explicit SmallDisk(const QString& folder, int kilobytes)
    {
        // Even root may not be allowed to mount, for example in a container, so a failed mount
        // falls back to the size limit too. Exactly one of mounted and limit is set afterwards,
        // and the destructor and cause() go by that.
        if (getuid() == 0 &&
            QProcess::execute("mount", {"-t", "tmpfs", "-o", QString("size=%1k").arg(kilobytes), "tmpfs", folder}) == 0)
            mounted = folder;
        else
            limit = std::make_unique<FileSizeLimit>(rlim_t(kilobytes) * 1024);
    }
    ~SmallDisk()
    {
        // The limit holds for the whole process, so it ends with this object. Unmounting uncovers
        // the real folder again, and whatever was written to the small disk is gone.
        limit.reset();
        if (!mounted.isEmpty())
            QProcess::execute("umount", {mounted});
    }
    // The words the failure is reported with.
    QString cause() const { return mounted.isEmpty() ? "File too large" : "No space left on device"; }

private:
    QString mounted;
    std::unique_ptr<FileSizeLimit> limit;
};

TEST_F(PdfPrinter, AFullDiskDeliversNoBrokenFileAndTheErrorNamesTheFolderAndTheCause)
{
    RealPrintWindow w(*printer);
    w.select({"DejaVu Sans", "DejaVu Serif", "Liberation Mono"});
    w->session.texts.HeadingFontName = "DejaVu Sans";
    // The folder has to exist before a disk can be mounted over it, and no job has created it yet.
    ASSERT_TRUE(QDir().mkpath(printer->pdfFolder()));
    {
        // Room for 8192 bytes, too little for a PDF with three embedded faces. The scope ends
        // before the second print, so that job has the real folder back.
        const SmallDisk disk(printer->pdfFolder(), 8);
        w.clickPrint();
        ASSERT_EQ(w.p.dialogs.shown.size(), 1);
        const QString text = w.p.dialogs.shown[0].text;
        EXPECT_TRUE(text.contains(printer->pdfFolder())) << text.toStdString();
        EXPECT_TRUE(text.contains(disk.cause())) << text.toStdString();
        EXPECT_EQ(w.p.dialogs.shown[0].type, MsgType::Error);
        EXPECT_TRUE(w.p.dialogs.fileMessages.isEmpty()) << "nothing was delivered";
        // Checked while the small disk is still in place. Hidden files count as well, so a
        // half-written temporary file would fail here.
        EXPECT_TRUE(files().isEmpty()) << files().join(" ").toStdString();
        EXPECT_FALSE(printer->printing());
    }
    // With room again the same job delivers one whole file.
    w.clickPrint();
    // Still one message, the one from the failed job: the second print added none.
    EXPECT_EQ(w.p.dialogs.shown.size(), 1);
    ASSERT_EQ(files().size(), 1);
    EXPECT_EQ(pdfPageCount(QDir(printer->pdfFolder()).filePath(files().first())), 1);
}

// One server serves all tests of this suite, since starting it is slow, while printer, fonts and
// documents folder are new for each test. PDFs therefore pile up in the server's out folder, and a
// new test that prints changes the counts the others see.
class CupsQueue : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server = new CupsServer; }
    // Runs after the last test. The CUPS setting outlives the server, so it is reset here, or
    // later suites would still point at a socket that is gone.
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
        pointCupsAt({});
    }
    void SetUp() override
    {
        // Skipping returns from SetUp, so printer stays null, and the test body does not run in
        // that case.
        if (!server->problem.isEmpty())
            GTEST_SKIP() << server->problem.toStdString();
        // Comes before the printer is made, so that the printer is set up against the private
        // server and not the system's.
        pointCupsAt(server->socket());
        folders.documents = documents.path();
        printer = std::make_unique<SystemPrinter>(fonts, folders);
    }
    static CupsServer* server;
    QTemporaryDir documents;
    FakeSpecialFolders folders;
    FontconfigFontServices fonts;
    std::unique_ptr<SystemPrinter> printer;
};
CupsServer* CupsQueue::server = nullptr;

TEST_F(CupsQueue, IsListedAndChosenWithItsResidentFonts)
{
    EXPECT_EQ(printer->printerNames(), (QStringList{server->queue, SystemPrinter::pdfPrinterName}));
    EXPECT_EQ(printer->printerIndex(), 0);
    const QStringList list = printer->fonts();
    for (const char* resident : {"Courier", "Helvetica", "Times-Roman", "Symbol", "ZapfDingbats"})
        EXPECT_TRUE(list.contains(resident)) << resident;
    // The 35 resident names come on top of the installed families, and none may be lost even if an
    // installed family has a similar name.
    EXPECT_EQ(list.size(), fonts.installedFamilies().size() + 35);

    RealPrintWindow w(*printer);
    ASSERT_FALSE(w->mainPage->lstFonts->findItems("AvantGarde-Book", Qt::MatchExactly).isEmpty());
    w->mainPage->lstFonts->setCurrentItem(
        w->mainPage->lstFonts->findItems("AvantGarde-Book", Qt::MatchExactly).first());
    w->mainPage->lstFontsClick();
    EXPECT_EQ(w->mainPage->lblFontType->text(), "Font Type: Printer Resident");
}

// Answers the printer setup dialog, once it is up, by choosing the row and pressing OK.
void chooseInSetupDialog(int row)
{
    // Runs in the first event loop pass after the call, which must be the setup dialog's own.
    // Unlike whenDialogIsUp() it does not wait: if events are let through before the dialog opens,
    // the check for a dialog fails.
    QTimer::singleShot(0, [row] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* list = dialog->findChild<QListWidget*>("lstPrinters");
        ASSERT_NE(list, nullptr);
        list->setCurrentRow(row);
        dialog->accept();
    });
}

TEST_F(CupsQueue, PrintSetupToThePdfPrinterDropsTheResidentFonts)
{
    RealPrintWindow w(*printer);
    ASSERT_EQ(w->session.selection.FontCount, fonts.installedFamilies().size() + 35);
    // Rows follow the order of printerNames(): 0 is the queue and 1 the PDF printer.
    chooseInSetupDialog(1);
    w->mainPage->cmdPrintSetup->click();
    EXPECT_EQ(printer->printerIndex(), 1);
    EXPECT_EQ(w->session.selection.FontCount, fonts.installedFamilies().size());
    EXPECT_TRUE(w->mainPage->lstFonts->findItems("Helvetica", Qt::MatchExactly).isEmpty());
    // The test selected nothing itself, so this shows that the list, once refilled, comes with one
    // font selected.
    EXPECT_EQ(w->session.selection.SelectedCount, 1);

    chooseInSetupDialog(0);
    w->mainPage->cmdPrintSetup->click();
    EXPECT_EQ(printer->printerIndex(), 0);
    EXPECT_EQ(w->session.selection.FontCount, fonts.installedFamilies().size() + 35);
}

TEST_F(CupsQueue, OnePdfPerPageAndACancelledPageNeverArrives)
{
    RealPrintWindow w(*printer);
    QStringList fourteen = {"Helvetica", "Times-Roman"};
    for (const QString& family : fonts.installedFamilies())
        if (fourteen.size() < 14 && !family.startsWith("Noto"))
            fourteen << family;
    // Two resident names and twelve installed families. The number matters because the cancelled
    // job has to get past a page of eleven and reach the twelfth font.
    ASSERT_EQ(fourteen.size(), 14);
    // The queue's Letter sheet is printable to its edges, 11 inches: eleven blocks to a page.
    printer->setPaper(QPageSize(QPageSize::Letter), QPageLayout::Portrait);
    // Twelve fonts at eleven to a page make two pages, the second with a single block. The queue
    // turns each page into a PDF of its own, so two files are expected.
    w.select(fourteen.mid(0, 12));
    w.clickPrint();
    ASSERT_TRUE(showedNoMessage(w.p.dialogs));
    const QStringList arrived = server->waitForPdfs(2);
    ASSERT_EQ(arrived.size(), 2);
    // The queue's filter renders the text as glyph drawings, so pages are told apart by size.
    for (const QString& pdf : arrived)
        EXPECT_EQ(pdfPageCount(QDir(server->outFolder()).filePath(pdf)), 1) << pdf.toStdString();

    // Cancelled as the twelfth of fourteen fonts is reached, on the second page: only the
    // first page comes out.
    w.select(fourteen);
    int twelfthRow = -1;
    // The counter goes up only on selected rows, because the left condition guards the increment.
    // The row is needed, and not just the number 12, since unselected fonts lie between the
    // selected ones in the list.
    for (int row = 0, selected = 0; row < w->mainPage->lstFonts->count() && selected < 12; ++row)
        if (w->mainPage->lstFonts->item(row)->isSelected() && ++selected == 12)
            twelfthRow = row;
    // The count starts again at 0, so that the earlier job's pumps do not shift the moment of the
    // cancel. Rows start at 0 and pumps at 1, hence the added one.
    w.p.pump.pumps = 0;
    w.p.pump.actions[twelfthRow + 1] = [&] { w->frmPrinting->cmdCancel->click(); };
    w.clickPrint();
    // A cancel is the user's own choice and must not be reported as an error.
    EXPECT_TRUE(w.p.dialogs.shown.isEmpty()) << w.p.dialogs.texts().join("|").toStdString();
    EXPECT_EQ(w->frmPrinting->lblPrinted->text(), "Samples Printed: 12");
    // Two files from the first job and one from this. The wait's extra two seconds give a wrongly
    // sent second page time to show up.
    EXPECT_EQ(server->waitForPdfs(3).size(), 3);
    EXPECT_FALSE(printer->printing());
}

// Stops the server shared by the suite, so it has to stay the last test here; one placed after it
// would find no queue. The order is a refused job, a good one, then a vanished server, which shows
// that printing recovers each time.
TEST_F(CupsQueue, RefusedJobAndVanishedServerAreReported)
{
    RealPrintWindow w(*printer);
    w.select({"DejaVu Sans"});
    // Earlier tests have left their files in the shared out folder, so the new one is counted from
    // here.
    const int before = int(server->pdfs().size());
    ASSERT_EQ(QProcess::execute("cupsreject", {"-h", server->socket(), server->queue}), 0);
    w.clickPrint();
    // The queue accepts jobs again before any check, because a failed ASSERT would leave the test
    // with the queue still refusing.
    QProcess::execute("cupsaccept", {"-h", server->socket(), server->queue});
    ASSERT_EQ(w.p.dialogs.shown.size(), 1);
    EXPECT_TRUE(w.p.dialogs.shown[0].text.contains(server->queue)) << w.p.dialogs.shown[0].text.toStdString();
    EXPECT_FALSE(printer->printing());
    EXPECT_TRUE(w->frmPrinting->isHidden());

    w.clickPrint();
    // One message as before, so the good job added none and the refusal left nothing behind in the
    // window or the printer.
    EXPECT_EQ(w.p.dialogs.shown.size(), 1);
    EXPECT_EQ(server->waitForPdfs(before + 1).size(), before + 1);

    server->stop();
    w.clickPrint();
    ASSERT_EQ(w.p.dialogs.shown.size(), 2);
    EXPECT_TRUE(w.p.dialogs.shown[1].text.startsWith("The printer " + server->queue + " is not available"))
        << w.p.dialogs.shown[1].text.toStdString();
    EXPECT_FALSE(printer->printing());
    EXPECT_TRUE(w->frmPrinting->isHidden());
    // The next job, on the PDF printer, works.
    printer->setPrinterIndex(int(printer->printerNames().indexOf(SystemPrinter::pdfPrinterName)));
    w.clickPrint();
    EXPECT_EQ(w.p.dialogs.shown.size(), 2);
    // The documents folder is new for this test and the earlier jobs went to the queue, so the
    // single file can only come from the last print.
    EXPECT_EQ(QDir(printer->pdfFolder()).entryList({"*.pdf"}, QDir::Files).size(), 1);
}

}
