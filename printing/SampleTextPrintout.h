// The Sample Text printout: one block per selected installed font, as many to a page as fit.
#pragma once

class Canvas;
class PrintJobHost;
struct ReportsJob;

// Each selected font's name and sample lines at the job's sample size, in the job's
// style; the pages' heading names the style the job began with.
void printSampleText(const ReportsJob& job, Canvas& canvas, PrintJobHost& host);
