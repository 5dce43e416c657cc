// Telling the user where the pages of a print job went.
#pragma once
#include "platform/Printer.h"

class PrintJobHost;

// After a job: names the file its pages went into, with buttons to open it or its folder.
// The message after a finished job can be turned off ("Don't show again", kept in the
// settings file); after Cancel it always says which pages were kept.
void tellWherePagesWent(PrintJobHost& host, const PrintJobResult& result, bool cancelled);

// What a failed job's error adds: where the pages finished before the failure went.
QString keptPagesNote(const PrintJobResult& result);
