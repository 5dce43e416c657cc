// The Main page's print options panel, Print (the ticked reports as one job), Print Setup and Heading Font.
#include "app/Mainform.h"
#include "printing/PrintFontSize.h"
#include "printing/PrintJobRun.h"
#include "printing/Printmsg.h"
#include "printing/Rounding.h"
#include "widgets/WidgetBuilders.h"
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

// " - " and the style, after the font's name in a report heading; the sample text
// printout takes the style from its fourth character on.
QString styleSuffixOf(bool bold, bool italic)
{
    // Both flags are tested first, since either single test would also match bold italic and lose
    // half of the name.
    if (bold && italic)
        return " - " + QCoreApplication::translate("Printout", "Bold Italic");
    if (bold)
        return " - " + QCoreApplication::translate("Printout", "Bold");
    if (italic)
        return " - " + QCoreApplication::translate("Printout", "Italic");
    return QString();
}
}

// Builds the panel with its boxes as children of Panel3, then connects the commands. The three
// buttons and PageControl1 are used here without being created, so they must exist before the
// call.
void TfrmMain::CreatePrintOptionsPanel(QWidget* page)
{
    Panel3 = new QFrame(page);
    Panel3->setObjectName("Panel3");
    Panel3->setFrameStyle(QFrame::Panel | QFrame::Raised);
    place(Panel3, 288, 202, 237, 285);
    auto* title = new QLabel(tr("Print Options"), Panel3);
    title->setObjectName("lblPrintOptions");
    title->move(scaled(8), scaled(6));
    // Takes positions in design units and scales them itself, so callers pass unscaled numbers.
    auto box = [this](const char* name, const QString& caption, QWidget* parent, int left, int top) {
        auto* b = new QCheckBox(caption, parent);
        b->setObjectName(name);
        b->move(scaled(left), scaled(top));
        return b;
    };
    chkBold = box("chkBold", tr("Bold"), Panel3, 12, 28);
    chkItalic = box("chkItalic", tr("Italic"), Panel3, 110, 28);
    chkSample = box("chkSample", tr("&Sample Text"), Panel3, 12, 54);
    auto* sizeLabel = new QLabel(tr("Size"), Panel3);
    sizeLabel->setObjectName("lblSampleSize");
    sizeLabel->move(scaled(136), scaled(56));
    spnSampleSize = numberBox("spnSampleSize", sizeLabel, 4, 60, 11, Panel3);
    place(spnSampleSize, 172, 50, 49, 26);
    chkCharChart = box("chkCharChart", tr("&Character Chart"), Panel3, 12, 80);
    chkFullPage = box("chkFullPage", tr("F&ull Page Sample"), Panel3, 12, 104);
    chkPara = box("chkPara", tr("&Text Paragraphs"), Panel3, 12, 128);

    grpParaSizes = new QGroupBox(tr(" Paragraph Point Sizes "), Panel3);
    grpParaSizes->setObjectName("grpParaSizes");
    place(grpParaSizes, 8, 152, 221, 125);
    // Ties a size's box to the member that will point to it, so that one loop can create all
    // thirteen.
    struct SizeBox {
        QCheckBox** field;
        const char* name;
        const char* caption;
    };
    // The order matters beyond the layout: RunPrintReports copies chkParaSizes[i] into
    // ParaSizes[i], so both must list the sizes alike.
    const SizeBox sizes[13] = {
        {&chkPara7, "chkPara7", "7"},        {&chkPara75, "chkPara75", "7.5"},    {&chkPara8, "chkPara8", "8"},
        {&chkPara85, "chkPara85", "8.5"},    {&chkPara9, "chkPara9", "9"},        {&chkPara95, "chkPara95", "9.5"},
        {&chkPara10, "chkPara10", "10"},     {&chkPara105, "chkPara105", "10.5"}, {&chkPara11, "chkPara11", "11"},
        {&chkPara115, "chkPara115", "11.5"}, {&chkPara12, "chkPara12", "12"},     {&chkPara13, "chkPara13", "13"},
        {&chkPara14, "chkPara14", "14"},
    };
    // Three columns: 7 to 9, 9.5 to 11, 11.5 to 14.
    const int columnStart[3] = {0, 5, 9};
    for (int i = 0; i < 13; ++i) {
        // For "10", i is 6: column 1, row 6 - 5 = 1, so the box goes to left 82, top 42. For
        // "11.5", i is 9 and starts column 2 at row 0.
        const int column = i >= columnStart[2] ? 2 : i >= columnStart[1] ? 1 : 0;
        const int row = i - columnStart[column];
        *sizes[i].field = box(sizes[i].name, sizes[i].caption, grpParaSizes, 10 + 72 * column, 22 + 20 * row);
        chkParaSizes[i] = *sizes[i].field;
    }
    connect(cmdPrint, &QPushButton::clicked, this, &TfrmMain::cmdPrintClick);
    connect(cmdPrintSetup, &QPushButton::clicked, this, &TfrmMain::cmdPrintSetupClick);
    connect(cmdHeadingFont, &QPushButton::clicked, this, &TfrmMain::cmdHeadingFontClick);
    // Follows the job state rather than the click, so the buttons come back on however the job
    // ends. Heading Font is not switched here.
    connect(&session.printJob, &PrintJobState::runningChanged, this, [this](bool running) {
        cmdPrint->setEnabled(!running);
        cmdPrintSetup->setEnabled(!running);
    });
    connect(PageControl1, &QTabWidget::currentChanged, this, &TfrmMain::UpdatePrintPreviewCommand);
}

void TfrmMain::cmdPrintClick()
{
    PrintReports(false);
}

// Checks the boxes before any job begins, so with none ticked no progress dialog or printer job is
// started.
void TfrmMain::PrintReports(bool preview)
{
    if (!chkSample->isChecked() && !chkCharChart->isChecked() && !chkFullPage->isChecked() && !chkPara->isChecked()) {
        platform.dialogs->messageDlg(tr("You have not selected any print options."), MsgType::Error, MsgButtons::Ok);
        return;
    }
    // The job's file is named after the reports it holds, in English like every file name.
    QStringList reports;
    // Listed in the order in which RunPrintReports prints them. Ticking the first and last gives
    // "Sample Text, Text Paragraphs".
    const std::pair<QCheckBox*, const char*> named[] = {{chkSample, "Sample Text"},
                                                        {chkCharChart, "Character Chart"},
                                                        {chkFullPage, "Full Page Sample"},
                                                        {chkPara, "Text Paragraphs"}};
    for (const auto& [box, name] : named)
        if (box->isChecked())
            reports << name;
    // The steps run inside runPrintJob, which returns without calling them if a job is already
    // running; StyleSuffix is therefore set there and not before. A PlatformError thrown by the
    // steps is caught there too.
    runPrintJob(*this, session.selection.SelectedCount, reports.join(", "), preview, [this] {
        StyleSuffix = styleSuffixOf(chkBold->isChecked(), chkItalic->isChecked());
        RunPrintReports();
    });
}

// Draws the ticked reports in a fixed order. PrintCancelled is tested again before each one, so a
// cancel during one report skips those after it.
void TfrmMain::RunPrintReports()
{
    Printer& printer = *platform.printer;
    printer.beginDoc();
    PrinterDpiX = printer.canvas().deviceDpiX();
    PrinterDpiY = printer.canvas().deviceDpiY();
    if (chkSample->isChecked() && !PrintCancelled)
        PrintSampleText(printer.canvas());
    if (chkCharChart->isChecked() && !PrintCancelled)
        PrintCharacterChart(printer.canvas());
    if (chkFullPage->isChecked() && !PrintCancelled)
        PrintFullPageSample(printer.canvas());
    if (chkPara->isChecked() && !PrintCancelled) {
        bool anySize = false;
        // Goes through every size even after a ticked one is found, because the loop also copies
        // the ticks that the report reads.
        for (size_t i = 0; i < ParaSizes.size(); ++i) {
            ParaSizes[i].Checked = chkParaSizes[i]->isChecked();
            anySize = anySize || ParaSizes[i].Checked;
        }
        if (!anySize) {
            // The progress dialog is hidden first so that it does not stand beside the message.
            // Reports ticked above this one have had their turn by now; only a document still open
            // is aborted.
            frmPrinting->hide();
            platform.dialogs->messageDlg(tr("You have not selected any point\rsizes for the text paragraphs."),
                                         MsgType::Error, MsgButtons::Ok);
            if (printer.printing())
                printer.abort();
        } else {
            PrintTextParagraphs(printer.canvas());
        }
    }
    // The document may already be closed at this point, for instance by the abort above, so it is
    // ended only if one is open.
    if (printer.printing())
        printer.endDoc();
}

void TfrmMain::cmdPrintSetupClick()
{
    // Remembered before the dialog, because the comparison afterwards is the only sign that
    // another printer was chosen. Changed settings on the same printer leave the font list as it
    // is.
    const int before = platform.printer->printerIndex();
    try {
        platform.printer->executeSetupDialog(this);
    } catch (const PlatformError& error) {
        showError(error.text);
        return;
    }
    if (platform.printer->printerIndex() == before)
        return;
    LoadFontList();
    lstFontsClick();
}

void TfrmMain::cmdHeadingFontClick()
{
    // Goes by the focused entry, not the selected ones; a negative index means there is none, and
    // nothing is asked.
    const int focused = lstFonts->focusedIndex();
    if (focused < 0)
        return;
    // Kept as a copy, so a Yes applies to the font named in the question whatever happens to the
    // list meanwhile.
    const QString candidate = lstFonts->item(focused)->text();
    // Both names go in with one arg call: with two calls, a "%2" inside the first name would be
    // replaced as well.
    const QString question =
        tr("The current heading font is %1.\rChange it to %2?").arg(session.texts.HeadingFontName, candidate);

    if (platform.dialogs->messageDlg(question, MsgType::Confirmation, MsgButtons::YesNo) != MsgResult::Yes)
        return;
    session.texts.chooseHeadingFont(candidate);
}
