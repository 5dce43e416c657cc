// Character Chart and Full Page Sample pages for many fonts on the PDF printer at
// 600 dpi: time per page and peak memory, beside Qt's default text path (other fonts
// filling in for missing glyphs) drawing the same pages in the same run.
//
//   bench_print_reports [fonts]     300 fonts unless told
//
// The fonts are copies of the system's TrueType files, each with a family name of its
// own, so that every page meets a face it has not met before. Peak memory is measured
// in fresh processes, from the moment the fonts have been added.
#include "FakeSpecialFolders.h"
#include "GoalRow.h"
#include "ProcessMemory.h"
#include "platform/FontconfigFontServices.h"
#include "platform/SymbolFaces.h"
#include "platform/SystemPrinter.h"
#include "printing/CharacterChartPrintout.h"
#include "printing/FullPageSamplePrintout.h"
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// Qt's ordinary text drawing: fonts as Qt matches them, with fallback fonts on.
class FallbackCanvas : public Canvas {
public:
    void attach(QPainter* p, int resolution)
    {
        painter = p;
        dpi = resolution;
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
    void textOut(int x, int y, const QString& text) override
    {
        painter->drawText(QPoint(x, y + metrics->ascent()), text);
    }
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

void putBigEndian16(QByteArray& bytes, qsizetype at, quint16 value)
{
    bytes[at] = char(value >> 8);
    bytes[at + 1] = char(value);
}

void putBigEndian32(QByteArray& bytes, qsizetype at, quint32 value)
{
    putBigEndian16(bytes, at, quint16(value >> 16));
    putBigEndian16(bytes, at + 2, quint16(value));
}

quint16 bigEndian16(const QByteArray& bytes, qsizetype at)
{
    return quint16((quint8(bytes[at]) << 8) | quint8(bytes[at + 1]));
}

// A Windows Unicode naming table with the family, style, full and PostScript names.
QByteArray namingTable(const QString& family)
{
    const QStringList strings = {family, "Regular", family, QString(family).remove(' ')};
    const quint16 nameIds[] = {1, 2, 4, 6};
    const int count = int(strings.size());
    QByteArray table(6 + 12 * count, '\0');
    putBigEndian16(table, 2, quint16(count));
    putBigEndian16(table, 4, quint16(table.size()));
    QByteArray storage;
    for (int i = 0; i < count; ++i) {
        QByteArray utf16;
        for (QChar c : strings[i]) {
            utf16.append(char(c.unicode() >> 8));
            utf16.append(char(c.unicode()));
        }
        const qsizetype record = 6 + 12 * i;
        putBigEndian16(table, record, 3);
        putBigEndian16(table, record + 2, 1);
        putBigEndian16(table, record + 4, 0x409);
        putBigEndian16(table, record + 6, nameIds[i]);
        putBigEndian16(table, record + 8, quint16(utf16.size()));
        putBigEndian16(table, record + 10, quint16(storage.size()));
        storage += utf16;
    }
    return table + storage;
}

// The font file with a naming table of the given family appended and pointed to, so
// that one installed file stands for as many distinct fonts as the bench needs.
QByteArray renamedFont(QByteArray font, const QString& family)
{
    const int tables = bigEndian16(font, 4);
    for (int i = 0; i < tables; ++i) {
        const qsizetype record = 12 + 16 * i;
        if (font.mid(record, 4) != "name")
            continue;
        while (font.size() % 4)
            font.append('\0');
        const QByteArray table = namingTable(family);
        putBigEndian32(font, record + 8, quint32(font.size()));
        putBigEndian32(font, record + 12, quint32(table.size()));
        font += table;
    }
    return font;
}

// count font files of distinct families, made from the system's TrueType files in turn.
void writeBenchFonts(const QString& folder, int count)
{
    QStringList files;
    QDirIterator it("/usr/share/fonts/truetype", {"*.ttf"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    for (int i = 0; !files.isEmpty() && i < count; ++i) {
        QFile source(files[i % files.size()]);
        if (!source.open(QIODevice::ReadOnly))
            continue;
        const QString family = QString("Bench Face %1").arg(i + 1, 3, 10, QChar('0'));
        QFile copy(QDir(folder).filePath(family + ".ttf"));
        if (copy.open(QIODevice::WriteOnly))
            copy.write(renamedFont(source.readAll(), family));
    }
}

// Adds every font file of the folder for this process; answers their families in order.
QStringList addBenchFonts(FontServices& fonts, const QString& folder)
{
    QStringList families;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({"*.ttf"}, QDir::Files, QDir::Name))
        if (fonts.addFontResource(dir.filePath(name)) > 0)
            families << QFileInfo(name).completeBaseName();
    return families;
}

using PageDrawer = std::function<void(Canvas&, const QString& face, bool symbol)>;

void drawChart(Canvas& canvas, const QString& face, bool symbol)
{
    drawCharacterChart(canvas, {600, 600, "DejaVu Sans", face, symbol, [] { return FontStyle{}; }});
}

void drawFullPage(Canvas& canvas, const QString& face, bool symbol)
{
    FullPageSamplePage page{600, 600, "DejaVu Sans", face, {}, symbol, {}, {}};
    page.sizeLines.fill("The quick brown fox jumps over the lazy dog. 0123456789");
    page.sampleLines = {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz1234567890!@#$%^&*()-+=[]{}/:;\",.?",
                        "The quick brown fox jumps over the lazy dog."};
    drawFullPageSample(canvas, page);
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

// One page of the program's print job, which beginOwnJob opened and endOwnJob delivers.
void ownPage(Paths& paths, const QString& face, const PageDrawer& draw)
{
    QCoreApplication::processEvents(); // as the printouts let events run before each font
    paths.printer.beginDoc();
    draw(paths.printer.canvas(), face, isSymbolFace(paths.fonts, face));
    paths.printer.endDoc();
}

void beginOwnJob(Paths& paths)
{
    paths.printer.beginJob("Bench", false);
}

// The pages joined into one file, as at the end of a Print command; the file is dropped.
void endOwnJob(Paths& paths)
{
    paths.printer.endJob();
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
// change in machine load or a warm cache favours neither. The program's pages form one
// print job, as one Print command makes them: its start and end count in its time.
PageTimes timePages(Paths& paths, const QStringList& faces, const PageDrawer& draw)
{
    qint64 own = 0, fallback = 0;
    QElapsedTimer timer;
    timer.start();
    beginOwnJob(paths);
    own += timer.nsecsElapsed();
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
    timer.start();
    endOwnJob(paths);
    own += timer.nsecsElapsed();
    return {own / 1e6 / faces.size(), fallback / 1e6 / faces.size()};
}

// The peak of a fresh process that adds every bench font and then prints the report
// (0 Character Chart, 1 Full Page Sample) for the first count of them, counted from the
// moment the fonts are added.
double peakMegabytes(const QString& fontFolder, const QString& path, int count, int report)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {"--peak", path, QString::number(count), fontFolder, QString::number(report)});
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
    FakeSpecialFolders folders;
    folders.documents = documents.path();
    FontconfigFontServices fonts;
    SystemPrinter printer(fonts, folders);
    printer.setPrinterIndex(int(printer.printerNames().indexOf(SystemPrinter::pdfPrinterName)));
    Paths paths{printer, fonts, documents.path(), {}};
    QTemporaryDir ownFontFolder;
    const QString fontFolder = peakRun ? args.value(3) : ownFontFolder.path();
    if (!peakRun)
        writeBenchFonts(fontFolder, fontCount);
    // Every process adds all of them, whatever it prints, so that adding them weighs the
    // same in every peak.
    const QStringList faces = addBenchFonts(fonts, fontFolder).mid(0, fontCount);

    if (peakRun) {
        resetPeakResident();
        const PageDrawer draw = args.value(4) == "0" ? PageDrawer(drawChart) : PageDrawer(drawFullPage);
        const bool own = args.value(1) == "own";
        if (own)
            beginOwnJob(paths);
        for (const QString& face : faces)
            own ? ownPage(paths, face, draw) : fallbackPage(paths, face, draw);
        if (own)
            endOwnJob(paths);
        std::printf("%.1f\n", (processStatusKiB("VmHWM:") / 1024.0));
        return 0;
    }

    std::printf("%lld distinct fonts, PDF printer at 600 dpi\n", static_cast<long long>(faces.size()));
    const struct {
        const char* name;
        PageDrawer draw;
    } reports[] = {{"Character Chart", drawChart}, {"Full Page Sample", drawFullPage}};
    timePages(paths, faces.mid(0, 3), drawChart); // fontconfig and the font files warmed up
    for (const auto& report : reports) {
        const PageTimes t = timePages(paths, faces, report.draw);
        std::printf("%-17s own path %7.1f ms/page   Qt default with fallback %7.1f ms/page   ratio %.2f\n", report.name,
                    t.own, t.fallback, t.own / t.fallback);
        printGoalRow(QString("%1 per page vs Qt's default text path").arg(report.name),
                     QString::asprintf("%.1f / %.1f ms, %d fonts", t.own, t.fallback, int(faces.size())),
                     t.own / t.fallback, "x", 0.3);
    }
    for (int report = 0; report < 2; ++report) {
        const double ownTen = peakMegabytes(fontFolder, "own", 10, report);
        const double ownAll = peakMegabytes(fontFolder, "own", fontCount, report);
        const double fallbackAll = peakMegabytes(fontFolder, "fallback", fontCount, report);
        std::printf("peak memory, %s: own path %.1f MB for 10 fonts, %.1f MB for %d (growth %.1f MB); "
                    "Qt default with fallback %.1f MB for %d\n",
                    reports[report].name, ownTen, ownAll, fontCount, ownAll - ownTen, fallbackAll, fontCount);
        printGoalRow(QString("Print peak memory, %1 fonts vs 10, %2").arg(fontCount).arg(reports[report].name),
                     QString::asprintf("%.1f / %.1f MB", ownAll, ownTen), ownAll - ownTen, " MB", 20);
    }
    return 0;
}
