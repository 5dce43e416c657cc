// Character Chart and Full Page Sample pages for many fonts on the PDF printer at
// 600 dpi: time per page and peak memory, beside Qt's default text path (other fonts
// filling in for missing glyphs) drawing the same pages in the same run.
#include "platform/FontconfigFontServices.h"
#include "platform/SystemPrinter.h"
#include "printing/CharacterChartPrintout.h"
#include "printing/FullPageSamplePrintout.h"
#include "printing/SymbolFace.h"
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <functional>
#include <sys/resource.h>

namespace {

class BenchFolders : public SpecialFolders {
public:
    explicit BenchFolders(QString documents) : documents(std::move(documents)) {}
    QString userFontsFolder() override { return documents; }
    QString documentsFolder() override { return documents; }

private:
    QString documents;
};

// Qt's ordinary text drawing: fonts as Qt matches them, with fallback fonts on.
class FallbackCanvas : public Canvas {
public:
    void attach(QPainter* p, int dpi)
    {
        painter = p;
        this->dpi = dpi;
    }
    void setFont(const QString& n, int s, FontStyle st) override
    {
        name = n;
        size = s;
        style = st;
        QFont font(name);
        font.setPixelSize(qMax(1, int(std::lround(size * dpi / 72.0))));
        font.setBold(style.bold);
        font.setItalic(style.italic);
        painter->setFont(font);
        metrics.emplace(font, painter->device());
    }
    QString fontName() const override { return name; }
    int fontSize() const override { return size; }
    FontStyle fontStyle() const override { return style; }
    int fontPixelsPerInch() const override { return dpi; }
    void setPenWidth(int width) override { painter->setPen(QPen(Qt::black, width)); }
    void textOut(int x, int y, const QString& text) override { painter->drawText(QPoint(x, y + metrics->ascent()), text); }
    int textWidth(const QString& text) override { return metrics->horizontalAdvance(text); }
    void moveTo(int x, int y) override { pen = QPoint(x, y); }
    void lineTo(int x, int y) override
    {
        painter->drawLine(pen, QPoint(x, y));
        pen = QPoint(x, y);
    }
    int drawText(const QRect& rect, const QString& text) override
    {
        QRect bounds;
        painter->drawText(rect, Qt::TextWordWrap | Qt::TextShowMnemonic, text, &bounds);
        return bounds.height();
    }
    int deviceDpiX() const override { return dpi; }
    int deviceDpiY() const override { return dpi; }

private:
    QPainter* painter = nullptr;
    int dpi = 600;
    QString name;
    int size = 10;
    FontStyle style;
    std::optional<QFontMetrics> metrics;
    QPoint pen;
};

using PageDrawer = std::function<void(Canvas&, const QString& face, bool symbol)>;

void drawChart(Canvas& canvas, const QString& face, bool symbol)
{
    drawCharacterChart(canvas, {600, 600, "DejaVu Sans", face, symbol, [] { return FontStyle{}; }});
}

void drawFullPage(Canvas& canvas, const QString& face, bool symbol)
{
    FullPageSamplePage page{600, 600, "DejaVu Sans", face, symbol, {}, {}};
    page.sizeLines.fill("The quick brown fox jumps over the lazy dog. 0123456789");
    page.sampleLines = {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz1234567890!@#$%^&*()-+=[]{}/:;\",.?",
                        "The quick brown fox jumps over the lazy dog."};
    drawFullPageSample(canvas, page);
}

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void removePages(const QString& folder)
{
    QDir dir(folder);
    for (const QString& name : dir.entryList({"*.pdf"}, QDir::Files | QDir::Hidden))
        dir.remove(name);
}

struct Paths {
    SystemPrinter& printer;
    FontServices& fonts;
    QString folder;
    FallbackCanvas fallbackCanvas;
};

void ownPage(Paths& paths, const QString& face, const PageDrawer& draw)
{
    QCoreApplication::processEvents(); // as the printouts let events run before each font
    paths.printer.beginDoc();
    draw(paths.printer.canvas(), face, isSymbolFace(paths.fonts, face));
    paths.printer.endDoc();
    removePages(paths.printer.pdfFolder());
}

void fallbackPage(Paths& paths, const QString& face, const PageDrawer& draw)
{
    QCoreApplication::processEvents();
    QPdfWriter writer(QDir(paths.folder).filePath("fallback.pdf"));
    writer.setResolution(600);
    QPainter painter(&writer);
    paths.fallbackCanvas.attach(&painter, 600);
    draw(paths.fallbackCanvas, face, isSymbolFace(paths.fonts, face));
}

struct PageTimes {
    double own = 0;
    double fallback = 0;
};

// The two paths take turns page by page, each going first on every other font, so a
// change in machine load or a warm cache favours neither.
PageTimes timePages(Paths& paths, const QStringList& faces, const PageDrawer& draw)
{
    qint64 own = 0, fallback = 0;
    QElapsedTimer timer;
    for (int i = 0; i < faces.size(); ++i) {
        for (int turn = 0; turn < 2; ++turn) {
            const bool ownTurn = (turn == 0) == (i % 2 == 0);
            timer.start();
            if (ownTurn)
                ownPage(paths, faces[i], draw);
            else
                fallbackPage(paths, faces[i], draw);
            (ownTurn ? own : fallback) += timer.nsecsElapsed();
        }
    }
    return {own / 1e6 / faces.size(), fallback / 1e6 / faces.size()};
}

// The peak of a fresh process that prints both reports for the first count fonts.
double peakMegabytes(const QString& path, int count)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {"--peak", path, QString::number(count)});
    child.waitForFinished(-1);
    return child.readAllStandardOutput().trimmed().toDouble();
}

}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const bool peakRun = args.value(0) == "--peak";
    const int fontCount = peakRun ? args.value(2).toInt() : std::max(10, args.value(0, "300").toInt());
    QTemporaryDir documents;
    BenchFolders folders(documents.path());
    FontconfigFontServices fonts;
    SystemPrinter printer(fonts, folders);
    printer.setPrinterIndex(int(printer.printerNames().indexOf(SystemPrinter::pdfPrinterName)));
    Paths paths{printer, fonts, documents.path(), {}};
    const QStringList families = fonts.installedFamilies();
    // Too few installed families are used again in turn, to reach the count.
    QStringList faces;
    for (int i = 0; !families.isEmpty() && i < fontCount; ++i)
        faces << families[i % families.size()];

    if (peakRun) {
        for (const QString& face : faces)
            for (const PageDrawer& draw : {PageDrawer(drawChart), PageDrawer(drawFullPage)})
                args.value(1) == "own" ? ownPage(paths, face, draw) : fallbackPage(paths, face, draw);
        std::printf("%.1f\n", peakKilobytes() / 1024.0);
        return 0;
    }

    std::printf("%d fonts (%lld distinct installed families), PDF printer at 600 dpi\n", fontCount,
                static_cast<long long>(std::min<qsizetype>(families.size(), fontCount)));
    const struct {
        const char* name;
        PageDrawer draw;
    } reports[] = {{"Character Chart", drawChart}, {"Full Page Sample", drawFullPage}};
    timePages(paths, faces.mid(0, 3), drawChart); // fontconfig and the font files warmed up
    for (const auto& report : reports) {
        const PageTimes t = timePages(paths, faces, report.draw);
        std::printf("%-17s own path %7.1f ms/page   Qt default with fallback %7.1f ms/page   ratio %.2f\n",
                    report.name, t.own, t.fallback, t.own / t.fallback);
    }
    const double ownTen = peakMegabytes("own", 10);
    const double ownAll = peakMegabytes("own", fontCount);
    const double fallbackAll = peakMegabytes("fallback", fontCount);
    std::printf("peak memory, both reports: own path %.1f MB for 10 fonts, %.1f MB for %d (growth %.1f MB); "
                "Qt default with fallback %.1f MB for %d\n",
                ownTen, ownAll, fontCount, ownAll - ownTen, fallbackAll, fontCount);
    return 0;
}
