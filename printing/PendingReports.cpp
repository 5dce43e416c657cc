/*
 * Defines three report methods of TfrmMain that leave the canvas untouched.
 */
#include "app/Mainform.h"

void TfrmMain::PrintCharacterChart(Canvas& canvas)
{
    (void)canvas;
}

void TfrmMain::PrintFullPageSample(Canvas& canvas)
{
    (void)canvas;
}

void TfrmMain::PrintTextParagraphs(Canvas& canvas)
{
    (void)canvas;
}
