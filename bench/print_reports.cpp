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

// Milliseconds per page through the program's printer and canvas.
double ownPath(SystemPrinter& printer, FontServices& fonts, const QStringList& faces, const PageDrawer& draw)
{
    QElapsedTimer timer;
    timer.start();
    for (const QString& face : faces) {
        QCoreApplication::processEvents(); // as the printouts let events run before each font
        printer.beginDoc();
        draw(printer.canvas(), face, isSymbolFace(fonts, face));
        printer.endDoc();
        removePages(printer.pdfFolder());
    }
    return double(timer.elapsed()) / faces.size();
}

double fallbackPath(const QString& folder, FontServices& fonts, const QStringList& faces, const PageDrawer& draw)
{
    QElapsedTimer timer;
    timer.start();
    FallbackCanvas canvas;
    for (const QString& face : faces) {
        QCoreApplication::processEvents();
        QPdfWriter writer(QDir(folder).filePath("fallback.pdf"));
        writer.setResolution(600);
        QPainter painter(&writer);
        canvas.attach(&painter, 600);
        draw(canvas, face, isSymbolFace(fonts, face));
        painter.end();
    }
    return double(timer.elapsed()) / faces.size();
}

}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int fontCount = argc > 1 ? std::max(10, atoi(argv[1])) : 300;
    QTemporaryDir documents;
    BenchFolders folders(documents.path());
    FontconfigFontServices fonts;
    SystemPrinter printer(fonts, folders);
    printer.setPrinterIndex(int(printer.printerNames().indexOf(SystemPrinter::pdfPrinterName)));
    QStringList faces = fonts.installedFamilies();
    while (!faces.isEmpty() && faces.size() < fontCount)
        faces += faces;
    faces = faces.mid(0, fontCount);
    std::printf("%d fonts (of %lld installed families), PDF printer at 600 dpi\n", fontCount,
                static_cast<long long>(fonts.installedFamilies().size()));

    const struct {
        const char* name;
        PageDrawer draw;
    } reports[] = {{"Character Chart", drawChart}, {"Full Page Sample", drawFullPage}};

    ownPath(printer, fonts, faces.mid(0, 3), drawChart); // fontconfig and the font files warmed up
    const long before = peakKilobytes();
    for (const auto& report : reports)
        ownPath(printer, fonts, faces.mid(0, 10), report.draw);
    const long peakTen = peakKilobytes();
    double own[2];
    for (int i = 0; i < 2; ++i)
        own[i] = ownPath(printer, fonts, faces, reports[i].draw);
    const long peakAll = peakKilobytes();
    double fallback[2];
    for (int i = 0; i < 2; ++i)
        fallback[i] = fallbackPath(documents.path(), fonts, faces, reports[i].draw);
    const long peakFallback = peakKilobytes();

    for (int i = 0; i < 2; ++i)
        std::printf("%-17s own path %7.1f ms/page   Qt default with fallback %7.1f ms/page   ratio %.2f\n",
                    reports[i].name, own[i], fallback[i], own[i] / fallback[i]);
    std::printf("peak memory: before %.1f MB, after 10 fonts %.1f MB, after %d fonts %.1f MB (growth %.1f MB), "
                "after the fallback runs %.1f MB\n",
                before / 1024.0, peakTen / 1024.0, fontCount, peakAll / 1024.0, (peakAll - peakTen) / 1024.0,
                peakFallback / 1024.0);
    return 0;
}
