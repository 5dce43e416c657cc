// Print jobs as a whole: one job per command, where its pages went, the print preview, and a job run with no window.
#include "catalogue/MainPage.h"
#include "catalogue/PrintOptionsPanel.h"
#include "printing/PrintJobHost.h"
#include "printing/Printmsg.h"
#include "printing/ReportsJob.h"
#include "support/MessageChecks.h"
#include "support/TestPlatform.h"
#include "widgets/ThrottledCaption.h"
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// The platform is declared before the window built over it: members go in reverse order, so the
// window is destroyed while its fakes still exist.
struct JobWindow {
    TestPlatform p;
    std::unique_ptr<TestWindow> w;

    // Gives the printer its fonts before the window is built over it, then selects all of them, so
    // a test only ticks its reports and prints. JobWindow(3) leads to three Character Chart pages.
    explicit JobWindow(int fonts = 14)
    {
        QStringList names;
        for (int i = 1; i <= fonts; ++i)
            names << QString("Font %1").arg(i, 2, 10, QChar('0'));
        p.printer.fontLists = {names};
        w = std::make_unique<TestWindow>(p);
        QList<int> rows;
        {
            // Signals stay off while the rows are set one by one; the blocker ends with this
            // block, and the single lstFontsClick after it takes over the finished selection.
            const QSignalBlocker quiet(w->window->mainPage->lstFonts);
            for (int i = 0; i < fonts; ++i)
                w->window->mainPage->lstFonts->item(i)->setSelected(true);
        }
        w->window->mainPage->lstFontsClick();
    }
    TfrmMain* operator->() const { return w->window.get(); }
    // Looks the value up in the entries held by the fake profile. With no such entry the result is
    // a null string, which differs from the "1" a test expects.
    QString dontShowValue() const
    {
        for (const FakeProfileFile::Entry& e : p.profile.entries)
            if (e.section == "Printed Files" && e.key == "DontShowAgain")
                return e.value;
        return QString();
    }
};

TEST(PrintJobs, OnePrintCommandIsOneJobNamedAfterItsReports)
{
    const struct {
        // The cases exist before any window does, so a box is named by a pointer to member and
        // applied to the panel of the window under test.
        QList<QCheckBox * PrintOptionsPanel::*> boxes;
        QString title;
    } cases[] = {
        {{&PrintOptionsPanel::chkSample}, "Sample Text"},
        {{&PrintOptionsPanel::chkCharChart, &PrintOptionsPanel::chkFullPage}, "Character Chart, Full Page Sample"},
        {{&PrintOptionsPanel::chkSample, &PrintOptionsPanel::chkCharChart, &PrintOptionsPanel::chkFullPage},
         "Sample Text, Character Chart, Full Page Sample"},
    };
    for (const auto& c : cases) {
        JobWindow w(3);
        for (QCheckBox* PrintOptionsPanel::*box : c.boxes)
            (w->mainPage->printOptions->*box)->setChecked(true);
        w->mainPage->cmdPrint->click();
        ASSERT_EQ(w.p.printer.jobs.size(), 1) << c.title.toStdString();
        EXPECT_EQ(w.p.printer.jobs[0].title, c.title);
        EXPECT_FALSE(w.p.printer.jobs[0].held);
        EXPECT_EQ(w.p.printer.jobs[0].state, RecordedJob::Ended);
    }
}

TEST(PrintJobs, TheEndOfAJobNamesTheFileAndOpensItOrItsFolder)
{
    const struct {
        FileMsgResult answer;
        QStringList opened;
    } cases[] = {
        {FileMsgResult::Ok, {}},
        {FileMsgResult::OpenFile, {"/home/user/Documents/Glyphara/Character Chart.pdf"}},
        {FileMsgResult::OpenFolder, {"/home/user/Documents/Glyphara"}},
    };
    for (const auto& c : cases) {
        JobWindow w(3);
        // The second value is the don't-show-again tick. Here it stays off, so only the answer
        // decides what is opened.
        w.p.dialogs.fileAnswers = {{c.answer, false}};
        w->mainPage->printOptions->chkCharChart->setChecked(true);
        w->mainPage->cmdPrint->click();
        ASSERT_EQ(w.p.dialogs.fileMessages.size(), 1);
        EXPECT_EQ(w.p.dialogs.fileMessages[0].text,
                  "Printed 3 pages to\r/home/user/Documents/Glyphara/Character Chart.pdf");
        EXPECT_TRUE(w.p.dialogs.fileMessages[0].offeredDontShow);
        EXPECT_EQ(w.p.desktop.opened, c.opened);
        EXPECT_TRUE(w.p.dialogs.shown.isEmpty());
    }
}

TEST(PrintJobs, DontShowAgainIsKeptInTheSettingsFileAndAFailedOpenIsReported)
{
    JobWindow w(3);
    w.p.dialogs.fileAnswers = {{FileMsgResult::OpenFile, true}};
    w.p.desktop.succeed = false;
    w->mainPage->printOptions->chkSample->setChecked(true);
    w->mainPage->cmdPrint->click();
    // The tick and the answer are handled separately: the setting becomes "1" although the file
    // could not be opened.
    EXPECT_EQ(w.dontShowValue(), "1");
    EXPECT_TRUE(showedMessages(w.p.dialogs, {{"Unable to open /home/user/Documents/Glyphara/Sample Text.pdf.",
                                              MsgType::Error, MsgButtons::Ok}}));
    // The next job says nothing; the file is still made.
    w->mainPage->cmdPrint->click();
    EXPECT_EQ(w.p.dialogs.fileMessages.size(), 1);
    EXPECT_EQ(w.p.printer.jobs.size(), 2);
    EXPECT_EQ(w.p.printer.jobs[1].state, RecordedJob::Ended);

    JobWindow refused(3);
    // With no write allowed, ticking don't-show-again ends in an error message instead of a stored
    // setting. The Ok answer opens nothing, so that error is the one message expected.
    refused.p.profile.failWritesAfter(0);
    refused.p.dialogs.fileAnswers = {{FileMsgResult::Ok, true}};
    refused->mainPage->printOptions->chkSample->setChecked(true);
    refused->mainPage->cmdPrint->click();
    ASSERT_EQ(refused.p.dialogs.shown.size(), 1);
    EXPECT_TRUE(refused.p.dialogs.shown[0].text.startsWith("Unable to write to "));
}

TEST(PrintJobs, CancelKeepsThePagesFinishedBeforeItAndSaysSoEvenWhenTheMessageIsOff)
{
    JobWindow w(14);
    // Written before the job so that the usual closing message is off; the cancel message has to
    // come all the same.
    w.p.profile.writeString(w->settingsPath(), "Printed Files", "DontShowAgain", "1");
    // Pressed as the thirteenth font is reached, on the second Sample Text page.
    w.p.pump.actions[13] = [&] { w->frmPrinting->cmdCancel->click(); };
    w->mainPage->printOptions->chkSample->setChecked(true);
    w->mainPage->cmdPrint->click();
    ASSERT_EQ(w.p.printer.jobs.size(), 1);
    // One page had ended, so the job is ended and delivers it. A cancelled preview, further down,
    // is aborted instead.
    EXPECT_EQ(w.p.printer.jobs[0].state, RecordedJob::Ended);
    EXPECT_EQ(w.p.printer.endedOf(0).size(), 1);
    ASSERT_EQ(w.p.dialogs.fileMessages.size(), 1);
    EXPECT_EQ(w.p.dialogs.fileMessages[0].text, "Printing was cancelled. The 1 page finished before it went to\r"
                                                "/home/user/Documents/Glyphara/Sample Text.pdf");
    EXPECT_FALSE(w.p.dialogs.fileMessages[0].offeredDontShow);
}

TEST(PrintJobs, AFailedPageIsLeftOutAndTheErrorSaysWhereTheOthersWent)
{
    JobWindow w(3);
    // The third Character Chart page cannot be written.
    w.p.pump.actions[3] = [&] { w.p.printer.endError = "Unable to write the print file in /x: No space left"; };
    w->mainPage->printOptions->chkCharChart->setChecked(true);
    w->mainPage->cmdPrint->click();
    EXPECT_TRUE(showedMessages(
        w.p.dialogs, {{"Unable to write the print file in /x: No space left\rThe page that failed is left out; the 2 "
                       "pages finished before it went to /home/user/Documents/Glyphara/Character Chart.pdf.",
                       MsgType::Error, MsgButtons::Ok}}));
    EXPECT_EQ(w.p.printer.jobs[0].state, RecordedJob::Ended);
    EXPECT_TRUE(w.p.dialogs.fileMessages.isEmpty());

    // When the pages cannot be joined either, both causes are given and nothing is kept.
    JobWindow both(3);
    both.p.pump.actions[3] = [&] { both.p.printer.endError = "Unable to write the print file in /x: No space left"; };
    both.p.printer.endJobError = "Unable to save the pages in /x: No space left";
    both->mainPage->printOptions->chkCharChart->setChecked(true);
    both->mainPage->cmdPrint->click();
    EXPECT_TRUE(showedMessages(both.p.dialogs, {{"Unable to write the print file in /x: No space left\r"
                                                 "Unable to save the pages in /x: No space left",
                                                 MsgType::Error, MsgButtons::Ok}}));
    EXPECT_EQ(both.p.printer.jobs[0].state, RecordedJob::Aborted);
}

TEST(PrintPreview, ActsOnTheCurrentPagesPrintAndPrintsOnlyWhenAskedTo)
{
    JobWindow w(3);
    w->mainPage->printOptions->chkCharChart->setChecked(true);
    EXPECT_EQ(w->PrintPreview1->text(), "Print Pre&view...");
    EXPECT_EQ(w->PrintPreview1->shortcut(), QKeySequence("Ctrl+Shift+P"));
    EXPECT_TRUE(w->PrintPreview1->isEnabled());

    // The return value is the user's answer: false closes the preview and the job is aborted;
    // true, as set further down, lets it end. The expectations run inside the call, while the job
    // is fully drawn but still open.
    w.p.printer.onPreview = [](RecordingPrinter& printer) {
        // Shown while the job is held: all its pages drawn, nothing delivered yet.
        EXPECT_EQ(printer.jobs.last().state, RecordedJob::Open);
        // The job just begun is the last, so its index is one less than the count: 1 - 1 = 0 here.
        // Its three pages are one per font.
        EXPECT_EQ(printer.endedOf(int(printer.jobs.size()) - 1).size(), 3);
        return false;
    };
    w->PrintPreview1->trigger();
    ASSERT_EQ(w.p.printer.jobs.size(), 1);
    EXPECT_TRUE(w.p.printer.jobs[0].held);
    EXPECT_EQ(w.p.printer.jobs[0].title, "Character Chart");
    EXPECT_EQ(w.p.printer.jobs[0].state, RecordedJob::Aborted) << "closed without printing";
    EXPECT_TRUE(w.p.dialogs.fileMessages.isEmpty());

    w.p.printer.onPreview = [](RecordingPrinter&) { return true; };
    w->PrintPreview1->trigger();
    EXPECT_EQ(w.p.printer.jobs[1].state, RecordedJob::Ended);
    EXPECT_EQ(w.p.dialogs.fileMessages.size(), 1);
    EXPECT_EQ(w.p.printer.previews, 2);

    // Other pages have nothing to preview.
    w->PageControl1->setCurrentWidget(w->tabEdit);
    EXPECT_FALSE(w->PrintPreview1->isEnabled());
    w->PageControl1->setCurrentWidget(w->tabMain);
    EXPECT_TRUE(w->PrintPreview1->isEnabled());
}

TEST(PrintPreview, NoReportTickedOrACancelledJobShowsNoPreview)
{
    JobWindow w(14);
    w->PrintPreview1->trigger();
    EXPECT_EQ(w.p.dialogs.texts(), QStringList{"You have not selected any print options."});
    EXPECT_TRUE(w.p.printer.jobs.isEmpty());

    w->mainPage->printOptions->chkSample->setChecked(true);
    w.p.pump.actions[13] = [&] { w->frmPrinting->cmdCancel->click(); };
    w->PrintPreview1->trigger();
    EXPECT_EQ(w.p.printer.previews, 0);
    ASSERT_EQ(w.p.printer.jobs.size(), 1);
    // A page had been finished when Cancel was pressed, yet the job is aborted: a held job has
    // delivered nothing, and the preview that would decide about it does not open.
    EXPECT_EQ(w.p.printer.jobs[0].state, RecordedJob::Aborted);
    EXPECT_TRUE(w.p.dialogs.fileMessages.isEmpty());
}

// A print job's host with no window at all: the fakes, a progress dialog of its own and
// the errors it was told.
struct BareHost : PrintJobHost {
    TestPlatform p;
    // Member initialisers run in declaration order: the platform is bundled from the fakes above
    // it, and the dialog further down takes the layout declared before it. Moving either one up
    // would use an object not yet built.
    Platform platform = p.bundle();
    PrintJobState state;
    DesignLayout layout{120};
    TfrmPrinting dialog{nullptr, layout};
    QStringList errors;

    Platform& services() override { return platform; }
    PrintJobState& jobState() override { return state; }
    TfrmPrinting& progress() override { return dialog; }
    QWidget* dialogParent() override { return nullptr; }
    QString settingsPath() const override { return "/settings/GLYPHARA.INI"; }
    void showError(const QString& message) override { errors << message; }
};

// Sample Text and Character Chart in bold over the first and last of three fonts.
struct BareReports {
    BareHost host;
    QListWidget fonts;
    ReportsJob job;

    BareReports()
    {
        // A list widget starts in single selection, where selecting the third row would drop the
        // first.
        fonts.setSelectionMode(QAbstractItemView::MultiSelection);
        fonts.addItems({"Arial", "Courier New", "Times New Roman"});
        fonts.item(0)->setSelected(true);
        fonts.item(2)->setSelected(true);
        job.sampleText = true;
        job.characterChart = true;
        job.bold = true;
        job.sampleSize = 12;
        job.fonts = &fonts;
        // Without a window nothing counts the rows, so both numbers are set by hand and must match
        // the list: three entries, two of them selected.
        job.FontCount = 3;
        job.SelectedCount = 2;
        job.texts.headingFace = "Heading Face";
        job.texts.title = "Specimens";
        job.texts.sampleLines = {"ABC", "abc", "Sample words"};
    }
    // Takes the first text of each ended page, which is its heading. value(0) gives a default
    // entry for a page with no text, so such a page shows up as a blank heading rather than an
    // access outside the list.
    QStringList headings() const
    {
        QStringList texts;
        for (const RecordedDocument& page : host.p.printer.ended())
            texts << page.texts().value(0).text;
        return texts;
    }
};

TEST(PrintJobHost, AReportsJobPrintsThroughTheHostAlone)
{
    BareReports r;
    bool runningMeanwhile = false;
    // Read during the first pump because both are off again once printReports returns, as the
    // later expectations require.
    r.host.p.pump.actions[1] = [&] { runningMeanwhile = r.host.state.running() && r.host.dialog.isVisible(); };
    printReports(r.job, false, r.host);

    ASSERT_EQ(r.host.p.printer.jobs.size(), 1);
    EXPECT_EQ(r.host.p.printer.jobs[0].title, "Sample Text, Character Chart");
    EXPECT_EQ(r.host.p.printer.jobs[0].state, RecordedJob::Ended);
    EXPECT_EQ(r.headings(), (QStringList{"Specimens", "Arial - Bold", "Times New Roman - Bold"}));
    const QList<CanvasOp> sample = r.host.p.printer.ended()[0].texts();
    // Two heading texts, then a name and three sample lines for each of two fonts: 2 + 2 * 4 = 10.
    // So Arial's name is at 2, its samples at 3 to 5, and the next name at 6.
    ASSERT_EQ(sample.size(), 2 + 2 * 4);
    EXPECT_EQ(sample[1].text, "Bold   Size: 12 points");
    EXPECT_EQ(sample[2].text, "Arial");
    EXPECT_EQ(sample[2].fontName, "Heading Face");
    EXPECT_EQ(sample[5].text, "Sample words");
    EXPECT_EQ(sample[5].style, (FontStyle{true, false}));
    EXPECT_EQ(sample[6].text, "Times New Roman");

    EXPECT_TRUE(runningMeanwhile);
    EXPECT_FALSE(r.host.state.running());
    EXPECT_TRUE(r.host.dialog.isHidden());
    EXPECT_EQ(r.host.dialog.lblSelected->text(), "Fonts Selected: 2");
    EXPECT_EQ(r.host.dialog.lblPrinted->text(), "Character Charts Printed: 2");
    ASSERT_EQ(r.host.p.dialogs.fileMessages.size(), 1);
    EXPECT_EQ(r.host.p.dialogs.fileMessages[0].text,
              "Printed 3 pages to\r/home/user/Documents/Glyphara/Sample Text, Character Chart.pdf");
    EXPECT_TRUE(r.host.errors.isEmpty());
}

TEST(PrintJobHost, TheWalkEndsWhenTheFontListIsRefilledMeanwhile)
{
    BareReports r;
    // While the Sample Text report reaches the second entry, the list is emptied.
    r.host.p.pump.actions[2] = [&] { r.fonts.clear(); };
    printReports(r.job, false, r.host);
    EXPECT_EQ(r.headings(), QStringList{"Specimens"});
    const QList<CanvasOp> sample = r.host.p.printer.ended()[0].texts();
    // The heading and Arial's four lines, 2 + 4 = 6, were drawn before the list was emptied, and
    // that page is kept.
    ASSERT_EQ(sample.size(), 2 + 4);
    EXPECT_EQ(sample[2].text, "Arial");
    EXPECT_EQ(r.host.dialog.lblPrinted->text(), "Character Charts Printed: 0");
    EXPECT_FALSE(r.host.p.printer.printing());
}

TEST(PrintJobHost, NoReportTickedIsToldAndStartsNoJob)
{
    BareReports r;
    r.job.sampleText = false;
    r.job.characterChart = false;
    printReports(r.job, false, r.host);
    EXPECT_TRUE(showedMessages(r.host.p.dialogs,
                               {{"You have not selected any print options.", MsgType::Error, MsgButtons::Ok}}));
    EXPECT_TRUE(r.host.p.printer.jobs.isEmpty());
    EXPECT_TRUE(r.host.dialog.isHidden());
}

}

// The count is shown when the last shown is 50 ms old; a text given sooner waits, and
// the end shows the last one given.
TEST(ThrottledCaption, ShowsATextAtMostEveryFiftyMillisecondsAndTheLastAtTheEnd)
{
    QLabel label;
    qint64 now = 1000;
    // The clock is passed in and reads the local variable, so each step sets an exact time and the
    // test needs no waiting.
    ThrottledCaption caption(label, [&] { return now; });
    struct Step {
        qint64 at;
        const char* text;
        const char* shown;
    };
    // The interval runs from the last text shown, not the last given: at 1050 the previous text is
    // 1 ms old, but the one on the label dates from 1000, so the new text appears. At 1060 only 10
    // ms have passed since then.
    const Step steps[] = {
        {1000, "Printed: 0", "Printed: 0"}, // the first is shown at once
        {1010, "Printed: 1", "Printed: 0"}, {1049, "Printed: 2", "Printed: 0"},
        {1050, "Printed: 3", "Printed: 3"}, // 50 ms after the last shown
        {1060, "Printed: 4", "Printed: 3"}, {1200, "Printed: 5", "Printed: 5"},
        {1210, "Printed: 6", "Printed: 5"},
    };
    for (const Step& step : steps) {
        now = step.at;
        caption.setText(step.text);
        EXPECT_EQ(label.text(), step.shown) << step.text;
    }
    caption.finish();
    EXPECT_EQ(label.text(), "Printed: 6");
    // A different text put in by hand makes a second finish visible: if it wrote its last text
    // again, the label would return to "Printed: 6".
    label.setText("changed since");
    caption.finish(); // nothing left to show
    EXPECT_EQ(label.text(), "changed since");
}
