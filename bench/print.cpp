// Sample Text pages of many fonts at 600 dpi on the built-in PDF printer: time per page
// and peak memory of the program's printer path (each face's own glyphs, no fallback)
// against Qt's default text path (font fallback on) drawing the same pages, and against a
// plain writer of the same pages on cairo, FreeType and HarfBuzz (each font's file known
// to it, its glyphs shaped and shown, one document).
//
//   bench_print            times both paths taking turns in one process, then measures
//                          each peak in a process of its own
//
// The fonts are copies of DejaVu Sans with family names of their own, so that every
// font is a face the printer has not met before.
#include "FakeSpecialFolders.h"
#include "GoalRow.h"
#include "ProcessMemory.h"
#include "platform/FontconfigFontServices.h"
#include "platform/SystemPrinter.h"
#include "printing/Rounding.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cstdio>
#include <ft2build.h>
#include <vector>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

namespace {

const char* const kSource = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const QStringList kSampleLines = {
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "abcdefghijklmnopqrstuvwxyz1234567890!@#$%^&*()-+=[]{}/:;\",.?",
    "The quick brown fox jumps over the lazy dog.",
};
constexpr int kDpi = 600;
constexpr double kSize = 11;

// Same-length replacements keep the naming table's offsets valid.
QByteArray renamed(QByteArray font, int number)
{
    const QString family = QString("Bench F%1").arg(number, 4, 10, QChar('0'));
    const QString postscript = QString("BenchF%1").arg(number, 4, 10, QChar('0'));
    auto utf16 = [](const QString& s) {
        QByteArray b;
        for (QChar c : s)
            b.append('\0').append(char(c.unicode()));
        return b;
    };
    font.replace(utf16("DejaVu Sans"), utf16(family));
    font.replace(QByteArray("DejaVu Sans"), family.toLatin1());
    font.replace(utf16("DejaVuSans"), utf16(postscript));
    font.replace(QByteArray("DejaVuSans"), postscript.toLatin1());
    return font;
}

QStringList makeFonts(FontServices& fonts, const QString& folder, int count)
{
    QFile source(kSource);
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", kSource);
        std::exit(1);
    }
    const QByteArray original = source.readAll();
    QStringList families;
    for (int i = 1; i <= count; ++i) {
        const QString path = QDir(folder).filePath(QString("bench-%1.ttf").arg(i));
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(renamed(original, i));
        out.close();
        fonts.addFontResource(path);
        families << QString("Bench F%1").arg(i, 4, 10, QChar('0'));
    }
    return families;
}

struct Layout {
    int x = R(0.6 * kDpi);
    int titleY = R(0.45 * kDpi);
    int right = R(7.5 * kDpi);
    int ruleY = R(0.7 * kDpi);
    int firstBlock = R(0.8 * kDpi);
    int nameStep = R(0.17 * kDpi);
    int lineStep = R((kSize + 3.5) / 72 * kDpi);
    int gap = R(0.1 * kDpi);
    int limit = R(10.5 * kDpi - 3 * (kSize + 3.5) / 72 * kDpi - 0.17 * kDpi);
};

// The families in pages, as many blocks to a page as the report puts there.
QList<QStringList> pagesOf(const QStringList& families)
{
    const Layout l;
    QList<QStringList> pages{{}};
    int y = l.firstBlock;
    for (const QString& family : families) {
        pages.last() << family;
        y += l.nameStep + int(kSampleLines.size()) * l.lineStep + l.gap;
        if (y > l.limit) {
            pages << QStringList{};
            y = l.firstBlock;
        }
    }
    if (pages.last().isEmpty())
        pages.removeLast();
    return pages;
}

// The program's path: one page on the printer's canvas, within the open print job.
void printOurPage(SystemPrinter& printer, const QStringList& families)
{
    const Layout l;
    printer.beginDoc();
    Canvas& c = printer.canvas();
    c.setFont("DejaVu Sans", 10, FontStyle{});
    c.textOut(l.x, l.titleY, "Bench");
    const QString text = "   Size: 11 points";
    c.textOut(l.right - c.textWidth(text), l.titleY, text);
    c.setPenWidth(kDpi / 100);
    c.moveTo(l.x, l.ruleY);
    c.lineTo(l.right, l.ruleY);
    int y = l.firstBlock;
    for (const QString& family : families) {
        QCoreApplication::processEvents(); // as the report lets events through per entry
        c.setFont("DejaVu Sans", 10, FontStyle{});
        c.textOut(l.x, y, family);
        y += l.nameStep;
        c.setFont(family, int(kSize), FontStyle{});
        for (const QString& line : kSampleLines) {
            c.textOut(l.x, y, line);
            y += l.lineStep;
        }
        y += l.gap;
    }
    printer.endDoc();
}

// The plain writer's face: the font file opened with FreeType, shown by cairo and
// shaped by HarfBuzz. It knows its files, so it asks fontconfig nothing.
struct PlainFace {
    FT_Face ft = nullptr;
    cairo_font_face_t* cairo = nullptr;
    hb_font_t* hb = nullptr;
    PlainFace(FT_Library library, const QString& file)
    {
        FT_New_Face(library, QFile::encodeName(file).constData(), 0, &ft);
        if (!ft)
            return;
        // cairo keeps its faces beyond their last use: its reference to the FreeType face
        // goes when cairo lets go of it.
        static cairo_user_data_key_t faceKey;
        cairo = cairo_ft_font_face_create_for_ft_face(ft, 0);
        FT_Reference_Face(ft);
        cairo_font_face_set_user_data(cairo, &faceKey, ft,
                                      [](void* face) { FT_Done_Face(static_cast<FT_Face>(face)); });
        hb = hb_ft_font_create_referenced(ft);
    }
    ~PlainFace()
    {
        if (hb)
            hb_font_destroy(hb);
        if (cairo)
            cairo_font_face_destroy(cairo);
        if (ft)
            FT_Done_Face(ft);
    }
    PlainFace(const PlainFace&) = delete;
    PlainFace& operator=(const PlainFace&) = delete;

    // The text shaped at a size in pixels with its left end at x on the baseline; the
    // pen's place after it is the advance.
    std::vector<cairo_glyph_t> shaped(int pixels, double x, double baseline, const QString& text,
                                      double* end = nullptr) const
    {
        FT_Set_Pixel_Sizes(ft, 0, FT_UInt(pixels));
        hb_ft_font_changed(hb);
        hb_buffer_t* buffer = hb_buffer_create();
        const QByteArray utf8 = text.toUtf8();
        hb_buffer_add_utf8(buffer, utf8.constData(), int(utf8.size()), 0, int(utf8.size()));
        hb_buffer_guess_segment_properties(buffer);
        hb_shape(hb, buffer, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(buffer, &count);
        std::vector<cairo_glyph_t> glyphs(count);
        double pen = x;
        for (unsigned i = 0; i < count; ++i) {
            glyphs[i] = {info[i].codepoint, pen + position[i].x_offset / 64.0, baseline - position[i].y_offset / 64.0};
            pen += position[i].x_advance / 64.0;
        }
        hb_buffer_destroy(buffer);
        if (end)
            *end = pen;
        return glyphs;
    }
    void show(cairo_t* cr, int pixels, double x, double baseline, const QString& text) const
    {
        if (!ft)
            return;
        const std::vector<cairo_glyph_t> glyphs = shaped(pixels, x, baseline, text);
        cairo_set_font_face(cr, cairo);
        cairo_set_font_size(cr, pixels);
        cairo_show_glyphs(cr, glyphs.data(), int(glyphs.size()));
    }
    double width(int pixels, const QString& text) const
    {
        double end = 0;
        if (ft)
            shaped(pixels, 0, 0, text, &end);
        return end;
    }
    double ascent(int pixels) const { return ft ? double(ft->ascender) * pixels / ft->units_per_EM : 0; }
};

// The plain writer's page: what printOurPage draws, at the same places, the page's
// faces let go of at its end as the printer canvas does.
void printPlainPage(cairo_t* cr, FT_Library library, const QStringList& families, const QHash<QString, QString>& fileOf)
{
    const Layout l;
    const int headingPixels = R(10.0 * kDpi / 72);
    const int samplePixels = R(kSize * kDpi / 72);
    const PlainFace heading(library, kSource);
    heading.show(cr, headingPixels, l.x, l.titleY + heading.ascent(headingPixels), "Bench");
    const QString size = "   Size: 11 points";
    heading.show(cr, headingPixels, l.right - heading.width(headingPixels, size),
                 l.titleY + heading.ascent(headingPixels), size);
    cairo_set_line_width(cr, kDpi / 100);
    cairo_move_to(cr, l.x, l.ruleY);
    cairo_line_to(cr, l.right, l.ruleY);
    cairo_stroke(cr);
    int y = l.firstBlock;
    for (const QString& family : families) {
        heading.show(cr, headingPixels, l.x, y + heading.ascent(headingPixels), family);
        y += l.nameStep;
        const PlainFace sample(library, fileOf.value(family));
        for (const QString& line : kSampleLines) {
            sample.show(cr, samplePixels, l.x, y + sample.ascent(samplePixels), line);
            y += l.lineStep;
        }
        y += l.gap;
    }
    cairo_show_page(cr);
}

// The plain writer's whole job: one PDF document of every page, written to the file.
double timePlainWriter(const QString& file, const QList<QStringList>& pages, const QHash<QString, QString>& fileOf)
{
    QElapsedTimer timer;
    timer.start();
    // One library for the process: cairo may still hold faces of it when the job is done.
    static FT_Library library = [] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return made;
    }();
    cairo_surface_t* surface = cairo_pdf_surface_create(QFile::encodeName(file).constData(), 595.276, 841.89);
    cairo_t* cr = cairo_create(surface);
    cairo_translate(cr, 18, 18);
    cairo_scale(cr, 72.0 / kDpi, 72.0 / kDpi);
    for (const QStringList& page : pages)
        printPlainPage(cr, library, page, fileOf);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "the plain writer failed: %s\n", cairo_status_to_string(cairo_surface_status(surface)));
        std::exit(1);
    }
    cairo_surface_destroy(surface);
    return timer.nsecsElapsed() / 1e6 / double(pages.size());
}

QFont defaultFont(const QString& family, int pixels)
{
    QFont f(family);
    f.setPixelSize(pixels);
    return f;
}

// Qt's default text path: QFont with fallback, one page straight on a PDF writer.
void printQtPage(const QString& file, const QStringList& families)
{
    const Layout l;
    QPdfWriter writer(file);
    writer.setResolution(kDpi);
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18), QPageLayout::Point));
    QPainter painter(&writer);
    const QFont name = defaultFont("DejaVu Sans", R(10.0 * kDpi / 72));
    painter.setFont(name);
    const QFontMetrics fm(name, &writer);
    painter.drawText(QPoint(l.x, l.titleY + fm.ascent()), "Bench");
    const QString text = "   Size: 11 points";
    painter.drawText(QPoint(l.right - fm.horizontalAdvance(text), l.titleY + fm.ascent()), text);
    painter.setPen(QPen(Qt::black, kDpi / 100, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(l.x, l.ruleY, l.right, l.ruleY);
    int y = l.firstBlock;
    for (const QString& family : families) {
        QCoreApplication::processEvents();
        painter.setFont(name);
        painter.drawText(QPoint(l.x, y + QFontMetrics(name, &writer).ascent()), family);
        y += l.nameStep;
        const QFont sample = defaultFont(family, R(kSize * kDpi / 72));
        painter.setFont(sample);
        const int ascent = QFontMetrics(sample, &writer).ascent();
        for (const QString& line : kSampleLines) {
            painter.drawText(QPoint(l.x, y + ascent), line);
            y += l.lineStep;
        }
        y += l.gap;
    }
}

struct Fonts {
    QTemporaryDir folder;
    FontconfigFontServices services;
    QStringList families;
    explicit Fonts(int count) { families = makeFonts(services, folder.path(), count); }
};

// The fonts, the PDF printer over them and the folder its files and Qt's go to.
struct PrintSetUp {
    Fonts fonts;
    QTemporaryDir output;
    FakeSpecialFolders folders;
    SystemPrinter printer{fonts.services, folders};
    QList<QStringList> pages;
    explicit PrintSetUp(int fontCount) : fonts(fontCount), pages(pagesOf(fonts.families))
    {
        folders.documents = output.path();
    }
    QString qtPagePath(qsizetype index) const
    {
        return QDir(output.path()).filePath(QString("qt-%1.pdf").arg(index + 1));
    }
};

// The two paths take turns page by page, each going first on every other page, so that
// the machine's load and warm caches favour neither. The program's pages form one print
// job, as one Print command makes them: its start and its end (the pages joined into
// the delivered file) count in its time.
void timePages(int fontCount)
{
    PrintSetUp run(fontCount);
    SystemPrinter& printer = run.printer;
    const QList<QStringList>& pages = run.pages;
    qint64 ours = 0;
    qint64 qt = 0;
    QElapsedTimer timer;
    timer.start();
    printer.beginJob("Bench", false);
    ours += timer.nsecsElapsed();
    for (qsizetype i = 0; i < pages.size(); ++i) {
        for (int turn = 0; turn < 2; ++turn) {
            const bool ourTurn = (turn == 0) == (i % 2 == 0);
            timer.start();
            if (ourTurn)
                printOurPage(printer, pages[i]);
            else
                printQtPage(run.qtPagePath(i), pages[i]);
            (ourTurn ? ours : qt) += timer.nsecsElapsed();
        }
    }
    timer.start();
    const PrintJobResult job = printer.endJob();
    ours += timer.nsecsElapsed();
    if (job.pages != pages.size()) {
        std::fprintf(stderr, "the job delivered %d of %lld pages\n", job.pages, static_cast<long long>(pages.size()));
        std::exit(1);
    }
    const double ourMs = ours / 1e6 / double(pages.size());
    const double qtMs = qt / 1e6 / double(pages.size());
    std::printf("Sample Text, 11 points, %d dpi, PDF printer, %d fonts on %lld pages, taking turns\n", kDpi, fontCount,
                static_cast<long long>(pages.size()));
    std::printf("%-40s %8.2f ms/page\n", "printer canvas (one print job)", ourMs);
    std::printf("%-40s %8.2f ms/page\n", "Qt default text (a PDF per page)", qtMs);
    printGoalRow("Sample Text per page vs Qt's default text path",
                 QString::asprintf("%.1f / %.1f ms, %d fonts", ourMs, qtMs, fontCount), ourMs / qtMs, "x", 0.3);
    // The plain writer goes after both, on caches as warm as theirs were.
    QHash<QString, QString> fileOf;
    for (qsizetype i = 0; i < run.fonts.families.size(); ++i)
        fileOf.insert(run.fonts.families[i],
                      QDir(run.fonts.folder.path()).filePath(QString("bench-%1.ttf").arg(i + 1)));
    const double plainMs = timePlainWriter(QDir(run.output.path()).filePath("plain.pdf"), pages, fileOf);
    std::printf("%-40s %8.2f ms/page\n", "plain cairo + FreeType + HarfBuzz writer", plainMs);
    printGoalRow("Sample Text per page vs a plain cairo writer",
                 QString::asprintf("%.1f / %.1f ms, %d fonts", ourMs, plainMs, fontCount), ourMs / plainMs, "x", 2);
}

// One peak measurement in a process of its own: prints the peak KB of a job of fontCount
// fonts on one path.
int measurePeak(const QString& path, int fontCount)
{
    PrintSetUp run(fontCount);
    SystemPrinter& printer = run.printer;
    const QList<QStringList>& pages = run.pages;
    if (path == "ours") {
        printer.beginJob("Bench", false);
        for (const QStringList& page : pages)
            printOurPage(printer, page);
        printer.endJob();
    } else {
        for (qsizetype i = 0; i < pages.size(); ++i)
            printQtPage(run.qtPagePath(i), pages[i]);
    }
    std::printf("%lld\n", processStatusKiB("VmHWM:"));
    return 0;
}

double peakMegabytes(const QString& path, int fontCount)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {"--peak", path, QString::number(fontCount)});
    child.waitForFinished(-1);
    return QString::fromLatin1(child.readAllStandardOutput()).trimmed().toDouble() / 1024.0;
}

}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The built-in PDF printer is the chosen one only when no CUPS queue is there.
    qputenv("CUPS_SERVER", "/nonexistent/glyphara-bench.sock");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == "--peak")
        return measurePeak(args[2], args[3].toInt());

    timePages(300);
    const double ours300 = peakMegabytes("ours", 300);
    const double ours10 = peakMegabytes("ours", 10);
    const double qt300 = peakMegabytes("qt", 300);
    std::printf("peak memory: printer canvas %.1f MB for 300 fonts, %.1f MB for 10; Qt default text %.1f MB for 300\n",
                ours300, ours10, qt300);
    printGoalRow("Print peak memory, 300 fonts vs 10, Sample Text",
                 QString::asprintf("%.1f / %.1f MB", ours300, ours10), ours300 - ours10, " MB", 20);
    return 0;
}
