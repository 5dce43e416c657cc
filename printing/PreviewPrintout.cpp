// The Preview/Install page's printout: each chosen file's font added for its block, in the style it names.
#include "app/Mainform.h"
#include "preview/PreviewItem.h"
#include "printing/FontWalk.h"
#include "printing/PrintJobRun.h"
#include "printing/Printmsg.h"
#include "printing/SampleBlockPages.h"
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

void TfrmMain::cmdPreviewPrintClick()
{
    PrintPreviewPrintout(false);
}

void TfrmMain::PrintPreviewPrintout(bool preview)
{
    runPrintJob(*this, lstSelected->count(), "Preview Samples", preview, [this] { RunPreviewPrintout(); });
}

void TfrmMain::RunPreviewPrintout()
{
    Printer& printer = *platform.printer;
    const int count = lstSelected->count();
    printer.beginDoc();
    Canvas& canvas = printer.canvas();
    PrinterDpiX = canvas.deviceDpiX();
    PrinterDpiY = canvas.deviceDpiY();
    const float size = float(spnPreviewPrintSize->clampedValue());
    session.texts.SampleLines[2] = session.texts.sample;
    // The style words of the heading describe the last Main-page job, not these fonts.
    SampleBlockPages pages(printer, canvas, printJobBasics(), size, QString());
    UnloadPreviewFonts();
    for (int i = 0; i < count; ++i)
        PreviewFonts->addItem(lstSelected->item(i)->clone());
    PreviewFontsDir = PreviewDir;
    // Leaving the page withdraws these fonts and empties the list; the walk ends with it.
    walkFonts(*this, {*PreviewFonts, count, count, false}, tr("Samples Printed: %1"),
              [&](const QListWidgetItem& entry) {
                  const TFontData fontData = fontDataOf(&entry);
                  platform.fonts->addFontResource(PreviewFontsDir + fontData.FileName);
                  platform.fonts->broadcastFontChange();
                  pages.printBlock(entry.text(), fontData.FamilyName, PreviewPrintStyle(entry.text().trimmed()));
              });
    pages.finish();
}

FontStyle TfrmMain::PreviewPrintStyle(const QString& fullName)
{
    bool enumerated = false;
    platform.fonts->enumFontFamilies(fullName, [this, &enumerated](const FaceMetrics& face) {
        enumerated = true;
        return StyleEnumProc(face);
    });
    // Where no face goes by the full name (names too long for a face name, or a system
    // that names faces by family and style), the style of the face whose full name it
    // is counts; never the style an earlier entry left behind.
    if (!enumerated) {
        EnumBold = false;
        EnumItalic = false;
        if (const auto face = platform.fonts->faceOfFullName(fullName)) {
            StyleEnumProc(FaceMetrics{face->style.toLatin1(), 0, 0});
            // Light, condensed and other faces are found only by their style name.
            return FontStyle{EnumBold, EnumItalic, face->style};
        }
    }
    return FontStyle{EnumBold, EnumItalic};
}
