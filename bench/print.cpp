// Sample Text pages of many fonts at 600 dpi on the built-in PDF printer: time per page
// and peak memory of the program's printer path (each face's own glyphs, no fallback)
// against Qt's default text path (font fallback on) drawing the same pages.
//
//   bench_print            runs every measurement, each in a process of its own
//
// The fonts are copies of DejaVu Sans with family names of their own, so that every
// font is a face the printer has not met before.
#include "FakeSpecialFolders.h"
#include "GoalRow.h"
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
#include <sys/resource.h>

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

// The program's path: the printer's canvas, one document per page.
int printOurs(const QStringList& families, const QString& folder, FontServices& fonts)
{
    FakeSpecialFolders folders;
    folders.documents = folder;
    SystemPrinter printer(fonts, folders);
    const Layout l;
    int pages = 0;
    auto heading = [&](Canvas& c) {
        c.setFont("DejaVu Sans", 10, FontStyle{});
        c.textOut(l.x, l.titleY, "Bench");
        const QString text = "   Size: 11 points";
        c.textOut(l.right - c.textWidth(text), l.titleY, text);
        c.setPenWidth(kDpi / 100);
        c.moveTo(l.x, l.ruleY);
        c.lineTo(l.right, l.ruleY);
    };
    printer.beginDoc();
    heading(printer.canvas());
    int y = l.firstBlock;
    for (qsizetype i = 0; i < families.size(); ++i) {
        QCoreApplication::processEvents(); // as the report lets events through per entry
        Canvas& c = printer.canvas();
        c.setFont("DejaVu Sans", 10, FontStyle{});
        c.textOut(l.x, y, families[i]);
        y += l.nameStep;
        c.setFont(families[i], int(kSize), FontStyle{});
        for (const QString& line : kSampleLines) {
            c.textOut(l.x, y, line);
            y += l.lineStep;
        }
        y += l.gap;
        if (y > l.limit || i + 1 == families.size()) {
            printer.endDoc();
            ++pages;
            if (i + 1 < families.size()) {
                printer.beginDoc();
                heading(printer.canvas());
                y = l.firstBlock;
            }
        }
    }
    return pages;
}

QFont defaultFont(const QString& family, int pixels)
{
    QFont f(family);
    f.setPixelSize(pixels);
    return f;
}

// Qt's default text path: QFont with fallback, straight on a PDF writer per page.
int printQtDefault(const QStringList& families, const QString& folder)
{
    const Layout l;
    int pages = 0;
    std::unique_ptr<QPdfWriter> writer;
    QPainter painter;
    auto begin = [&] {
        writer = std::make_unique<QPdfWriter>(QDir(folder).filePath(QString("qt-%1.pdf").arg(pages + 1)));
        writer->setResolution(kDpi);
        writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
                                          QPageLayout::Point));
        painter.begin(writer.get());
        const QFont name = defaultFont("DejaVu Sans", R(10.0 * kDpi / 72));
        painter.setFont(name);
        const QFontMetrics fm(name, writer.get());
        painter.drawText(QPoint(l.x, l.titleY + fm.ascent()), "Bench");
        const QString text = "   Size: 11 points";
        painter.drawText(QPoint(l.right - fm.horizontalAdvance(text), l.titleY + fm.ascent()), text);
        painter.setPen(QPen(Qt::black, kDpi / 100, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(l.x, l.ruleY, l.right, l.ruleY);
    };
    begin();
    int y = l.firstBlock;
    for (qsizetype i = 0; i < families.size(); ++i) {
        QCoreApplication::processEvents();
        const QFont name = defaultFont("DejaVu Sans", R(10.0 * kDpi / 72));
        painter.setFont(name);
        painter.drawText(QPoint(l.x, y + QFontMetrics(name, writer.get()).ascent()), families[i]);
        y += l.nameStep;
        const QFont sample = defaultFont(families[i], R(kSize * kDpi / 72));
        painter.setFont(sample);
        const int ascent = QFontMetrics(sample, writer.get()).ascent();
        for (const QString& line : kSampleLines) {
            painter.drawText(QPoint(l.x, y + ascent), line);
            y += l.lineStep;
        }
        y += l.gap;
        if (y > l.limit || i + 1 == families.size()) {
            painter.end();
            writer.reset();
            ++pages;
            if (i + 1 < families.size()) {
                begin();
                y = l.firstBlock;
            }
        }
    }
    return pages;
}

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// One measurement: prints "<ms per page> <pages> <peak KB>".
int measure(const QString& path, int fontCount)
{
    QTemporaryDir fontFolder;
    QTemporaryDir output;
    FontconfigFontServices fonts;
    const QStringList families = makeFonts(fonts, fontFolder.path(), fontCount);
    QElapsedTimer timer;
    timer.start();
    const int pages =
        path == "ours" ? printOurs(families, output.path(), fonts) : printQtDefault(families, output.path());
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    std::printf("%.2f %d %ld\n", ms / pages, pages, peakKilobytes());
    return 0;
}

struct Result {
    double msPerPage = 0;
    int pages = 0;
    long peakKb = 0;
};

Result runChild(const QString& path, int fontCount)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {"--measure", path, QString::number(fontCount)});
    child.waitForFinished(-1);
    const QStringList parts = QString::fromLatin1(child.readAllStandardOutput()).simplified().split(' ');
    Result r;
    if (parts.size() == 3) {
        r.msPerPage = parts[0].toDouble();
        r.pages = parts[1].toInt();
        r.peakKb = parts[2].toLong();
    }
    return r;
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
    if (args.size() == 4 && args[1] == "--measure")
        return measure(args[2], args[3].toInt());

    const Result ours300 = runChild("ours", 300);
    const Result qt300 = runChild("qt", 300);
    const Result ours10 = runChild("ours", 10);
    const Result qt10 = runChild("qt", 10);
    std::printf("Sample Text, 11 points, %d dpi, PDF printer\n", kDpi);
    std::printf("%-28s %10s %6s %10s\n", "path", "ms/page", "pages", "peak MB");
    auto row = [](const char* name, const Result& r) {
        std::printf("%-28s %10.2f %6d %10.1f\n", name, r.msPerPage, r.pages, r.peakKb / 1024.0);
    };
    row("printer canvas, 300 fonts", ours300);
    row("Qt default text, 300 fonts", qt300);
    row("printer canvas, 10 fonts", ours10);
    row("Qt default text, 10 fonts", qt10);
    const double ratio = qt300.msPerPage > 0 ? ours300.msPerPage / qt300.msPerPage : 0.0;
    printGoalRow("Sample Text per page vs Qt's default text path",
                 QString::asprintf("%.1f / %.1f ms, 300 fonts", ours300.msPerPage, qt300.msPerPage), ratio, "x", 0.3);
    printGoalRow("Print peak memory, 300 fonts vs 10, Sample Text",
                 QString::asprintf("%.1f / %.1f MB", ours300.peakKb / 1024.0, ours10.peakKb / 1024.0),
                 (ours300.peakKb - ours10.peakKb) / 1024.0, " MB", 20);
    return 0;
}
