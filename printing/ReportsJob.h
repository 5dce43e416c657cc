// ReportsJob, the Main page's print job as values: the ticked reports, their options, the fonts and the texts.
#pragma once
#include "platform/Canvas.h"
#include "printing/PrintJobBasics.h"
#include "printing/PrintTexts.h"
#include <array>
#include <functional>

class PrintJobHost;
class QListWidget;

// One paragraph point size of the Text Paragraphs report.
struct TParaSize {
    bool Checked = false;
    float Size = 0;
};

struct ReportsJob {
    bool sampleText = false;
    bool characterChart = false;
    bool fullPageSample = false;
    bool textParagraphs = false;
    // Bold and Italic when the job began: the style words of its headings.
    bool bold = false;
    bool italic = false;
    // Bold and Italic as the options show them while the job runs: ticked meanwhile,
    // they apply to what is not yet printed. Without it, bold and italic hold.
    std::function<FontStyle()> currentStyle;
    // The style name of the named instance chosen for a variable family (on the Main or
    // the Large Sample page); empty for a family with none chosen.
    std::function<QString(const QString& family)> chosenInstance;
    int sampleSize = 11;
    std::array<TParaSize, 13> ParaSizes;
    // The installed-font list itself, not a copy: when it is refilled during the job,
    // the walk ends with it. The counts are those of the list when the job began.
    const QListWidget* fonts = nullptr;
    int FontCount = 0;
    int SelectedCount = 0;
    PrintTexts texts;

    bool anyReport() const { return sampleText || characterChart || fullPageSample || textParagraphs; }
    FontStyle styleNow() const { return currentStyle ? currentStyle() : FontStyle{bold, italic}; }
    // The style now, naming the family's chosen instance where it has one.
    FontStyle styleFor(const QString& family) const
    {
        FontStyle style = styleNow();
        if (const QString instance = chosenInstance ? chosenInstance(family) : QString(); !instance.isEmpty())
            style.styleName = instance;
        return style;
    }
    // Upright and regular, at the family's chosen instance where it has one: the lines of
    // a report that take no style.
    FontStyle plainStyleFor(const QString& family) const
    {
        return FontStyle{false, false, chosenInstance ? chosenInstance(family) : QString()};
    }
    // " - " and the style, after the font's name in a report heading.
    QString styleSuffix() const;
    // The basics of the job on this printer's canvas and paper.
    PrintJobBasics basics(Printer& printer) const { return jobBasics(printer, texts, styleSuffix()); }
};

// The job's name and file name: the reports it holds, in English like every file name.
QString reportsJobTitle(const ReportsJob& job);

// The Print command: the ticked reports as one job, printed at once or shown in the print
// preview first; with no report ticked, a message says so and nothing prints.
void printReports(const ReportsJob& job, bool preview, PrintJobHost& host);

// The steps of the job from its first document on; errors escape to the command.
void runReportsJob(const ReportsJob& job, PrintJobHost& host);
