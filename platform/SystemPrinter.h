#pragma once
#include "platform/CupsQueues.h"
#include "platform/FontServices.h"
#include "platform/PainterCanvas.h"
#include "platform/Printer.h"
#include "platform/SpecialFolders.h"
#include <memory>
#include <optional>

// The CUPS queues and a built-in PDF printer, listed last, which is the default when
// there is no queue. Every document is drawn into a temporary PDF at the printer's
// resolution; ending it moves the file into the PDF folder as a numbered file or hands
// it to the queue; aborting deletes it, so nothing of an aborted page prints.
class SystemPrinter : public Printer {
public:
    SystemPrinter(FontServices& fonts, SpecialFolders& folders);
    ~SystemPrinter() override;

    static const QString pdfPrinterName;
    static constexpr int pdfPrinterDpi = 600;
    // Where the PDF printer puts its files: "Glyphara" in the documents folder.
    QString pdfFolder() const;

    QStringList printerNames() override;
    int printerIndex() override;
    void setPrinterIndex(int index) override;
    QStringList fonts() override;
    void beginDoc() override;
    void endDoc() override;
    void abort() override;
    bool printing() override;
    Canvas& canvas() override;
    void executeSetupDialog(QWidget* parent) override;

private:
    struct Document;
    bool pdfPrinterChosen() const;
    const CupsQueues::QueueDetails& chosenQueueDetails();
    void refreshNames();
    std::unique_ptr<Document> closeDocument();
    void deliver(Document& document);

    FontServices& fontServices;
    SpecialFolders& folders;
    QStringList names;
    QString chosen;
    std::optional<CupsQueues::QueueDetails> queueDetails;
    std::optional<QStringList> fontList;
    std::unique_ptr<Document> document;
    PainterCanvas painterCanvas;
};
