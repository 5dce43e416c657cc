// The Preview/Install printout: blocks, styles, Cancel, errors, and the fonts printed in their own faces.
#include "catalogue/MainPage.h"
#include "catalogue/PrintOptionsPanel.h"
#include "platform/FontconfigFontServices.h"
#include "platform/SfntTables.h"
#include "preview/DirectoryList.h"
#include "preview/PreviewItem.h"
#include "printing/Printmsg.h"
#include "settings/EditSampleTextPage.h"
#include "support/MessageChecks.h"
#include "support/PdfPrinterAlone.h"
#include "support/PdfReadBack.h"
#include "support/PreviewFixtures.h"
#include "support/TestPlatform.h"
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace PreviewFixtures;

namespace {

// Fonts "Font A" … in files a.ttf …, family "Family A" …, loaded into the
// Preview/Install page and all moved to the selected list.
struct PreviewPrintWindow {
    QTemporaryDir dir;
    TestPlatform p;
    std::unique_ptr<TestWindow> window = std::make_unique<TestWindow>(p);
    TfrmMain* w = window->window.get();

    PreviewPrintWindow() { w->session.texts.HeadingFontName = "Arial"; }
    QString path(const QString& fileName) const { return QDir(dir.path()).filePath(fileName); }
    static QString letter(int i) { return QString(QChar('A' + i)); }
    void selectFonts(int count)
    {
        for (int i = 0; i < count; ++i)
            writeFont(dir.path(), letter(i).toLower() + ".ttf", "Family " + letter(i), "Font " + letter(i));
        loadFolder(w, dir.path());
        w->previewInstallPage->cmdAddAll->click();
        // The page's sample font is no business of the printout's.
        w->previewInstallPage->RemoveTempFont();
    }
    void print() { w->previewInstallPage->cmdPreviewPrint->click(); }

    // The name lines of a page: the heading font at 10 points below the heading's two texts.
    QStringList blockNames(const RecordedDocument& doc) const
    {
        QStringList names;
        const QList<CanvasOp> texts = doc.texts();
        for (qsizetype i = 2; i < texts.size(); ++i)
            if (texts[i].fontName == w->session.texts.HeadingFontName && texts[i].fontSize == 10)
                names << texts[i].text;
        return names;
    }
    // The texts drawn in a face other than the heading font: the sample lines.
    static QList<CanvasOp> sampleLines(const RecordedDocument& doc, const QString& face)
    {
        QList<CanvasOp> lines;
        for (const CanvasOp& op : doc.texts())
            if (op.fontName == face)
                lines << op;
        return lines;
    }
};

struct PreviewPrint : ::testing::Test, PreviewPrintWindow {};

TEST_F(PreviewPrint, ThreeFontsAtElevenPrintOnePageOfThreeBlocksUnderThePlainHeading)
{
    selectFonts(3);
    w->editPage->txtTitle->setText("Preview specimens");
    w->editPage->txtSample->setText("Unsaved words");
    w->mainPage->printOptions->chkBold->setChecked(true); // the Main page's options are not the printout's
    ASSERT_TRUE(w->previewInstallPage->cmdPreviewPrint->isEnabled());
    print();

    ASSERT_EQ(p.printer.documents.size(), 1);
    ASSERT_EQ(p.printer.ended().size(), 1);
    const RecordedDocument page = p.printer.ended()[0];
    const QList<CanvasOp> texts = page.texts();
    EXPECT_EQ(texts[0].text, "Preview specimens");
    EXPECT_EQ(texts[1].text, "   Size: 11 points");
    EXPECT_EQ(blockNames(page), (QStringList{"Font A", "Font B", "Font C"}));
    for (int i = 0; i < 3; ++i) {
        const QList<CanvasOp> lines = sampleLines(page, "Family " + letter(i));
        ASSERT_EQ(lines.size(), 3) << i;
        EXPECT_EQ(lines[0].fontSize, 11);
        EXPECT_EQ(lines[2].text, "Unsaved words");
        // Each block in its entry's own file, whatever carries the family's name.
        EXPECT_EQ(lines[0].style, FontStyle::ofFile(path(letter(i).toLower() + ".ttf"), 0));
    }
    EXPECT_EQ(w->frmPrinting->lblSelected->text(), "Fonts Selected: 3");
    EXPECT_EQ(w->frmPrinting->lblPrinted->text(), "Samples Printed: 3");
    EXPECT_TRUE(w->frmPrinting->isHidden());
    EXPECT_TRUE(p.dialogs.shown.isEmpty());
    EXPECT_TRUE(w->previewInstallPage->cmdPreviewPrint->isEnabled());
    EXPECT_TRUE(w->mainPage->cmdPrint->isEnabled());
    EXPECT_FALSE(w->session.printJob.running());
}

TEST_F(PreviewPrint, FontsStayAddedAndListedAfterThePrintout)
{
    selectFonts(3);
    print();
    EXPECT_EQ(w->previewInstallPage->PreviewFontsDir, dir.path() + "/");
    EXPECT_EQ(texts(w->previewInstallPage->PreviewFonts), (QStringList{"Font A", "Font B", "Font C"}));
    EXPECT_EQ(fontDataOf(w->previewInstallPage->PreviewFonts->item(1)), (TFontData{"Family B", "b.ttf"}));
    for (const char* file : {"a.ttf", "b.ttf", "c.ttf"})
        EXPECT_EQ(p.fonts.additionCount(path(file)), 1) << file;
}

TEST(PreviewPrintPages, FullPagesBreakAndAPageOfOnlyTheHeadingNeverPrints)
{
    const struct {
        int fonts;
        QList<int> blocksPerPage;
        int discarded;
    } cases[] = {
        {12, {11, 1}, 0}, {11, {11}, 1}, // the last block fills the page: the page begun after it is dropped
    };
    for (const auto& c : cases) {
        PreviewPrintWindow t;
        t.selectFonts(c.fonts);
        t.print();
        QList<int> blocks;
        for (const RecordedDocument& page : t.p.printer.ended())
            blocks << int(t.blockNames(page).size());
        EXPECT_EQ(blocks, c.blocksPerPage) << c.fonts;
        int aborted = 0;
        for (const RecordedDocument& doc : t.p.printer.documents)
            aborted += doc.state == RecordedDocument::Aborted;
        EXPECT_EQ(aborted, c.discarded) << c.fonts;
        EXPECT_FALSE(t.p.printer.printing());
    }
}

TEST_F(PreviewPrint, SecondPrintoutWithdrawsTheFirstOnesFontsBeforeAddingItsOwn)
{
    selectFonts(3);
    const auto pick = [](ListBox* list, int row) {
        const QSignalBlocker quiet(list);
        list->setCurrentRow(row);
    };
    pick(w->previewInstallPage->lstSelected, 2); // Font C goes back
    w->previewInstallPage->cmdRemove->click();
    print();
    ASSERT_EQ(texts(w->previewInstallPage->lstSelected), (QStringList{"Font A", "Font B"}));
    w->previewInstallPage->cmdRemoveAll->click();
    pick(w->previewInstallPage->lstPreview, 2);
    w->previewInstallPage->cmdAdd->click();
    ASSERT_EQ(texts(w->previewInstallPage->lstSelected), QStringList{"Font C"});
    p.fonts.addLog.clear();
    print();

    const std::string addedOrWithdrawn = p.fonts.addLog.join(" ").toStdString();
    const QStringList expected = {"-" + path("a.ttf"), "-" + path("b.ttf"), "+" + path("c.ttf")};
    EXPECT_EQ(addedOrWithdrawn, expected.join(" ").toStdString());
    EXPECT_EQ(texts(w->previewInstallPage->PreviewFonts), QStringList{"Font C"});
}

TEST_F(PreviewPrint, SamplesTakeTheStyleOfTheFaceTheFullNameNames)
{
    const QString longName = "Gamma Extra Condensed Light Italic"; // 34 characters
    writeFont(dir.path(), "a.ttf", "Alpha", "Alpha Bold Italic");
    writeFont(dir.path(), "b.ttf", "Beta", "Beta Italic");
    writeFont(dir.path(), "c.ttf", "Gamma", longName);
    writeFont(dir.path(), "d.ttf", "Delta", "Delta Something");
    // Alpha's face goes by its full name; Beta's and Gamma's are known by family and
    // style; nothing at all is known of Delta's.
    p.fonts.facesOfFile[path("a.ttf")] = {{"Alpha Bold Italic", {"Bold Italic", TMPF_TRUETYPE, ANSI_CHARSET}}};
    p.fonts.fullNames["Beta Italic"] = {path("b.ttf"), {"Beta", "Italic"}};
    p.fonts.fullNames[longName] = {path("c.ttf"), {"Gamma", "Extra Condensed Light Italic"}};
    loadFolder(w, dir.path());
    w->previewInstallPage->cmdAddAll->click();
    print();

    ASSERT_EQ(p.printer.ended().size(), 1);
    const RecordedDocument page = p.printer.ended()[0];
    const struct {
        const char* family;
        const char* file;
        FontStyle style;
    } expected[] = {
        {"Alpha", "a.ttf", {true, true}},
        {"Beta", "b.ttf", {false, true, "Italic"}},
        {"Delta", "d.ttf", {false, false}}, // not the style the entry before it left
        {"Gamma", "c.ttf", {false, true, "Extra Condensed Light Italic"}},
    };
    for (const auto& e : expected) {
        const QList<CanvasOp> lines = sampleLines(page, e.family);
        ASSERT_EQ(lines.size(), 3) << e.family;
        FontStyle style = e.style;
        style.file = path(e.file);
        for (const CanvasOp& line : lines)
            EXPECT_EQ(line.style, style) << e.family;
    }
    EXPECT_EQ(blockNames(page), (QStringList{"Alpha Bold Italic", "Beta Italic", "Delta Something", longName}));
}

TEST_F(PreviewPrint, SizeBoxThatIsNoNumberPrintsAtFour)
{
    selectFonts(1);
    w->previewInstallPage->spnPreviewPrintSize->setText("abc");
    print();
    ASSERT_EQ(p.printer.ended().size(), 1);
    const RecordedDocument page = p.printer.ended()[0];
    EXPECT_EQ(page.texts()[1].text, "   Size: 4 points");
    const QList<CanvasOp> lines = sampleLines(page, "Family A");
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].fontSize, 4);
    // Lines step by the size plus 3.5 points at 300 dpi: R(7.5 / 72 * 300) = 31.
    EXPECT_EQ(lines[1].y - lines[0].y, 31);
}

TEST_F(PreviewPrint, CancelOnTheFirstPagePrintsNothingAndKeepsTheFontsAdded)
{
    selectFonts(4);
    // Pressed while the second font is being reached.
    p.pump.actions[p.pump.pumps + 2] = [this] { w->frmPrinting->cmdCancel->click(); };
    print();

    EXPECT_TRUE(p.printer.ended().isEmpty());
    ASSERT_EQ(p.printer.documents.size(), 1);
    EXPECT_EQ(p.printer.documents[0].state, RecordedDocument::Aborted);
    EXPECT_EQ(p.fonts.additionCount(path("a.ttf")), 1);
    EXPECT_EQ(p.fonts.additionCount(path("b.ttf")), 1);
    EXPECT_EQ(p.fonts.additionCount(path("c.ttf")), 0);
    EXPECT_EQ(texts(w->previewInstallPage->PreviewFonts).size(), 4);
    EXPECT_TRUE(w->frmPrinting->isHidden());

    w->previewInstallPage->UnloadPreviewFonts();
    EXPECT_EQ(p.fonts.additionCount(path("a.ttf")), 0);
    EXPECT_EQ(p.fonts.additionCount(path("b.ttf")), 0);
}

TEST_F(PreviewPrint, WithdrawingTheFontsDuringThePrintoutEndsItsWalk)
{
    selectFonts(4);
    p.pump.actions[p.pump.pumps + 2] = [this] { w->previewInstallPage->UnloadPreviewFonts(); };
    print();
    ASSERT_EQ(p.printer.ended().size(), 1);
    EXPECT_EQ(blockNames(p.printer.ended()[0]), QStringList{"Font A"});
    for (const char* file : {"a.ttf", "b.ttf", "c.ttf", "d.ttf"})
        EXPECT_EQ(p.fonts.additionCount(path(file)), 0) << file;
}

TEST_F(PreviewPrint, NoJobStartsInsideARunningOne)
{
    selectFonts(2);
    p.printer.fontLists = {QStringList{"Arial"}};
    w->setActivePageQuietly(w->tabMain);
    w->mainPage->LoadFontList();
    w->mainPage->lstFonts->item(0)->setSelected(true);
    w->mainPage->lstFontsClick();
    w->mainPage->printOptions->chkSample->setChecked(true);

    // A preview printout asked for inside the Main page's job, and the other way round.
    bool buttonsOff = false;
    p.pump.actions[p.pump.pumps + 1] = [&] {
        buttonsOff = !w->mainPage->cmdPrint->isEnabled() && !w->mainPage->cmdPrintSetup->isEnabled() &&
                     !w->previewInstallPage->cmdPreviewPrint->isEnabled();
        w->previewInstallPage->cmdPreviewPrintClick();
    };
    w->mainPage->cmdPrintClick();
    EXPECT_TRUE(buttonsOff);
    EXPECT_EQ(p.printer.documents.size(), 1);
    EXPECT_EQ(p.fonts.additionCount(path("a.ttf")), 0);

    p.printer.documents.clear();
    buttonsOff = false;
    p.pump.actions[p.pump.pumps + 1] = [&] {
        buttonsOff = !w->mainPage->cmdPrint->isEnabled() && !w->mainPage->cmdPrintSetup->isEnabled() &&
                     !w->previewInstallPage->cmdPreviewPrint->isEnabled();
        w->mainPage->cmdPrintClick();
    };
    w->previewInstallPage->cmdPreviewPrintClick();
    EXPECT_TRUE(buttonsOff);
    ASSERT_EQ(p.printer.ended().size(), 1);
    EXPECT_EQ(blockNames(p.printer.ended()[0]), (QStringList{"Font A", "Font B"}));
    EXPECT_EQ(p.printer.documents.size(), 1);
    EXPECT_TRUE(w->mainPage->cmdPrint->isEnabled());
    EXPECT_TRUE(w->previewInstallPage->cmdPreviewPrint->isEnabled());
}

TEST_F(PreviewPrint, PrinterErrorsAreShownAndLeaveNoPageOpen)
{
    const struct {
        const char* beginError;
        const char* endError;
    } cases[] = {
        {"The printer is not available.", ""},
        {"", "The printer went away."},
    };
    selectFonts(2);
    for (const auto& c : cases) {
        p.dialogs.shown.clear();
        p.printer.beginError = c.beginError;
        p.printer.endError = c.endError;
        print();
        const QString expected = *c.beginError ? c.beginError : c.endError;
        EXPECT_TRUE(showedMessages(p.dialogs, {{expected, MsgType::Error, MsgButtons::Ok}}));
        EXPECT_FALSE(p.printer.printing());
        EXPECT_TRUE(w->frmPrinting->isHidden());
        EXPECT_TRUE(w->previewInstallPage->cmdPreviewPrint->isEnabled());
        EXPECT_FALSE(w->session.printJob.running());
    }
}

TEST_F(PreviewPrint, PrintButtonAfterTheJobFollowsTheSelectedList)
{
    selectFonts(2);
    p.pump.actions[p.pump.pumps + 1] = [this] { w->previewInstallPage->cmdRemoveAll->click(); };
    print();
    EXPECT_EQ(w->previewInstallPage->lstSelected->count(), 0);
    EXPECT_FALSE(w->previewInstallPage->cmdPreviewPrint->isEnabled());
    EXPECT_EQ(p.printer.ended().size(), 1); // the walk went on over the fonts it listed
}

// The fonts a PDF embeds, by their names without a subset tag, as pdffonts lists them.
QStringList embeddedFonts(const QString& pdf)
{
    QProcess run;
    run.start("pdffonts", {pdf});
    run.waitForFinished(30000);
    QStringList names;
    const QStringList lines = QString::fromUtf8(run.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList columns = lines[i].split(' ', Qt::SkipEmptyParts);
        // The last five columns: emb, sub, uni, object number and generation.
        if (columns.size() >= 6 && columns[columns.size() - 5] == "yes")
            names << columns.first().section('+', -1);
    }
    return names;
}

// The preview page over the real fonts and the PDF printer alone, showing a folder.
struct RealPreviewPrint {
    FontconfigFontServices fonts;
    PdfPrinterAlone pdf{fonts};
    TestPlatform p;
    TestWindow w{p, *pdf.printer, fonts};

    explicit RealPreviewPrint(const QString& folder)
    {
        w->session.texts.HeadingFontName = "DejaVu Sans Mono";
        loadFolder(w.window.get(), folder);
    }
    // The fonts embedded in the one file printed, which is named after the preview job.
    QStringList fontsInThePrintedFile() const
    {
        const QStringList files = pdf.pdfFiles();
        EXPECT_EQ(files.size(), 1);
        if (files.size() != 1)
            return {};
        EXPECT_TRUE(QFileInfo(files.first()).fileName().startsWith("Preview Samples ")) << files.first().toStdString();
        return embeddedFonts(files.first());
    }
};

// The real fonts and PDF printer: uninstalled copies of system font files print in
// their own faces, which the PDF embeds.
TEST(PreviewPrintPdfReal, SelectedFontFilesPrintInTheirOwnFaces)
{
    // Debian keeps the Liberation fonts in one of two folders, by version.
    const auto systemFont = [](const QString& fileName) {
        for (const char* folder : {"dejavu", "liberation", "liberation2"}) {
            const QString path = QString("/usr/share/fonts/truetype/%1/%2").arg(folder, fileName);
            if (QFile::exists(path))
                return path;
        }
        return QString();
    };
    QStringList sources;
    for (const char* fileName :
         {"DejaVuSans-Bold.ttf", "LiberationSerif-Italic.ttf", "DejaVuSerif.ttf", "DejaVuSans-ExtraLight.ttf"}) {
        sources << systemFont(fileName);
        if (sources.last().isEmpty())
            GTEST_SKIP() << fileName << " is not installed";
    }
    QTemporaryDir fontsDir;
    for (const QString& source : sources)
        ASSERT_TRUE(QFile::copy(source, QDir(fontsDir.path()).filePath(QFileInfo(source).fileName())));

    RealPreviewPrint run(fontsDir.path());
    ASSERT_EQ(texts(run.w->previewInstallPage->lstPreview),
              (QStringList{"DejaVu Sans Bold", "DejaVu Sans ExtraLight", "DejaVu Serif", "Liberation Serif Italic"}));
    for (const QString& name :
         {QString("DejaVu Sans Bold"), QString("DejaVu Sans ExtraLight"), QString("Liberation Serif Italic")}) {
        run.w->previewInstallPage->lstPreview->setCurrentItem(
            run.w->previewInstallPage->lstPreview->findItems(name, Qt::MatchExactly).first());
        run.w->previewInstallPage->cmdAdd->click();
    }
    ASSERT_EQ(texts(run.w->previewInstallPage->lstSelected),
              (QStringList{"DejaVu Sans Bold", "DejaVu Sans ExtraLight", "Liberation Serif Italic"}));
    run.w->previewInstallPage->cmdPreviewPrint->click();

    ASSERT_TRUE(showedNoMessage(run.p.dialogs));
    const QStringList embedded = run.fontsInThePrintedFile();
    EXPECT_TRUE(embedded.contains("DejaVuSans-Bold")) << embedded.join(" ").toStdString();
    EXPECT_TRUE(embedded.contains("LiberationSerif-Italic")) << embedded.join(" ").toStdString();
    EXPECT_TRUE(embedded.contains("DejaVuSans-ExtraLight")) << embedded.join(" ").toStdString();
    // Neither sample fell back to its family's regular face, and the file left in the
    // available list did not print.
    for (const char* absent : {"DejaVuSans", "LiberationSerif", "DejaVuSerif"})
        EXPECT_FALSE(embedded.contains(absent)) << absent;
}

// `from` with its family and PostScript names replaced: a face nobody has installed.
QByteArray renamedFace(const QString& from, const QString& family, const QString& postScriptName)
{
    std::optional<SfntFace> face = readSfntFace(FileTools::readBytes(from), 0);
    if (!face || !face->find(sfntTag("name")))
        return {};
    face->replace(sfntTag("name"), *renamedNameTable(face->find(sfntTag("name"))->data, family, postScriptName));
    return writeSfntFile(*face);
}

// Two files of one family and style, and a file whose family is an installed one: each
// entry prints in its own file's face, which the PDF embeds under its own name.
TEST(PreviewPrintPdfReal, EntriesOfOneFamilyPrintEachInItsOwnFilesFace)
{
    const QString dejavu = "/usr/share/fonts/truetype/dejavu/";
    const struct {
        const char* file;
        const char* from;
        const char* family;
        const char* postScriptName;
    } files[] = {
        {"twin-sans.ttf", "DejaVuSans.ttf", "Twin Probe", "TwinProbeSans"},
        {"twin-serif.ttf", "DejaVuSerif.ttf", "Twin Probe", "TwinProbeSerif"},
        {"shadow.ttf", "DejaVuSansMono.ttf", "DejaVu Sans", "ShadowProbeMono"},
    };
    QTemporaryDir fontsDir;
    for (const auto& f : files) {
        const QByteArray bytes = renamedFace(dejavu + f.from, f.family, f.postScriptName);
        if (bytes.isEmpty())
            GTEST_SKIP() << f.from << " is not installed";
        FileTools::writeBytes(QDir(fontsDir.path()).filePath(f.file), bytes);
    }
    RealPreviewPrint run(fontsDir.path());
    // The entries go by their full names, which the files keep.
    ASSERT_EQ(texts(run.w->previewInstallPage->lstPreview),
              (QStringList{"DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif"}));
    run.w->previewInstallPage->cmdAddAll->click();
    run.w->previewInstallPage->cmdPreviewPrint->click();

    ASSERT_TRUE(showedNoMessage(run.p.dialogs));
    const QStringList embedded = run.fontsInThePrintedFile();
    for (const auto& f : files)
        EXPECT_TRUE(embedded.contains(f.postScriptName))
            << f.postScriptName << ": " << embedded.join(" ").toStdString();
    EXPECT_FALSE(embedded.contains("DejaVuSans"))
        << "the installed face stood in: " << embedded.join(" ").toStdString();
}

// A listed file removed before its page prints: the page says so in its place and the
// message names the file and the cause; the other entries' pages are delivered.
TEST(PreviewPrintPdfReal, AnEntrysFileRemovedBeforeItPrintsIsReportedAndTheRestDelivered)
{
    QTemporaryDir fontsDir;
    for (const char* file : {"DejaVuSans-Bold.ttf", "DejaVuSerif.ttf"})
        ASSERT_TRUE(
            QFile::copy(QString("/usr/share/fonts/truetype/dejavu/") + file, QDir(fontsDir.path()).filePath(file)));
    RealPreviewPrint run(fontsDir.path());
    ASSERT_EQ(texts(run.w->previewInstallPage->lstPreview), (QStringList{"DejaVu Sans Bold", "DejaVu Serif"}));
    run.w->previewInstallPage->cmdAddAll->click();
    const QString removed = QDir(fontsDir.path()).filePath("DejaVuSerif.ttf");
    ASSERT_TRUE(QFile::remove(removed));
    run.w->previewInstallPage->cmdPreviewPrint->click();

    const QStringList files = run.pdf.pdfFiles();
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(pdfPageCount(files.first()), 1);
    const QString words = toolOutput("pdftotext", {files.first(), "-"}).replace(QChar(0xFB01), "fi");
    EXPECT_TRUE(words.contains("This face cannot be printed: " + removed + ": the file does not exist"))
        << words.toStdString();
    ASSERT_EQ(run.p.dialogs.shown.size(), 1);
    EXPECT_EQ(run.p.dialogs.shown[0].type, MsgType::Error);
    EXPECT_TRUE(run.p.dialogs.shown[0].text.endsWith("Page 1: " + removed + ": the file does not exist"))
        << run.p.dialogs.shown[0].text.toStdString();
}

// A CFF-flavoured OpenType file and a collection built from real TrueType and CFF files:
// every face shows its sample in itself and prints in itself.
TEST(PreviewPrintPdf, OpenTypeFilesAndCollectionFacesShowAndPrintInTheirOwnFaces)
{
    const QString urw = "/usr/share/fonts/opentype/urw-base35/";
    const QString dejavu = "/usr/share/fonts/truetype/dejavu/";
    const QStringList collected = {dejavu + "DejaVuSans-Bold.ttf", urw + "NimbusSans-Bold.otf",
                                   dejavu + "DejaVuSerif.ttf"};
    QList<QByteArray> faces;
    for (const QString& path : collected + QStringList{urw + "NimbusRoman-Italic.otf"}) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            GTEST_SKIP() << path.toStdString() << " is not installed";
        faces << file.readAll();
    }
    QTemporaryDir fontsDir;
    FileTools::writeBytes(QDir(fontsDir.path()).filePath("Mixed.TTC"), makeCollection(faces.mid(0, 3)).Bytes);
    FileTools::writeBytes(QDir(fontsDir.path()).filePath("roman-italic.otf"), faces[3]);

    RealPreviewPrint run(fontsDir.path());
    ASSERT_EQ(texts(run.w->previewInstallPage->lstPreview),
              (QStringList{"DejaVu Sans Bold", "DejaVu Serif", "Nimbus Roman Italic", "Nimbus Sans Bold"}));
    struct Shown {
        const char* fullName;
        const char* family;
        bool bold;
        bool italic;
    };
    for (const Shown& s :
         {Shown{"DejaVu Sans Bold", "DejaVu Sans", true, false}, Shown{"DejaVu Serif", "DejaVu Serif", false, false},
          Shown{"Nimbus Roman Italic", "Nimbus Roman", false, true},
          Shown{"Nimbus Sans Bold", "Nimbus Sans", true, false}}) {
        SCOPED_TRACE(s.fullName);
        run.w->previewInstallPage->lstPreview->setCurrentItem(
            run.w->previewInstallPage->lstPreview->findItems(s.fullName, Qt::MatchExactly).first());
        QCoreApplication::processEvents();
        const QFontInfo shown(run.w->previewInstallPage->memDispPreview->font());
        // Qt names the foundry when an added face shares its family with an installed one.
        EXPECT_EQ(shown.family().section(" [", 0, 0), s.family);
        EXPECT_EQ(shown.bold(), s.bold);
        EXPECT_EQ(shown.italic(), s.italic);
    }
    for (const char* name : {"DejaVu Sans Bold", "Nimbus Roman Italic", "Nimbus Sans Bold"}) {
        run.w->previewInstallPage->lstPreview->setCurrentItem(
            run.w->previewInstallPage->lstPreview->findItems(name, Qt::MatchExactly).first());
        run.w->previewInstallPage->cmdAdd->click();
    }
    run.w->previewInstallPage->cmdPreviewPrint->click();

    ASSERT_TRUE(showedNoMessage(run.p.dialogs));
    const QStringList embedded = run.fontsInThePrintedFile();
    for (const char* present : {"DejaVuSans-Bold", "NimbusSans-Bold", "NimbusRoman-Italic"})
        EXPECT_TRUE(embedded.contains(present)) << present << ": " << embedded.join(" ").toStdString();
    for (const char* absent : {"DejaVuSerif", "NimbusSans-Regular", "NimbusRoman-Regular"})
        EXPECT_FALSE(embedded.contains(absent)) << absent;
    // The sample (now DejaVu Serif) and each printed face added the collection once;
    // withdrawing them all leaves nothing added.
    EXPECT_EQ(run.fonts.additionCount(QDir(fontsDir.path()).filePath("Mixed.TTC")), 3);
    run.w->previewInstallPage->UnloadPreviewFonts();
    run.w->previewInstallPage->RemoveTempFont();
    EXPECT_EQ(run.fonts.additionCount(QDir(fontsDir.path()).filePath("Mixed.TTC")), 0);
}

}
