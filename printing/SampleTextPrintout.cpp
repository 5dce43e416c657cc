// The Sample Text printout: one block per selected installed font, and the job's fixed parts.
#include "app/Mainform.h"
#include "printing/FontWalk.h"
#include "printing/SampleBlockPages.h"
#include <QCheckBox>
#include <QLineEdit>

PrintJobBasics TfrmMain::printJobBasics() const
{
    return {PrinterDpiX, PrinterDpiY, session.texts.HeadingFontName, session.texts.title, session.texts.SampleLines,
            StyleSuffix};
}

void TfrmMain::PrintSampleText(Canvas& canvas)
{
    const float size = float(spnSampleSize->clampedValue());
    session.texts.SampleLines[2] = session.texts.sample;
    SampleBlockPages pages(*platform.printer, canvas, printJobBasics(), size, StyleSuffix.mid(3, 12));
    walkFonts(*this, {*lstFonts, session.selection.FontCount, session.selection.SelectedCount, true},
              tr("Samples Printed: %1"), [&](const QListWidgetItem& entry) {
                  // Bold and Italic ticked during the job apply to the fonts not yet printed.
                  pages.printBlock(entry.text(), entry.text(), FontStyle{chkBold->isChecked(), chkItalic->isChecked()});
              });
    pages.finish();
}
