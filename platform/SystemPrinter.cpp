// Queues and the PDF printer: temporary PDFs, jobs to CUPS, a job's pages in one file renamed into place.
#include "platform/SystemPrinter.h"
#include "platform/PdfJoin.h"
#include "platform/PlatformError.h"
#include "platform/PrintPreviewDialog.h"
#include "platform/PrintSetupDialog.h"
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <sys/stat.h>
#include <vector>

const QString SystemPrinter::pdfPrinterName = QStringLiteral("PDF files (Glyphara folder in Documents)");

struct SystemPrinter::Document {
    QString queue;                        // empty for the PDF printer
    std::unique_ptr<QTemporaryFile> file; // none for a page of the job's one file
    PageRecording recording;              // kept for a preview only
};

struct SystemPrinter::Job {
    QString title;
    bool held = false;
    bool alone = false; // opened for a page begun outside a print command
    QPageLayout layout;
    int dpi = pdfPrinterDpi;
    // The PDF printer's pages all in one file, when the engine keeps a job's pages in one
    // document: no joining at the end, and each face's glyphs embedded once.
    bool oneFile = false;
    std::unique_ptr<QTemporaryFile> file;         // opened with the first page
    std::vector<std::unique_ptr<Document>> pages; // ended, not delivered yet
    int pagesEnded = 0;
    QStringList faceProblems; // by page, as the job's result gives them
};

namespace {

// A quarter inch all round, which every printer can print within.
const QMarginsF kPdfMargins(18, 18, 18, 18);

QList<CupsQueues::Paper> pdfPrinterPapers()
{
    QList<CupsQueues::Paper> papers;
    for (QPageSize::PageSizeId id : {QPageSize::A4, QPageSize::Letter, QPageSize::Legal, QPageSize::A5})
        papers << CupsQueues::Paper{QPageSize(id), kPdfMargins};
    if (QLocale::system().measurementSystem() == QLocale::ImperialUSSystem)
        papers.move(1, 0);
    return papers;
}

// Margins given for the upright sheet, for the sheet turned a quarter clockwise.
QMarginsF turned(const QMarginsF& m, QPageLayout::Orientation orientation)
{
    if (orientation == QPageLayout::Portrait)
        return m;
    return QMarginsF(m.bottom(), m.left(), m.top(), m.right());
}

QString deliveredName(const QString& title, const QDateTime& time, int copy)
{
    QString name = title + ' ' + time.toString("yyyy-MM-dd HH-mm");
    if (copy > 1)
        name += QString(" (%1)").arg(copy);
    return name + ".pdf";
}

}

SystemPrinter::SystemPrinter(FontServices& fonts, SpecialFolders& f, PdfEngineKind engineKind)
    : fontServices(fonts), folders(f), engine(makePdfEngine(engineKind)), recorder(engine->canvas())
{
    const CupsQueues::QueueList queues = CupsQueues::list();
    names = queues.names;
    names << pdfPrinterName;
    chosen = queues.defaultIndex >= 0 ? queues.names[queues.defaultIndex] : names.first();
}

SystemPrinter::~SystemPrinter()
{
    abortJob();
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

QList<CupsQueues::Paper> SystemPrinter::papersOf(const QString& printer)
{
    if (printer == pdfPrinterName)
        return pdfPrinterPapers();
    if (printer == chosen)
        return chosenQueueDetails().papers;
    return CupsQueues::details(printer).papers;
}

QList<QPageSize> SystemPrinter::paperSizes()
{
    QList<QPageSize> sizes;
    for (const CupsQueues::Paper& paper : papersOf(chosen))
        sizes << paper.size;
    return sizes;
}

void SystemPrinter::setPaper(const QPageSize& size, QPageLayout::Orientation o)
{
    chosenPaper = size;
    orientation = o;
}

QPageLayout SystemPrinter::pageLayout()
{
    const QList<CupsQueues::Paper> papers = papersOf(chosen);
    CupsQueues::Paper paper = papers.first();
    if (chosenPaper)
        for (const CupsQueues::Paper& offered : papers)
            if (offered.size.isEquivalentTo(*chosenPaper)) {
                paper = offered;
                break;
            }
    return QPageLayout(paper.size, orientation, turned(paper.margins, orientation), QPageLayout::Point);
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

void SystemPrinter::beginJob(const QString& title, bool held)
{
    if (job)
        throw PlatformError(tr("A print job is already running."));
    job = std::make_unique<Job>();
    job->title = title;
    job->held = held;
    job->layout = pageLayout();
    job->dpi = pdfPrinterChosen() ? pdfPrinterDpi : chosenQueueDetails().dpi;
    job->oneFile = pdfPrinterChosen() && engine->jobPages();
}

PrintJobResult SystemPrinter::endJob()
{
    abort(); // a page still open is not part of what the job delivers
    const std::unique_ptr<Job> ended = std::move(job);
    engine->releaseJobFaces();
    PrintJobResult result;
    if (ended)
        result.faceProblems = ended->faceProblems;
    if (ended && ended->file && ended->pages.empty())
        engine->discard();
    if (!ended || ended->pages.empty())
        return result;
    result.pages = int(ended->pages.size());
    if (ended->file) {
        result.file = deliverOneFile(*ended);
        return result;
    }
    if (ended->pages.front()->queue.isEmpty()) {
        result.file = deliverJoined(*ended);
        return result;
    }
    for (const std::unique_ptr<Document>& page : ended->pages)
        CupsQueues::submit(page->queue, page->file->fileName());
    return result;
}

// Joins the pages into a hidden file of the folder, then renames it to its name, so a
// file by that name is always whole.
QString SystemPrinter::deliverJoined(const Job& ended)
{
    const QString folderPath = pdfFolder();
    const QDir folder(folderPath);
    if (!QDir().mkpath(folderPath))
        throw PlatformError(tr("Unable to create the folder %1.").arg(folderPath));
    QTemporaryFile joined(folder.filePath(".join-XXXXXX.pdf"));
    if (!joined.open())
        throw PlatformError(tr("Unable to save the pages in %1: %2").arg(folderPath, joined.errorString()));
    joined.close();
    QStringList inputs;
    for (const std::unique_ptr<Document>& page : ended.pages)
        inputs << page->file->fileName();
    try {
        joinPdfs(inputs, joined.fileName());
    } catch (const PlatformError& error) {
        throw PlatformError(tr("Unable to save the pages in %1: %2").arg(folderPath, error.text));
    }
    return deliverAs(joined, ended.title);
}

// The job's one file completed, then renamed to its name.
QString SystemPrinter::deliverOneFile(Job& ended)
{
    try {
        engine->finish();
    } catch (const PlatformError& error) {
        throw PlatformError(tr("Unable to save the pages in %1: %2").arg(pdfFolder(), error.text));
    }
    return deliverAs(*ended.file, ended.title);
}

// Gives the finished file of the PDF printer's folder its name, as open as the user's
// other new files (a temporary file is its owner's alone).
QString SystemPrinter::deliverAs(QTemporaryFile& file, const QString& title)
{
    const QString folderPath = pdfFolder();
    const QDir folder(folderPath);
    const mode_t mask = umask(0);
    umask(mask);
    chmod(QFile::encodeName(file.fileName()).constData(), 0666 & ~mask);
    const QDateTime now = QDateTime::currentDateTime();
    // Names taken meanwhile by another job are skipped: a rename never overwrites.
    for (int copy = 1; copy < 1000; ++copy) {
        const QString target = folder.filePath(deliveredName(title, now, copy));
        if (file.rename(target)) {
            file.setAutoRemove(false);
            return target;
        }
        if (!QFile::exists(target))
            throw PlatformError(tr("Unable to save the pages as %1: %2").arg(target, file.errorString()));
    }
    throw PlatformError(tr("Unable to find a free file name in %1.").arg(folderPath));
}

void SystemPrinter::abortJob()
{
    abort();
    if (job && job->file)
        engine->discard();
    job.reset();
    engine->releaseJobFaces();
}

bool SystemPrinter::previewJob(QWidget* parent, const QString& title)
{
    if (!job || !job->held || job->pages.empty())
        return false;
    QList<PageRecording> pages;
    for (const std::unique_ptr<Document>& page : job->pages)
        pages << page->recording;
    return showPrintPreview(parent, title, pages, job->layout, job->dpi);
}

void SystemPrinter::beginDoc()
{
    if (document)
        throw PlatformError(tr("A page is already being printed."));
    // A page begun outside a print command is a job of its own.
    const bool alone = !job;
    if (alone) {
        beginJob("Glyphara", false);
        job->alone = true;
    }
    try {
        beginPage();
    } catch (const PlatformError&) {
        if (alone)
            job.reset();
        throw;
    }
    recorder.recordInto(job->held ? &document->recording : nullptr);
}

void SystemPrinter::beginPage()
{
    auto doc = std::make_unique<Document>();
    QString tempFolder = QDir::tempPath();
    if (pdfPrinterChosen()) {
        tempFolder = pdfFolder();
        if (!QDir().mkpath(tempFolder))
            throw PlatformError(tr("Unable to create the folder %1.").arg(tempFolder));
    } else {
        CupsQueues::checkReachable(chosen);
        doc->queue = chosen;
    }
    // The PDF printer's pages wait in its own folder, beside the file they go into.
    auto openPrintFile = [&] {
        auto file = std::make_unique<QTemporaryFile>(QDir(tempFolder).filePath(".print-XXXXXX.pdf"));
        if (!file->open())
            throw PlatformError(tr("Unable to create a print file in %1: %2").arg(tempFolder, file->errorString()));
        return file;
    };
    if (!job->oneFile) {
        doc->file = openPrintFile();
        engine->begin(*doc->file, job->layout, job->dpi);
    } else {
        if (!job->file) {
            std::unique_ptr<QTemporaryFile> file = openPrintFile();
            engine->begin(*file, job->layout, job->dpi);
            job->file = std::move(file);
        }
        engine->jobPages()->beginPage();
    }
    document = std::move(doc);
}

void SystemPrinter::endDoc()
{
    if (!document)
        throw PlatformError(tr("No page is being printed."));
    std::unique_ptr<Document> doc = std::move(document);
    recorder.recordInto(nullptr);
    const QString folder =
        job->file ? QFileInfo(job->file->fileName()).path() : QFileInfo(doc->file->fileName()).path();
    try {
        if (job->oneFile)
            engine->jobPages()->endPage();
        else
            engine->finish();
    } catch (const PlatformError& error) {
        engine->canvas().takeFaceProblems(); // the page is not delivered
        if (job->alone)
            abortJob();
        throw PlatformError(tr("Unable to write the print file in %1: %2").arg(folder, error.text));
    }
    // The page's faces are in its file now; holding them would grow a long job unbounded.
    engine->releaseDrawnFonts();
    ++job->pagesEnded;
    for (const QString& problem : engine->canvas().takeFaceProblems())
        job->faceProblems << tr("Page %1: %2").arg(job->pagesEnded).arg(problem);
    if (!doc->queue.isEmpty() && !job->held)
        CupsQueues::submit(doc->queue, doc->file->fileName());
    else
        job->pages.push_back(std::move(doc));
    if (job->alone)
        endJob();
}

void SystemPrinter::abort()
{
    if (!document)
        return;
    recorder.recordInto(nullptr);
    engine->canvas().takeFaceProblems(); // nothing of the page prints
    if (job->oneFile)
        engine->jobPages()->discardPage();
    else
        engine->discard();
    document.reset(); // the temporary file is deleted with the document
    if (job->alone)
        abortJob();
}

bool SystemPrinter::printing()
{
    return document != nullptr;
}

Canvas& SystemPrinter::canvas()
{
    return recorder;
}

QSizeF SystemPrinter::pageInches()
{
    // A job keeps the paper it began on.
    return layoutInches(job ? job->layout : pageLayout());
}

void SystemPrinter::executeSetupDialog(QWidget* parent)
{
    if (document || job)
        throw PlatformError(tr("The printer cannot be changed while a page is being printed."));
    refreshNames();
    PrintSetupChoice current{printerIndex(), pageLayout().pageSize(), orientation};
    const std::optional<PrintSetupChoice> choice = runPrintSetupDialog(parent, names, current, [this](int index) {
        QList<QPageSize> sizes;
        for (const CupsQueues::Paper& paper : papersOf(names.value(index)))
            sizes << paper.size;
        return sizes;
    });
    if (!choice)
        return;
    setPrinterIndex(choice->printer);
    setPaper(choice->paper, choice->orientation);
}
