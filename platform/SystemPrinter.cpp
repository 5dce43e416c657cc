#include "platform/SystemPrinter.h"
#include "platform/FontEngineRelease.h"
#include "platform/PlatformError.h"
#include "platform/PrinterChoiceDialog.h"
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryFile>

const QString SystemPrinter::pdfPrinterName = QStringLiteral("PDF files (Glyphara folder in Documents)");

struct SystemPrinter::Document {
    QString queue; // empty for the PDF printer
    std::unique_ptr<QTemporaryFile> file;
    std::unique_ptr<QPdfWriter> writer;
    QPainter painter;
};

namespace {

QPageLayout pdfPrinterLayout()
{
    const bool letter = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
    return QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(18, 18, 18, 18), QPageLayout::Point);
}

// The next free number after the highest "print-NNNN.pdf" in the folder.
int nextPrintNumber(const QDir& folder)
{
    static const QRegularExpression pattern("^print-(\\d+)\\.pdf$");
    int highest = 0;
    for (const QString& entry : folder.entryList({"print-*.pdf"}, QDir::Files)) {
        const QRegularExpressionMatch match = pattern.match(entry);
        if (match.hasMatch())
            highest = qMax(highest, match.captured(1).toInt());
    }
    return highest + 1;
}

QString printFileName(int number)
{
    return QString("print-%1.pdf").arg(number, 4, 10, QChar('0'));
}

}

SystemPrinter::SystemPrinter(FontServices& fonts, SpecialFolders& f) : fontServices(fonts), folders(f)
{
    const CupsQueues::QueueList queues = CupsQueues::list();
    names = queues.names;
    names << pdfPrinterName;
    chosen = queues.defaultIndex >= 0 ? queues.names[queues.defaultIndex] : names.first();
}

SystemPrinter::~SystemPrinter()
{
    abort();
}

QString SystemPrinter::pdfFolder() const
{
    return QDir(folders.documentsFolder()).filePath("Glyphara");
}

void SystemPrinter::refreshNames()
{
    names = CupsQueues::list().names;
    names << pdfPrinterName;
    if (!names.contains(chosen))
        names.insert(names.size() - 1, chosen); // a queue that went away stays chosen; printing to it fails
}

QStringList SystemPrinter::printerNames()
{
    return names;
}

int SystemPrinter::printerIndex()
{
    return int(names.indexOf(chosen));
}

void SystemPrinter::setPrinterIndex(int index)
{
    if (index >= 0 && index < names.size())
        chosen = names[index];
    queueDetails.reset();
    fontList.reset();
}

bool SystemPrinter::pdfPrinterChosen() const
{
    return chosen == pdfPrinterName;
}

const CupsQueues::QueueDetails& SystemPrinter::chosenQueueDetails()
{
    if (!queueDetails)
        queueDetails = CupsQueues::details(chosen);
    return *queueDetails;
}

QStringList SystemPrinter::fonts()
{
    if (fontList)
        return *fontList;
    QStringList list = fontServices.installedFamilies();
    if (!pdfPrinterChosen()) {
        for (const QString& resident : chosenQueueDetails().residentFonts)
            if (!list.contains(resident, Qt::CaseInsensitive))
                list << resident;
    }
    fontList = list;
    return list;
}

void SystemPrinter::beginDoc()
{
    if (document)
        throw PlatformError("A page is already being printed.");
    auto doc = std::make_unique<Document>();
    int dpi = pdfPrinterDpi;
    QPageLayout layout = pdfPrinterLayout();
    QString tempFolder = QDir::tempPath();
    if (pdfPrinterChosen()) {
        tempFolder = pdfFolder();
        if (!QDir().mkpath(tempFolder))
            throw PlatformError("Unable to create the folder " + tempFolder + ".");
    } else {
        CupsQueues::checkReachable(chosen);
        doc->queue = chosen;
        dpi = chosenQueueDetails().dpi;
        layout = chosenQueueDetails().layout;
    }
    // Kept in the target folder so that ending the page is a rename, never a copy.
    doc->file = std::make_unique<QTemporaryFile>(QDir(tempFolder).filePath(".print-XXXXXX.pdf"));
    if (!doc->file->open())
        throw PlatformError("Unable to create a print file in " + tempFolder + ": " + doc->file->errorString());
    doc->writer = std::make_unique<QPdfWriter>(doc->file.get());
    doc->writer->setResolution(dpi);
    doc->writer->setPageLayout(layout);
    doc->writer->setCreator("Glyphara");
    if (!doc->painter.begin(doc->writer.get()))
        throw PlatformError("Unable to start a print file in " + tempFolder + ".");
    document = std::move(doc);
    painterCanvas.attach(&document->painter, dpi, dpi);
}

// Finishes the drawing into the temporary file; the document is no longer open.
std::unique_ptr<SystemPrinter::Document> SystemPrinter::closeDocument()
{
    std::unique_ptr<Document> doc = std::move(document);
    painterCanvas.detach();
    doc->painter.end();
    doc->writer.reset();
    return doc;
}

void SystemPrinter::endDoc()
{
    if (!document)
        throw PlatformError("No page is being printed.");
    std::unique_ptr<Document> doc = closeDocument();
    if (!doc->file->flush())
        throw PlatformError("Unable to write the print file: " + doc->file->errorString());
    deliver(*doc);
    // The page's faces are in its file now; holding them would grow a long job unbounded.
    releaseFontEngines();
}

void SystemPrinter::deliver(Document& doc)
{
    if (!doc.queue.isEmpty()) {
        CupsQueues::submit(doc.queue, doc.file->fileName());
        return;
    }
    const QDir folder(pdfFolder());
    // Numbers taken meanwhile by another process are skipped: a rename never overwrites.
    for (int number = nextPrintNumber(folder), tries = 0; tries < 1000; ++number, ++tries) {
        const QString target = folder.filePath(printFileName(number));
        if (doc.file->rename(target)) {
            doc.file->setAutoRemove(false);
            return;
        }
        if (!QFile::exists(target))
            throw PlatformError("Unable to save the page as " + target + ": " + doc.file->errorString());
    }
    throw PlatformError("Unable to find a free file name in " + folder.path() + ".");
}

void SystemPrinter::abort()
{
    if (!document)
        return;
    closeDocument(); // the temporary file is deleted with the document
}

bool SystemPrinter::printing()
{
    return document != nullptr;
}

Canvas& SystemPrinter::canvas()
{
    return painterCanvas;
}

void SystemPrinter::executeSetupDialog(QWidget* parent)
{
    if (document)
        throw PlatformError("The printer cannot be changed while a page is being printed.");
    refreshNames();
    const int choice = choosePrinter(parent, names, printerIndex());
    if (choice >= 0)
        setPrinterIndex(choice);
}
