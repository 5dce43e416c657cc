// Times of the Unicode page on fonts of tens of thousands of characters, on the real
// font services, offscreen: entering the page (coverage, blocks, first paint) and
// scrolling the grid by a page into rows not drawn before.
// Run: QT_QPA_PLATFORM=offscreen bench_unicode [family ...]  (fonts-unifont and
// fonts-noto-cjk give the default families).
#include "TestPlatform.h"
#include "catalogue/UnicodeGrid.h"
#include "catalogue/UnicodePage.h"
#include "catalogue/UnicodeSearch.h"
#include "platform/FontconfigFontServices.h"
#include "platform/QtScreen.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double milliseconds(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e6;
}

// A scroll as far as the screen shows it: the grid's paint, not the idle work after it.
void scrollByPage(TfrmMain& m)
{
    QScrollBar* bar = m.unicodePage->grdUnicode->verticalScrollBar();
    bar->setValue(bar->value() + bar->pageStep());
    m.unicodePage->grdUnicode->viewport()->repaint();
}

// Counts the grid's paints, so each figure is known to include one.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

void benchFamily(TfrmMain& m, const QString& family)
{
    const auto items = m.lstFonts->findItems(family, Qt::MatchFixedString);
    if (items.isEmpty()) {
        std::printf("%s: not installed\n", qPrintable(family));
        return;
    }
    m.lstFonts->setCurrentItem(items.first());
    m.lstFontsClick();
    PaintCounter counter;
    m.unicodePage->grdUnicode->viewport()->installEventFilter(&counter);

    const int visits = 10;
    std::vector<double> entries;
    for (int i = 0; i < visits; ++i) {
        m.PageControl1->setCurrentWidget(m.tabMain);
        QCoreApplication::processEvents();
        const int paints = counter.paints;
        QElapsedTimer timer;
        timer.start();
        m.PageControl1->setCurrentWidget(m.tabUnicode);
        QCoreApplication::processEvents();
        entries.push_back(milliseconds(timer));
        if (counter.paints == paints)
            std::printf("  (entry %d painted nothing)\n", i);
    }
    const UnicodeCoverage& coverage = m.unicodePage->grdUnicode->coverage();
    std::printf("%s: %d characters in %zu blocks, grid %d px high\n", qPrintable(family), coverage.size(),
                coverage.blocks().size(), m.unicodePage->grdUnicode->layout().height());
    std::printf("  entering the page, first of %d   %8.1f ms\n", visits, entries.front());
    std::printf("  entering the page, median of %d  %8.1f ms (max %.1f), %.2f of the 100 ms reference\n", visits,
                median(entries), *std::max_element(entries.begin(), entries.end()), median(entries) / 100);

    // Each scroll lands on rows never drawn before: their glyphs are rasterised afresh.
    QScrollBar* bar = m.unicodePage->grdUnicode->verticalScrollBar();
    const int steps = 40;
    const int stride = bar->maximum() / (steps + 1);
    std::vector<double> scrolls;
    int unpainted = 0;
    for (int i = 0; i < steps; ++i) {
        // Painted at once, with no idle moment to draw the next page ahead.
        bar->setValue(stride * i);
        m.unicodePage->grdUnicode->viewport()->repaint();
        const int paints = counter.paints;
        QElapsedTimer timer;
        timer.start();
        scrollByPage(m);
        scrolls.push_back(milliseconds(timer));
        unpainted += counter.paints == paints;
    }
    std::printf("  scroll by one page at once, median of %d %8.1f ms (max %.1f), %.2f of the 16 ms reference%s\n",
                steps, median(scrolls), *std::max_element(scrolls.begin(), scrolls.end()), median(scrolls) / 16,
                unpainted ? " (some scrolls painted nothing)" : "");

    // A user reading the page: the program is idle while the neighbouring rows are drawn ahead.
    std::vector<double> paused;
    for (int i = 0; i < steps; ++i) {
        bar->setValue(stride * i + stride / 2);
        QElapsedTimer idle;
        idle.start();
        do
            QCoreApplication::processEvents();
        while (m.unicodePage->grdUnicode->prefetching() && idle.elapsed() < 2000);
        QElapsedTimer timer;
        timer.start();
        scrollByPage(m);
        paused.push_back(milliseconds(timer));
    }
    std::printf("  scroll by one page after a pause, median of %d %8.1f ms (max %.1f), %.2f of the 16 ms reference\n",
                steps, median(paused), *std::max_element(paused.begin(), paused.end()), median(paused) / 16);

    // The same pages again: every glyph is in the cache by now.
    std::vector<double> again;
    for (int i = 0; i < steps; ++i) {
        bar->setValue(stride * i);
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        scrollByPage(m);
        again.push_back(milliseconds(timer));
    }
    std::printf("  the same scrolls again, median    %8.1f ms (max %.1f)\n", median(again),
                *std::max_element(again.begin(), again.end()));

    QElapsedTimer timer;
    timer.start();
    const UnicodeFind none = findUnicodeCharacter(coverage, "no such words", 0);
    std::printf("  search through every name, no match %8.1f ms (%s)\n", milliseconds(timer), qPrintable(none.problem));
    m.unicodePage->grdUnicode->viewport()->removeEventFilter(&counter);
}
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestPlatform p;
    FontconfigFontServices fonts;
    QtScreen screen;
    p.printer.fontLists = {fonts.installedFamilies()};
    Platform services = p.bundle();
    services.fonts = &fonts;
    services.screen = &screen;
    TfrmMain m(services);
    m.show();
    QCoreApplication::processEvents();
    std::printf("screen %g ppi, %d fonts\n", screen.pixelsPerInch(), m.session.selection.FontCount);
    QStringList families;
    for (int i = 1; i < argc; ++i)
        families << QString::fromLocal8Bit(argv[i]);
    if (families.isEmpty())
        families = {"Unifont", "Noto Sans CJK JP", "DejaVu Sans"};
    for (const QString& family : families)
        benchFamily(m, family);
    return 0;
}
