// Breaks text into lines that fit, resolving "&" mnemonics, and draws them clipped to the rectangle.
#include "platform/RectText.h"
#include <QFontMetrics>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <limits>

namespace {

// Layout and drawing are two separate passes. Layout first strips the mnemonics, so that all
// measuring and breaking works on the text as shown, then cuts it at line ends and hands each
// piece to LineBreaker, which fills lines word by word through a measuring callback. The underline
// positions start as indices into the whole shown text and are shifted to each line as it is made.
// Drawing takes the finished lines and their common height and needs no further measuring.
struct ShownText {
    QString text;
    QList<int> underlined;
};

// "&x" shows x underlined, "&&" shows "&", a last lone "&" shows nothing.
ShownText withoutMnemonics(const QString& source)
{
    ShownText shown;
    shown.text.reserve(source.size());
    for (qsizetype i = 0; i < source.size(); ++i) {
        if (source[i] != '&') {
            shown.text.append(source[i]);
            continue;
        }
        // Steps past the "&" to the character it governs, so the second "&" of a pair is never
        // taken as the start of another mnemonic. "A&&B &C" becomes "A&B C" with index 4
        // underlined.
        if (++i >= source.size())
            break;
        if (source[i] != '&')
            shown.underlined << int(shown.text.size());
        shown.text.append(source[i]);
    }
    return shown;
}

bool isLineEnd(QChar c)
{
    return c == '\r' || c == '\n';
}

// Holds references to the measure and the shown text, so both must outlive the breaker. Positions
// are indices into the whole shown text, and ranges exclude their end.
class LineBreaker {
public:
    LineBreaker(const TextAdvance& textAdvance, int lineWidth, const ShownText& shownText)
        : advance(textAdvance), width(lineWidth), shown(shownText), text(shownText.text)
    {}

    // Breaks text[begin, end), which holds no line end, into lines.
    void breakHardLine(qsizetype begin, qsizetype end, QList<RectTextLine>& lines) const
    {
        qsizetype start = begin;
        // The first pass runs even for an empty piece, which is how a blank line in the source
        // becomes an empty line in the layout. Leading blanks are kept on the first line as
        // indentation and dropped on continuation lines.
        for (bool first = true;; first = false) {
            if (!first)
                start = skipSpaces(start, end);
            // Only blanks were left after the last break, and they do not earn a line of their
            // own.
            if (!first && start >= end)
                return;
            const qsizetype stop = lineStop(start, end);
            lines << line(start, stop);
            if (stop >= end)
                return;
            start = stop;
        }
    }

private:
    qsizetype skipSpaces(qsizetype i, qsizetype end) const
    {
        while (i < end && text[i] == ' ')
            ++i;
        return i;
    }

    qsizetype skipWord(qsizetype i, qsizetype end) const
    {
        while (i < end && text[i] != ' ')
            ++i;
        return i;
    }

    bool fits(qsizetype start, qsizetype stop) const { return advance(text.mid(start, stop - start)) <= width; }

    // Where the line that starts at start ends: after the last word that fits, trailing
    // blanks not counted; inside the first word when even that one does not fit.
    qsizetype lineStop(qsizetype start, qsizetype end) const
    {
        qsizetype stop = start;
        // Each round tries to take in the blanks after stop and the next word. The whole line from
        // start is measured again, not the word alone. With 7 units a character and a width of 50,
        // "one two three" takes "one two" (49) and stops before "three" (91).
        while (stop < end) {
            const qsizetype wordEnd = skipWord(skipSpaces(stop, end), end);
            // At the end of the piece the trailing blanks are left out of the measure, so they
            // cannot push a fitting last word to the next line.
            const qsizetype inkEnd = wordEnd == end ? trimmedEnd(stop, end) : wordEnd;
            // When inkEnd equals stop only blanks remain, and they are taken in without measuring.
            if (inkEnd == stop || fits(start, inkEnd)) {
                stop = wordEnd;
                continue;
            }
            // No word has been accepted yet, so returning start would make no progress and
            // breakHardLine would loop for ever.
            if (stop == start)
                return widestFittingPrefix(start, wordEnd);
            break;
        }
        return stop;
    }

    qsizetype trimmedEnd(qsizetype begin, qsizetype end) const
    {
        while (end > begin && text[end - 1] == ' ')
            --end;
        return end;
    }

    // At least one character, never splitting a character made of several code units.
    qsizetype widestFittingPrefix(qsizetype start, qsizetype end) const
    {
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
        graphemes.setPosition(int(start));
        // The first grapheme is accepted unmeasured, so even a width of zero moves the line
        // forward.
        qsizetype best = graphemes.toNextBoundary();
        for (qsizetype next = graphemes.toNextBoundary(); next > 0 && next <= end && fits(start, next);
             next = graphemes.toNextBoundary())
            best = next;
        return best;
    }

    RectTextLine line(qsizetype start, qsizetype stop) const
    {
        RectTextLine line;
        // Underlines are filtered against the trimmed text, so a mnemonic on a dropped trailing
        // blank is left out. A line starting at 10 turns index 12 into 2.
        line.text = text.mid(start, trimmedEnd(start, stop) - start);
        for (int u : shown.underlined)
            if (u >= start && u < start + line.text.size())
                line.underlined << int(u - start);
        return line;
    }

    const TextAdvance& advance;
    int width;
    const ShownText& shown;
    const QString& text;
};

// One line, its baseline at the font's ascent below top, as the canvas places text.
void drawLine(QPainter& painter, int left, int top, const RectTextLine& line)
{
    QTextLayout textLayout(line.text, painter.font(), painter.device());
    QList<QTextLayout::FormatRange> formats;
    for (int u : line.underlined) {
        QTextLayout::FormatRange range;
        range.start = u;
        range.length = 1;
        range.format.setFontUnderline(true);
        formats << range;
    }
    textLayout.setFormats(formats);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    textLayout.setTextOption(option);
    textLayout.beginLayout();
    QTextLine textLine = textLayout.createLine();
    // Wide enough that the line is not limited by its width, yet divided down so that the value
    // still fits Qt's fixed-point layout units.
    textLine.setLineWidth(std::numeric_limits<int>::max() / 256.0);
    textLine.setPosition(QPointF(0, 0));
    textLayout.endLayout();
    textLayout.draw(&painter, QPointF(left, top));
}

}

RectTextLayout layoutRectText(const QFont& font, QPaintDevice* device, int width, const QString& text)
{
    const QFontMetrics metrics(font, device);
    return layoutRectText([&metrics](const QString& part) { return metrics.horizontalAdvance(part); }, metrics.height(),
                          width, text);
}

RectTextLayout layoutRectText(const TextAdvance& advance, int lineHeight, int width, const QString& text)
{
    RectTextLayout layout;
    layout.lineHeight = lineHeight;
    const ShownText shown = withoutMnemonics(text);
    const LineBreaker breaker(advance, width, shown);
    const QString& s = shown.text;
    qsizetype begin = 0;
    // A line end closes the line before it and opens none after it: "a\n" gives one line, "a\n\nb"
    // gives three, and empty text gives none.
    while (begin < s.size()) {
        qsizetype end = begin;
        while (end < s.size() && !isLineEnd(s[end]))
            ++end;
        breaker.breakHardLine(begin, end, layout.lines);
        // CR LF counts as one line end; without this step the LF would add an empty line.
        if (end < s.size() && s[end] == '\r' && end + 1 < s.size() && s[end + 1] == '\n')
            ++end;
        begin = end + 1;
    }
    return layout;
}

void drawRectText(QPainter& painter, const QRect& rect, const RectTextLayout& layout)
{
    painter.save();
    // Intersecting keeps any clip the caller has already set, and restore brings it back
    // afterwards.
    painter.setClipRect(rect, Qt::IntersectClip);
    for (int i = 0; i < layout.lines.size(); ++i) {
        const int top = rect.top() + i * layout.lineHeight;
        // A line that starts inside the rectangle is still drawn and cut off by the clip. With a
        // height of 50 and lines of 20, the tops 0, 20 and 40 are drawn and 60 ends the loop.
        if (top > rect.bottom())
            break;
        if (!layout.lines[i].text.isEmpty())
            drawLine(painter, rect.left(), top, layout.lines[i]);
    }
    painter.restore();
}
