// Paint times of the Show All Selected page with every installed font selected, and
// the time to enter the Font Map page, on the real font services, offscreen.
// Run: QT_QPA_PLATFORM=offscreen bench_showall  (more fonts, e.g. fonts-noto-core and
// fonts-noto-extra, make the figures meaningful).
#include "GoalRow.h"
#include "app/Mainform.h"
#include "catalogue/FontPrefetch.h"
#include "catalogue/MainPage.h"
#include "catalogue/ScreenSurface.h"
#include "catalogue/ShowAllSelectedPage.h"
#include "platform/FontconfigFontServices.h"
#include "platform/HelpWindow.h"
#include "platform/QtDialogs.h"
#include "platform/QtEventPump.h"
#include "platform/QtScreen.h"
#include "platform/StorageVolumes.h"
#include "settings/EditSampleTextPage.h"
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// Nothing here prints: the canvas only has to exist.
class UnusedCanvas : public Canvas {
public:
    void setFont(const QString&, int, FontStyle) override {}
    QString fontName() const override { return {}; }
    int fontSize() const override { return 0; }
    FontStyle fontStyle() const override { return {}; }
    int fontPixelsPerInch() const override { return 96; }
    void setPenWidth(int) override {}
    void textOut(int, int, const QString&) override {}
    int textWidth(const QString&) override { return 0; }
    void moveTo(int, int) override {}
    void lineTo(int, int) override {}
    int drawText(const QRect&, const QString&) override { return 0; }
    int deviceDpiX() const override { return 300; }
    int deviceDpiY() const override { return 300; }
};

// A printer that offers every installed family, as the real printers do.
class InstalledFontsPrinter : public Printer {
public:
    // Keeps a reference, so the font services must outlive the printer; main declares them first
    // for that reason.
    explicit InstalledFontsPrinter(FontServices& fonts) : fontServices(fonts) {}
    QStringList printerNames() override { return {"Bench"}; }
    int printerIndex() override { return 0; }
    void setPrinterIndex(int) override {}
    QStringList fonts() override { return fontServices.installedFamilies(); }
    void beginJob(const QString&, bool) override {}
    PrintJobResult endJob() override { return {}; }
    void abortJob() override {}
    bool previewJob(QWidget*, const QString&) override { return false; }
    void beginDoc() override {}
    void endDoc() override {}
    void abort() override {}
    bool printing() override { return false; }
    Canvas& canvas() override { return unused; }
    QSizeF pageInches() override { return {8.0, 10.5}; }
    void executeSetupDialog(QWidget*) override {}

private:
    FontServices& fontServices;
    UnusedCanvas unused;
};

// A settings file kept in memory: it starts missing, so the defaults are written.
class MemoryProfile : public ProfileFile {
public:
    QString readString(const QString& path, const QString& section, const QString& key,
                       const QString& fallback) override
    {
        // Path, section and key joined by "|" make one hash key, as in "a.ini|Main|size" for the
        // key "Size". Only the key part is lowered, here and in writeString, so keys match in any
        // case while path and section must match exactly.
        return values.value(path + "|" + section + "|" + key.toLower(), fallback);
    }
    bool writeString(const QString& path, const QString& section, const QString& key, const QString& value) override
    {
        values.insert(path + "|" + section + "|" + key.toLower(), value);
        return true;
    }
    // Saving can't fail here, so the error text is left untouched and the answer is always true.
    bool writeStrings(const QString& path, const QString& section, const QList<ProfileValue>& list, QString*) override
    {
        for (const ProfileValue& v : list)
            writeString(path, section, v.key, v.value);
        return true;
    }
    bool fileExists(const QString& path) override
    {
        // A file exists as soon as one value is stored under its path. The "|" in the prefix keeps
        // "/tmp/A" from being found through values of "/tmp/AB".
        return std::any_of(values.keyBegin(), values.keyEnd(),
                           [&](const QString& k) { return k.startsWith(path + "|"); });
    }
    void removeLeftovers(const QString&) override {}

private:
    QHash<QString, QString> values;
};

// Every key seems to exist but holds no values, and writes and deletions report success without
// keeping anything, so the machine's real registry store plays no part in the figures.
class EmptyRegistry : public Registry {
public:
    bool keyExists(RegistryRoot, const QString&) override { return true; }
    QString readString(RegistryRoot, const QString&, const QString&) override { return {}; }
    bool valueExists(RegistryRoot, const QString&, const QString&) override { return false; }
    bool writeString(RegistryRoot, const QString&, const QString&, const QString&) override { return true; }
    QList<RegistryValue> readValues(RegistryRoot, const QString&) override { return {}; }
    bool deleteValues(RegistryRoot, const QString&, const QStringList&) override { return true; }
};

// Refuses every file operation, so a run can't copy, move or delete font files through the shell.
// The using line keeps the base class's other overloads visible, which the override would
// otherwise hide.
class NoShell : public Shell {
public:
    using Shell::fileOperation;
    bool fileOperation(int, const QByteArray&, const QByteArray&, int, const CopyCheck&) override { return false; }
};

class TempFolders : public SpecialFolders {
public:
    QString userFontsFolder() override { return "/tmp"; }
    QString documentsFolder() override { return "/tmp"; }
    // The folder and file name are joined with no separator, so appDir has to end in one.
    QString settingsFile(const QString& appDir) override { return appDir + "GLYPHARA.INI"; }
};

// Takes a copy, so sorting leaves the caller's list in the order measured. With an even count it
// answers the upper of the two middle values: for 20 times, index 10, the eleventh smallest. An
// empty list gives 0.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double milliseconds(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e6;
}

// The picture of the whole list at one scroll position, every selected font drawn and
// clipped to the visible part: the paint without row selection.
double fullListPaint(ShowAllSelectedPage& page, FontServices& fonts, int position)
{
    // A new QImage holds undefined pixels, hence the white fill below. The image is allocated
    // before the clock starts, while the fill counts as part of the paint.
    QImage image(page.listScrollBox->viewport()->size(), QImage::Format_RGB32);
    QElapsedTimer timer;
    timer.start();
    QPainter painter(&image);
    painter.fillRect(image.rect(), Qt::white);
    // Moves the list up so that its row at position lands on the image's top edge. The clip is set
    // after this and is therefore in list coordinates: at position 500 with a view 400 high it
    // covers list rows 500 to 899, which are image rows 0 to 399.
    painter.translate(0, -position);
    painter.setClipRect(QRect(QPoint(0, position), image.size()));
    ScreenSurface surface(painter, page.screenPixelsPerInch(), fonts);
    // The exposed rectangle starts at the top and is 1 << 28 (268,435,456) pixels high, so no row
    // of a list shorter than that can be skipped as unexposed. Only the painter's clip then limits
    // what reaches the image.
    page.DrawSelectedFonts(page.spnSelected->value(), surface, QRect(0, 0, page.pbxSelected->width(), 1 << 28));
    painter.end();
    return milliseconds(timer);
}

// A user reading the page: the program is idle until the neighbouring fonts are loaded.
void pause(ShowAllSelectedPage& page)
{
    // Events run at least once before the pending faces are looked at, so work queued by the last
    // scroll gets its chance to start. The wait gives up after 2 seconds, so a face that stays
    // pending can't hang the bench.
    QElapsedTimer timer;
    timer.start();
    do
        QCoreApplication::processEvents();
    while (!page.selectedFontsPrefetch->pendingFaces().isEmpty() && timer.elapsed() < 2000);
}

double scrollTo(ShowAllSelectedPage& page, int position)
{
    QElapsedTimer timer;
    timer.start();
    // Moving the bar only schedules repaints; they happen in processEvents, so both calls must lie
    // inside the timing. The bar clamps the position to its range, and setting the value it
    // already has triggers no scroll.
    page.listScrollBox->verticalScrollBar()->setValue(position);
    QCoreApplication::processEvents();
    return milliseconds(timer);
}
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    FontconfigFontServices fonts;
    InstalledFontsPrinter printer(fonts);
    QtDialogs dialogs;
    QtEventPump pump;
    MemoryProfile profile;
    EmptyRegistry registry;
    TempFolders folders;
    NoShell shell;
    HelpWindow help;
    QtScreen screen;
    StorageVolumes volumes;
    // Holds only pointers to the locals above. The main form is declared after them all and so is
    // destroyed before any of them.
    Platform platform{&fonts,   &printer, &dialogs, &pump,   &profile, &registry,
                      &folders, &shell,   &help,    &screen, &volumes};

    TfrmMain m(platform);
    ShowAllSelectedPage& page = *m.showAllSelectedPage;
    // The window is shown and its first events handled here, so that its opening isn't charged to
    // the first paint measured below.
    m.show();
    QCoreApplication::processEvents();
    // Selecting everything before the Show All page is entered makes its first paint meet the full
    // list.
    m.mainPage->cmdSelectAllClick();
    std::printf("fonts selected: %d, screen %g ppi, sample size %d, sample text \"%s\"\n",
                m.session.selection.SelectedCount, screen.pixelsPerInch(), page.spnSelected->value(),
                qPrintable(m.editPage->txtSample->text()));

    QElapsedTimer timer;
    timer.start();
    // Changing the tab and handling the events it causes are timed together, since the page is
    // painted in the latter.
    m.PageControl1->setCurrentWidget(m.tabShowAll);
    QCoreApplication::processEvents();
    const double firstPaint = milliseconds(timer);
    const int step = page.PageScrollStep;
    std::printf("list height %d, page step %d\n", page.pbxSelected->height(), step);

    const int steps = 20;
    std::vector<double> scrolls;
    std::vector<double> pausedScrolls;
    // Stops one step short of the end so that each timed scroll has a full page to move. With a
    // maximum of 41000 and a step of 1000, last is 40000 and stride 2000; the farthest target is
    // 38000 + 1000 + 1000 = 40000. A list that fits the view gives 0 for both.
    const int last = qMax(0, page.listScrollBox->verticalScrollBar()->maximum() - step);
    const int stride = last / steps;
    for (int i = 0; i < steps; ++i) {
        const int position = stride * i;
        scrollTo(page, position);
        // The jump to the starting position isn't recorded; the page scroll follows it with no
        // idle time, so neighbouring fonts may still be waiting to load. The second measurement
        // starts half a stride further on and lets the prefetch finish first.
        scrolls.push_back(scrollTo(page, position + step));
        scrollTo(page, position + stride / 2);
        pause(page);
        pausedScrolls.push_back(scrollTo(page, position + stride / 2 + step));
    }
    std::printf("rows drawn only where exposed:\n");
    std::printf("  first paint (entering the page)  %8.1f ms\n", firstPaint);
    std::printf("  scroll by one page at once, median of %d     %8.1f ms (max %.1f)\n", steps, median(scrolls),
                *std::max_element(scrolls.begin(), scrolls.end()));
    std::printf("  scroll by one page after a pause, median of %d %8.1f ms (max %.1f)\n", steps, median(pausedScrolls),
                *std::max_element(pausedScrolls.begin(), pausedScrolls.end()));

    printGoalRow("Show All first paint, every font selected" + atInstalledFaces(),
                 QString::asprintf("%d fonts", m.session.selection.SelectedCount), firstPaint, " ms", 100);
    printGoalRow("Show All page scroll at once, every font selected" + atInstalledFaces(),
                 QString::asprintf("median of %d, max %.1f ms; after a pause %.1f ms", steps,
                                   *std::max_element(scrolls.begin(), scrolls.end()), median(pausedScrolls)),
                 median(scrolls), " ms", 8);
    // Ticked, every selected font is asked what it lacks of the sample to lay the rows out.
    scrollTo(page, 0);
    timer.restart();
    // A click toggles the box, so this ticks it only if it starts unticked; the second click below
    // puts it back.
    page.chkMissingCharacters->click();
    QCoreApplication::processEvents();
    const double ticking = milliseconds(timer);
    std::vector<double> notedScrolls;
    // Worked out afresh because the ticked box lays the rows out anew, which can change the list's
    // height and with it the bar's maximum.
    const int notedStride = qMax(0, page.listScrollBox->verticalScrollBar()->maximum() - step) / steps;
    for (int i = 0; i < steps; ++i) {
        scrollTo(page, notedStride * i);
        notedScrolls.push_back(scrollTo(page, notedStride * i + step));
    }
    // Undone before the full-list paints, which use positions computed from the height of the
    // unticked list.
    page.chkMissingCharacters->click();
    QCoreApplication::processEvents();
    std::printf("with List missing characters ticked:\n");
    std::printf("  ticking the box                  %8.1f ms\n", ticking);
    std::printf("  scroll by one page at once, median of %d     %8.1f ms (max %.1f)\n", steps, median(notedScrolls),
                *std::max_element(notedScrolls.begin(), notedScrolls.end()));
    std::printf("every selected font drawn, clipped to the view:\n");
    std::printf("  first paint                      %8.1f ms\n", fullListPaint(page, fonts, 0));
    const int fullSteps = 5;
    std::vector<double> fullScrolls;
    // Takes the middles of five equal parts of the list, each moved down one step. With last 40000
    // and step 1000 the positions are 5000, 13000, 21000, 29000 and 37000.
    for (int i = 0; i < fullSteps; ++i)
        fullScrolls.push_back(fullListPaint(page, fonts, last * (2 * i + 1) / (2 * fullSteps) + step));
    std::printf("  one page repainted, median of %d  %8.1f ms\n", fullSteps, median(fullScrolls));

    m.PageControl1->setCurrentWidget(m.tabMain);
    std::vector<double> entries;
    for (int i = 0; i < steps; ++i) {
        // Spreads the 20 entries evenly over the list: 300 fonts give rows 0, 15, 30 and so on to
        // 285. Multiplying before dividing keeps the spread when there are fewer fonts than steps,
        // though rows then repeat.
        m.mainPage->lstFonts->setCurrentRow(m.session.selection.FontCount * i / steps);
        m.mainPage->lstFontsClick();
        // From the second round on, the Font Map is still the current tab; without going back, the
        // timed switch would change nothing. The events are handled before the clock restarts, so
        // the way back isn't counted.
        m.PageControl1->setCurrentWidget(m.tabMain);
        QCoreApplication::processEvents();
        timer.restart();
        m.PageControl1->setCurrentWidget(m.tabFontMap);
        QCoreApplication::processEvents();
        entries.push_back(milliseconds(timer));
    }
    std::printf("entering the Font Map page, median of %d %8.1f ms (max %.1f)\n", steps, median(entries),
                *std::max_element(entries.begin(), entries.end()));
    // The figures don't affect the exit code; a slow run still ends with 0.
    return 0;
}
