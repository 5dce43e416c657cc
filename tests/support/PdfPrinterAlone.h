// The built-in PDF printer alone, with no CUPS server to find, writing into a temporary documents folder.
#pragma once
#include "FakeSpecialFolders.h"
#include "platform/SystemPrinter.h"
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// libcups reads CUPS_SERVER once; forgetting the server makes it read it again. An empty
// name unsets it.
void pointCupsAt(const QString& server);

// libcups points at a socket where no server listens, so the PDF printer is the only and
// default printer; the pointing ends with the printer.
struct PdfPrinterAlone {
    explicit PdfPrinterAlone(FontServices& fonts);
    ~PdfPrinterAlone();
    QTemporaryDir noServer;
    QTemporaryDir documents;
    FakeSpecialFolders folders;
    std::unique_ptr<SystemPrinter> printer;
    // The PDF files in the output folder, full paths in name order.
    QStringList pdfFiles() const;
};
