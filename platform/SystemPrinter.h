// The real printer: CUPS queues and the built-in PDF printer, each document drawn into a temporary PDF.
#pragma once
#include "platform/CupsQueues.h"
#include "platform/FontServices.h"
#include "platform/PageRecording.h"
#include "platform/PdfEngine.h"
#include "platform/Printer.h"
#include "platform/SpecialFolders.h"
#include <QCoreApplication>
#include <QTemporaryFile>
#include <memory>
#include <optional>

// The CUPS queues and a built-in PDF printer, listed last, which is the default when
// there is no queue. Documents are drawn into temporary PDFs at the printer's
// resolution on the chosen paper; nothing of an aborted page prints. A queue gets each
// ended document as a job of its own. The PDF printer puts the documents of a print job
// into one file in its folder at the end: drawn as the pages of one document where the
// engine keeps a job's pages (cairo's), else each into a file of its own, then joined.
class SystemPrinter : public Printer {
    Q_DECLARE_TR_FUNCTIONS(SystemPrinter)

public:
    SystemPrinter(FontServices& fonts, SpecialFolders& folders, PdfEngineKind engine = pdfEngineKindFromEnvironment());
    ~SystemPrinter() override;

    // Also the printer's key in the lists, so it stays as it is in every language.
    static const QString pdfPrinterName;
    static constexpr int pdfPrinterDpi = 600;
    // Where the PDF printer puts its files: "Glyphara" in the documents folder.
    QString pdfFolder() const;
    // The paper sizes the chosen printer takes, its default first.
    QList<QPageSize> paperSizes();
    // The chosen paper and orientation are kept while the program runs; a size that the
    // chosen printer does not take stands for the printer's default.
    void setPaper(const QPageSize& size, QPageLayout::Orientation orientation);
    // The page that documents are begun on: paper, orientation and the printer's margins.
    QPageLayout pageLayout();

    QStringList printerNames() override;
    int printerIndex() override;
    void setPrinterIndex(int index) override;
    QStringList fonts() override;
    void beginJob(const QString& title, bool held) override;
    PrintJobResult endJob() override;
    void abortJob() override;
    bool previewJob(QWidget* parent, const QString& title) override;
    void beginDoc() override;
    void endDoc() override;
    void abort() override;
    bool printing() override;
    Canvas& canvas() override;
    QSizeF pageInches() override;
    void executeSetupDialog(QWidget* parent) override;

private:
    struct Document;
    struct Job;
    bool pdfPrinterChosen() const;
    const CupsQueues::QueueDetails& chosenQueueDetails();
    QList<CupsQueues::Paper> papersOf(const QString& printer);
    void refreshNames();
    void beginPage();
    QString deliverJoined(const Job& job);
    QString deliverOneFile(Job& job);
    QString deliverAs(QTemporaryFile& file, const QString& title);

    FontServices& fontServices;
    SpecialFolders& folders;
    QStringList names;
    QString chosen;
    std::optional<QPageSize> chosenPaper;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    std::optional<CupsQueues::QueueDetails> queueDetails;
    std::optional<QStringList> fontList;
    std::unique_ptr<PdfEngine> engine;
    PageRecorder recorder;
    std::unique_ptr<Document> document;
    std::unique_ptr<Job> job;
};
