// Sample Text pages of many fonts at 600 dpi on the built-in PDF printer: time per page
// and peak memory of the program's printer path (each face's own glyphs, no fallback)
// against Qt's default text path (font fallback on) drawing the same pages.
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
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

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
