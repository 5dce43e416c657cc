// The built-in PDF printer alone, with no CUPS server to find, writing into a temporary documents folder.
#include "PdfPrinterAlone.h"
#include <QDir>
#include <cups/cups.h>

void pointCupsAt(const QString& server)
{
    if (server.isEmpty())
        qunsetenv("CUPS_SERVER");
    else
        qputenv("CUPS_SERVER", server.toLocal8Bit());
    cupsSetServer(nullptr);
}

PdfPrinterAlone::PdfPrinterAlone(FontServices& fonts)
{
    pointCupsAt(noServer.filePath("none.sock"));
    folders.documents = documents.path();
    printer = std::make_unique<SystemPrinter>(fonts, folders);
}

PdfPrinterAlone::~PdfPrinterAlone()
{
    printer.reset();
    pointCupsAt({});
}

QStringList PdfPrinterAlone::pdfFiles() const
{
    const QDir folder(printer->pdfFolder());
    QStringList list;
    for (const QString& name : folder.entryList({"*.pdf"}, QDir::Files, QDir::Name))
        list << folder.filePath(name);
    return list;
}
