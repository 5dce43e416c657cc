// Reads a printed PDF back through poppler's command-line tools: its words with their boxes, its pages.
#include "PdfReadBack.h"
#include <QProcess>
#include <QRegularExpression>

// Runs poppler's tools as child processes and picks words and page counts out of their text with
// regular expressions. A tool that cannot start or runs too long gives empty text, so the callers
// get an empty list or 0, not an error.
QString toolOutput(const QString& program, const QStringList& arguments)
{
    QProcess run;
    run.start(program, arguments);
    if (!run.waitForFinished(30000))
        return {};
    return QString::fromUtf8(run.readAllStandardOutput());
}

namespace {
// pdftotext escapes these five in a word; "&amp;" comes last so that "&amp;lt;" stays "&lt;".
QString unescaped(QString text)
{
    return text.replace("&lt;", "<")
        .replace("&gt;", ">")
        .replace("&quot;", "\"")
        .replace("&apos;", "'")
        .replace("&amp;", "&");
}
}

QList<PdfWord> pdfWords(const QString& pdf, int page)
{
    QStringList arguments{"-bbox"};
    // Page 3 gives "-f 3 -l 3"; 0 leaves the range out, which covers the whole file.
    if (page > 0)
        arguments << "-f" << QString::number(page) << "-l" << QString::number(page);
    arguments << pdf << "-";
    // A "<" inside a word arrives as "&lt;", so [^<]* takes the whole word; unescaping has to wait
    // until after the match.
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    QList<PdfWord> words;
    for (auto it = word.globalMatch(toolOutput("pdftotext", arguments)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        words << PdfWord{unescaped(m.captured(5)), m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4).toDouble()};
    }
    return words;
}

std::optional<PdfWord> findWord(const QList<PdfWord>& words, const QString& text)
{
    for (const PdfWord& w : words)
        if (w.text == text)
            return w;
    return std::nullopt;
}

int pdfPageCount(const QString& pdf)
{
    static const QRegularExpression pages(R"(Pages:\s+(\d+))");
    // Without a match captured(1) is empty and toInt() gives 0.
    return pages.match(toolOutput("pdfinfo", {pdf})).captured(1).toInt();
}
