// Reads a printed PDF back through poppler's command-line tools: its words with their boxes, its pages.
#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct PdfWord {
    QString text;
    double xMin, yMin, xMax, yMax; // points from the page's top-left corner
};

// What a tool printed on its standard output; empty when it did not finish in time.
QString toolOutput(const QString& program, const QStringList& arguments);

// The words as pdftotext -bbox places them, with their XML escapes undone: every page
// of the file, or only the given page (counted from 1).
QList<PdfWord> pdfWords(const QString& pdf, int page = 0);

// The first word with this exact text.
std::optional<PdfWord> findWord(const QList<PdfWord>& words, const QString& text);

// The page count pdfinfo reads; 0 for a file that is not a whole PDF.
int pdfPageCount(const QString& pdf);
