#include "app/Mainform.h"
#include "preview/FontData.h"

void TfrmMain::RemoveTempFont()
{
    if (TempFontFile.isEmpty())
        return;
    platform.fonts->removeFontResource(TempFontFile);
    platform.fonts->broadcastFontChange();
    TempFontFile.clear();
}

void TfrmMain::UnloadPreviewFonts()
{
    for (int i = 0; i < PreviewFonts->count(); ++i) {
        platform.fonts->removeFontResource(PreviewFontsDir + fontDataOf(PreviewFonts->item(i)).FileName);
        platform.fonts->broadcastFontChange();
    }
    PreviewFonts->clear();
}
