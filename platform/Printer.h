#pragma once
#include "platform/Canvas.h"
#include <QStringList>

class QWidget;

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
    // Fails when a document is already open.
    virtual void beginDoc() = 0;
    virtual void endDoc() = 0;
    // Discards the open document: nothing of it prints.
    virtual void abort() = 0;
    virtual bool printing() = 0;
    virtual Canvas& canvas() = 0;
    // The platform's printer setup dialog; only the printer chosen in it matters.
    virtual void executeSetupDialog(QWidget* parent) = 0;
};
