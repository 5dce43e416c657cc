// The Preview/Install page's Print: the chosen files' fonts as a preview samples job.
#include "preview/PreviewInstallPage.h"
#include "preview/PreviewItem.h"
#include "printing/PreviewSamplesJob.h"
#include "printing/PrintJobRun.h"
#include "session/Session.h"
#include "widgets/ListBox.h"
#include "widgets/SpinEdit.h"

namespace {
QList<PreviewSample> samplesOf(const QListWidget& list)
{
    QList<PreviewSample> samples;
    for (int i = 0; i < list.count(); ++i)
        samples << PreviewSample{list.item(i)->text(), fontDataOf(list.item(i))};
    return samples;
}
}

void PreviewInstallPage::cmdPreviewPrintClick()
{
    PrintPreviewPrintout(false);
}

void PreviewInstallPage::PrintPreviewPrintout(bool preview)
{
    runPrintJob(printHost, lstSelected->count(), "Preview Samples", preview, [this] {
        session.texts.SampleLines[2] = session.texts.sample;
        PreviewSamplesJob job;
        job.entries = samplesOf(*lstSelected);
        job.folder = PreviewDir;
        job.size = spnPreviewPrintSize->clampedValue();
        job.texts = printTextsOf(session.texts);
        job.addedFonts = PreviewFonts;
        job.styleOf = [this](const QString& fullName) { return PreviewPrintStyle(fullName); };
        // The fonts of an earlier printout go; these are listed so that leaving the page
        // withdraws them.
        UnloadPreviewFonts();
        for (int i = 0; i < lstSelected->count(); ++i)
            PreviewFonts->addItem(lstSelected->item(i)->clone());
        PreviewFontsDir = PreviewDir;
        printPreviewSamples(job, printHost);
    });
}

FontStyle PreviewInstallPage::PreviewPrintStyle(const QString& fullName)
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
