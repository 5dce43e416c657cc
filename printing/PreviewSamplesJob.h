// PreviewSamplesJob, the Preview/Install page's print job as values: the chosen files' fonts, their folder, the size.
#pragma once
#include "fontfiles/FontData.h"
#include "platform/Canvas.h"
#include "printing/PrintTexts.h"
#include <QList>
#include <QString>
#include <functional>

class PrintJobHost;
class QListWidget;

// A chosen preview entry: the font's full name and what its file holds.
struct PreviewSample {
    QString fullName;
    TFontData data;
};

struct PreviewSamplesJob {
    QList<PreviewSample> entries;
    // The folder of the entries' files, with a trailing "/".
    QString folder;
    int size = 11;
    PrintTexts texts;
    // The page's list of the fonts added for its printout, one entry per sample: leaving
    // the page withdraws those fonts and empties it, and the walk ends with it.
    const QListWidget* addedFonts = nullptr;
    // The style an entry's samples print in, from the faces its full name names; asked
    // once the entry's font is added.
    std::function<FontStyle(const QString& fullName)> styleOf;
};

// The steps of the job from its first document on: each entry's font is added for its
// sample block; errors escape to the command.
void printPreviewSamples(const PreviewSamplesJob& job, PrintJobHost& host);
