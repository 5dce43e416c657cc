// The printer service: its queues and fonts, print jobs made of one-page documents, and their canvas.
#pragma once
#include "platform/Canvas.h"
#include <QSizeF>
#include <QStringList>

class QWidget;

// What a print job left behind: the file the PDF printer wrote its pages into (empty
// for a queue, or when no page was finished) and how many pages it holds.
struct PrintJobResult {
    QString file;
    int pages = 0;
    // Each face that a delivered page could not print, by page: the page says so where
    // the face's text would be.
    QStringList faceProblems;
};

// The chosen printer. Every document is one printed page; errors are PlatformError.
class Printer {
public:
    virtual ~Printer() = default;
    virtual QStringList printerNames() = 0;
    virtual int printerIndex() = 0;
    // Setting the index, even to its current value, drops the cached font list.
    virtual void setPrinterIndex(int index) = 0;
    // The face names the chosen printer offers.
    virtual QStringList fonts() = 0;
    // The documents of one print command. The PDF printer puts them into one file,
    // named after the title and the time, when the job ends; a queue gets each as a job
    // of its own as it ends. A held job keeps its pages (a queue gets nothing) until it
    // ends, so that they can be previewed first. Fails when a job is already open.
    virtual void beginJob(const QString& title, bool held) = 0;
    // Delivers what the job has not delivered yet; the job is over however this ends.
    virtual PrintJobResult endJob() = 0;
    // Drops the job and every page it still holds.
    virtual void abortJob() = 0;
    // Shows the pages of the held job on screen; true when the user chose to print them.
    virtual bool previewJob(QWidget* parent, const QString& title) = 0;
    // Fails when a document is already open.
    virtual void beginDoc() = 0;
    virtual void endDoc() = 0;
    // Discards the open document: nothing of it prints.
    virtual void abort() = 0;
    virtual bool printing() = 0;
    virtual Canvas& canvas() = 0;
    // The printable area of the chosen paper and orientation, in inches at the scale the
    // canvas draws at: what the printouts lay their pages out on.
    virtual QSizeF pageInches() = 0;
    // The platform's printer setup dialog: the printer, its paper size and orientation.
    virtual void executeSetupDialog(QWidget* parent) = 0;
};
