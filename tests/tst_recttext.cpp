// Rectangle text: line breaking, line ends, mnemonics, its height, and what it draws.
#include "platform/PainterCanvas.h"
#include "platform/RectText.h"
#include "support/QtPrinters.h"
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// A page-like image at 300 dots per inch, white.
QImage page(int width = 1200, int height = 800)
{
    QImage image(width, height, QImage::Format_RGB32);
    // 300 dots per inch is 300 / 0.0254 = 11811 dots per metre. Font metrics taken on this image
    // and text painted on it both follow that resolution, so it is set for both directions.
    image.setDotsPerMeterX(11811);
    image.setDotsPerMeterY(11811);
    // A new QImage holds uninitialised memory, so the dark pixel counts below depend on this fill.
    image.fill(Qt::white);
    return image;
}

QFont pixelFont(const QString& family, int pixels)
{
    QFont font(family);
    font.setFamilies({family});
    // Without merging, a character the face lacks is not borrowed from another font, which would
    // bring its own advance and height into the measurements.
    font.setStyleStrategy(QFont::NoFontMerging);
    // A size in pixels stays the same whatever the device's resolution, so expected widths and
    // heights don't change with it.
    font.setPixelSize(pixels);
    return font;
}

// Every glyph of a monospaced face advances the same, so widths are counted in characters.
class MonoLayout : public ::testing::Test {
protected:
    QImage image = page();
    QFont font = pixelFont("DejaVu Sans Mono", 40);

    // Measures with the same font and device that the layout gets. A width of n characters is
    // therefore an exact fit for n of them, and one more passes the edge.
    int widthOf(int characters) { return QFontMetrics(font, &image).horizontalAdvance(QString(characters, 'a')); }
    QStringList linesOf(const QString& text, int widthInCharacters)
    {
        return textsOf(layoutRectText(font, &image, widthOf(widthInCharacters), text));
    }
    static QStringList textsOf(const RectTextLayout& layout)
    {
        QStringList texts;
        for (const RectTextLine& line : layout.lines)
            texts << line.text;
        return texts;
    }
};

TEST_F(MonoLayout, BreaksBetweenWordsWhereTheNextWordWouldPassTheRightEdge)
{
    struct Case {
        QString text;
        int width;
        QStringList lines;
    };
    // "aaa bbb" is exactly seven characters: width 7 keeps it on one line, width 6 splits it. An
    // exact fit counts as fitting. A word that is too wide starts on a line of its own and is cut
    // at the width, so "abcdefghij" at 4 gives pieces of 4, 4 and 2.
    const Case cases[] = {
        {"aaa bbb ccc", 7, {"aaa bbb", "ccc"}},
        {"aaa bbb ccc", 6, {"aaa", "bbb", "ccc"}},
        {"aaa bbb ccc", 11, {"aaa bbb ccc"}},
        {"aaa    bbb", 5, {"aaa", "bbb"}},         // the blanks at a break are dropped
        {"aaa  bbb", 8, {"aaa  bbb"}},             // inside a line they stay
        {"aaa      ", 3, {"aaa"}},                 // trailing blanks never break
        {"  aaa bbb", 5, {"  aaa", "bbb"}},        // leading blanks of a line stay
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}}, // a word wider than the rectangle
        {"xx abcdefghij", 4, {"xx", "abcd", "efgh", "ij"}},
        {"a-b-c-d-e", 4, {"a-b-", "c-d-", "e"}}, // a hyphen is no word break
    };
    for (const Case& c : cases)
        EXPECT_EQ(linesOf(c.text, c.width), c.lines) << c.text.toStdString() << " in " << c.width;
}

TEST_F(MonoLayout, LineEndsEndLinesAndEmptyLinesCount)
{
    struct Case {
        QString text;
        QStringList lines;
    };
    // A line end closes a line rather than separating two, so "one\r\n" is one line and "\r\n" is
    // one empty line, while empty text has no lines at all. The pair \r\n counts once; a lone \n
    // or \r counts as well.
    const Case cases[] = {
        {"one\r\ntwo", {"one", "two"}},
        {"one\ntwo\rthree", {"one", "two", "three"}},
        {"one\r\n\r\ntwo", {"one", "", "two"}},
        {"one\r\n", {"one"}},
        {"\r\n", {""}},
        {"", {}},
        {"aaa bbb\r\nccc ddd", {"aaa", "bbb", "ccc", "ddd"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(linesOf(c.text, 5), c.lines) << c.text.toStdString();
}

TEST_F(MonoLayout, AmpersandUnderlinesTheNextCharacterAndTwoPrintOne)
{
    struct Case {
        QString text;
        QString shown;
        QList<int> underlined;
    };
    // Positions count in the shown text, after the ampersands are taken out. In "&&&x" the first
    // two print one ampersand at 0 and the third marks the x, now at 1. An ampersand with nothing
    // after it disappears and marks nothing.
    const Case cases[] = {
        {"&File", "File", {0}}, {"Save &As", "Save As", {5}},  {"Fish && Chips", "Fish & Chips", {}},
        {"&&&x", "&x", {1}},    {"trailing&", "trailing", {}}, {"&a&b", "ab", {0, 1}},
    };
    for (const Case& c : cases) {
        const RectTextLayout layout = layoutRectText(font, &image, widthOf(40), c.text);
        // Stops the test here on a wrong count, since the next lines index the first line.
        ASSERT_EQ(layout.lines.size(), 1) << c.text.toStdString();
        EXPECT_EQ(layout.lines[0].text, c.shown);
        EXPECT_EQ(layout.lines[0].underlined, c.underlined) << c.text.toStdString();
    }
    // Positions are relative to their own line. In the shown text "aaa bbb" the marked b is at 5;
    // the second line starts at 4, so it is reported at 1.
    const RectTextLayout wrapped = layoutRectText(font, &image, widthOf(4), "aaa b&bb");
    ASSERT_EQ(textsOf(wrapped), QStringList({"aaa", "bbb"}));
    EXPECT_TRUE(wrapped.lines[0].underlined.isEmpty());
    EXPECT_EQ(wrapped.lines[1].underlined, QList<int>{1});
    // The ampersand takes no room: "&aaaa" fits four characters.
    EXPECT_EQ(linesOf("&aaaa", 4), QStringList{"aaaa"});
}

TEST(RectTextHeight, IsTheLineCountTimesTheFontHeightWithoutLeading)
{
    QImage image = page();
    const QFont font = pixelFont("Liberation Sans", 50); // 12 points at 300 dots per inch
    const QFontMetrics metrics(font, &image);
    // With no leading, line spacing and font height would be equal, and the comparison with Qt's
    // own layout below could not tell them apart.
    ASSERT_GT(metrics.leading(), 0) << "the case needs a font with leading";
    const RectTextLayout layout = layoutRectText(font, &image, 1000, "one\r\ntwo\r\nthree\r\nfour");
    EXPECT_EQ(layout.lineHeight, metrics.ascent() + metrics.descent());
    EXPECT_EQ(layout.height(), 4 * (metrics.ascent() + metrics.descent()));
    // A fixed number beside the computed one: 224 / 4 is 56 pixels a line for this face at 50
    // pixels.
    EXPECT_EQ(layout.height(), 224);
    QPainter painter(&image);
    painter.setFont(font);
    QRect qtBounds;
    painter.drawText(QRect(0, 0, 1000, 800), Qt::TextWordWrap, "one\ntwo\nthree\nfour", &qtBounds);
    // Qt puts the leading between lines, so its bounds for the same four lines come out taller.
    EXPECT_GT(qtBounds.height(), layout.height());
}

// Counts pixels darker than mid grey, so faint antialiased edges don't count. QRect's bottom() and
// right() are the last row and column inside it, hence the <= in both loops. The area must lie
// within the image.
int darkPixels(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++count;
    return count;
}

struct Drawn {
    QImage image;
    int height;
};

// Paints one text on a fresh page and keeps both the picture and the height drawText answered. The
// 300 passed to attach matches the page, so 12 points come to 12 / 72 * 300 = 50 pixels, the size
// the tests use for their own metrics.
Drawn drawnThroughCanvas(const QRect& rect, const QString& text)
{
    Drawn drawn{page(), 0};
    QPainter painter(&drawn.image);
    PainterCanvas canvas;
    canvas.attach(&painter, 300, 300);
    canvas.setFont("DejaVu Sans", 12, FontStyle{});
    drawn.height = canvas.drawText(rect, text);
    canvas.detach();
    return drawn;
}

TEST(RectTextDrawing, CanvasDrawsTheLayoutAndAnswersItsHeight)
{
    const QRect rect(100, 100, 1000, 600);
    const Drawn drawn = drawnThroughCanvas(rect, "Hello\r\nworld");
    QImage probe = page();
    const QFont font = pixelFont("DejaVu Sans", 50);
    // QFontMetrics::height() is ascent plus descent without leading, the same line height the
    // layout uses.
    EXPECT_EQ(drawn.height, 2 * QFontMetrics(font, &probe).height());
    const int lineHeight = drawn.height / 2;
    EXPECT_GT(darkPixels(drawn.image, QRect(100, 100, 1000, lineHeight)), 100);
    EXPECT_GT(darkPixels(drawn.image, QRect(100, 100 + lineHeight, 1000, lineHeight)), 100);
    // The strip under the second line stays white, so two lines of text took no more room than the
    // answered height.
    EXPECT_EQ(darkPixels(drawn.image, QRect(100, 100 + 2 * lineHeight, 1000, 300)), 0);
    EXPECT_EQ(darkPixels(drawn.image, QRect(0, 0, 1200, 100)), 0);
}

TEST(RectTextDrawing, NothingIsDrawnBelowTheRectangle)
{
    const QString text = "first line\r\nsecond line\r\nthird line";
    const Drawn full = drawnThroughCanvas(QRect(100, 100, 1000, 600), text);
    const int lineHeight = full.height / 3;
    // One and a half lines tall: the first line fits, the second is cut through its middle and the
    // third lies wholly outside.
    const QRect cut(100, 100, 1000, lineHeight + lineHeight / 2);
    const Drawn clipped = drawnThroughCanvas(cut, text);
    // The answered height covers the whole text, including what the rectangle cuts off.
    EXPECT_EQ(clipped.height, full.height);
    // bottom() + 1 is the first row outside the rectangle, and the height runs from there to row
    // 799, the last of the page.
    EXPECT_EQ(darkPixels(clipped.image, QRect(0, cut.bottom() + 1, 1200, 800 - cut.bottom() - 1)), 0);
    // A line that fits only in part is still drawn down to the edge, not left out.
    EXPECT_GT(darkPixels(clipped.image, QRect(100, 100 + lineHeight, 1000, lineHeight / 2)), 0);
    // A rectangle of negative height draws nothing, yet the full text height is still answered.
    const Drawn below = drawnThroughCanvas(QRect(100, 300, 1000, -50), text);
    EXPECT_EQ(below.height, full.height);
    EXPECT_EQ(darkPixels(below.image, below.image.rect()), 0);
}

TEST(RectTextDrawing, TheMnemonicCharacterIsUnderlined)
{
    const QRect rect(100, 100, 1000, 600);
    // Neither x nor o reaches below the baseline, so dark pixels there can come only from an
    // underline.
    const Drawn plain = drawnThroughCanvas(rect, "xo");
    const Drawn marked = drawnThroughCanvas(rect, "&xo");
    const Drawn doubled = drawnThroughCanvas(rect, "&&");
    const Drawn single = drawnThroughCanvas(rect, "&");
    const QFontMetrics metrics(pixelFont("DejaVu Sans", 50), &plain.image);
    // The band between the baseline and the bottom of the line holds only the underline.
    const QRect underBaseline(100, 100 + metrics.ascent() + 1, 1000, metrics.descent() - 1);
    EXPECT_EQ(darkPixels(plain.image, underBaseline), 0);
    const int xWidth = metrics.horizontalAdvance('x');
    EXPECT_GT(darkPixels(marked.image, QRect(100, underBaseline.top(), xWidth, underBaseline.height())), 0);
    // The two extra pixels leave room for a soft edge of the underline, which must not run on
    // under the o.
    EXPECT_EQ(darkPixels(marked.image, QRect(100 + xWidth + 2, underBaseline.top(), 900, underBaseline.height())), 0);
    // A lone ampersand marks nothing and prints nothing, so the whole page stays white, while a
    // doubled one leaves ink.
    EXPECT_EQ(darkPixels(single.image, single.image.rect()), 0);
    EXPECT_GT(darkPixels(doubled.image, rect), 0);
}

}
