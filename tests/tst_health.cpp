// Switching fonts off and on: the reject rules' text, how faces merge into rules, and the Font menu's commands.
#include "catalogue/DuplicateGroups.h"
#include "catalogue/DuplicatesDialog.h"
#include "catalogue/FaceChoiceDialog.h"
#include "catalogue/FilterPanel.h"
#include "catalogue/FontCommands.h"
#include "catalogue/FontSwitchCommands.h"
#include "catalogue/LibraryCommands.h"
#include "catalogue/MainPage.h"
#include "catalogue/PrintOptionsPanel.h"
#include "catalogue/SwitchedOffRules.h"
#include "platform/RejectRules.h"
#include "support/FileTools.h"
#include "support/TestPlatform.h"
#include "widgets/CheckResultsDialog.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <functional>
#include <gtest/gtest.h>

// Rules print as the path and the face, or the path alone for a whole file.
void PrintTo(const SwitchedOffFont& font, std::ostream* out)
{
    *out << font.file.toStdString();
    // The test is whether an index is present, not whether it is nonzero, so face 0 prints as
    // "/f/B.ttc:0" and stays apart from the whole file, "/f/B.ttc".
    if (font.index)
        *out << ":" << *font.index;
}

namespace {
SwitchedOffFont wholeFile(const QString& file)
{
    return {file, std::nullopt};
}

SwitchedOffFont face(const QString& file, int index)
{
    return {file, index};
}

// The elements of the configuration text under <rejectfont>, as "glob:..." and
// "pattern:file=...,index=...".
QStringList rejectElements(const QByteArray& text)
{
    // The reader keeps the attribute name of the last patelt until its string or int arrives, and
    // a pattern is added to the result at its end tag. For file /f/B.ttc and index 2 the text
    // grows from "pattern:" to "pattern:file=/f/B.ttc", then to "pattern:file=/f/B.ttc,index=2";
    // the comma is left out only straight after the colon.
    QStringList found;
    QXmlStreamReader xml(text);
    QString pattern;
    QString patelt;
    while (!xml.atEnd()) {
        xml.readNext();
        // readElementText reads on to the matching end tag and gives the text with its entities
        // resolved, so the expected elements below hold plain paths although the configuration
        // holds escaped ones.
        if (xml.isStartElement() && xml.name() == u"glob")
            found << "glob:" + xml.readElementText();
        else if (xml.isStartElement() && xml.name() == u"pattern")
            pattern = "pattern:";
        else if (xml.isStartElement() && xml.name() == u"patelt")
            patelt = xml.attributes().value("name").toString();
        else if (xml.isStartElement() && (xml.name() == u"string" || xml.name() == u"int"))
            pattern += (pattern.endsWith(':') ? "" : ",") + patelt + "=" + xml.readElementText();
        else if (xml.isEndElement() && xml.name() == u"pattern")
            found << pattern;
    }
    // The loop also stops at the first syntax error, because atEnd turns true then. Without this
    // check a broken text could pass for a short one.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return found;
}
}

// Three things are asked of each rule: which element it becomes, that reading the text gives the
// same rule again, and that markup in a path does not reach the text as markup.
TEST(RejectRules, EachFontBecomesAnExactRuleThatReadsBack)
{
    struct Case {
        const char* what;
        SwitchedOffFont font;
        QString element;
    };
    // The index of a named instance has the instance number in its upper 16 bits and the face in
    // the lower ones: 3 << 16 is 3 * 65536 = 196608, instance 3 of face 0. A whole file whose path
    // has a wildcard becomes a pattern with a file and no index.
    const QList<Case> cases = {
        {"a whole file by glob", wholeFile("/f/A.ttf"), "glob:/f/A.ttf"},
        {"a face by file and index", face("/f/B.ttc", 2), "pattern:file=/f/B.ttc,index=2"},
        {"a named instance", face("/f/V.ttf", 3 << 16), "pattern:file=/f/V.ttf,index=196608"},
        // A glob's wildcards would reach other files: such a path goes by pattern.
        {"a star in the path", wholeFile("/f/*.ttf"), "pattern:file=/f/*.ttf"},
        {"a question mark in the path", wholeFile("/f/a?.ttf"), "pattern:file=/f/a?.ttf"},
        {"markup in the path", wholeFile("/f/<b>&\"x'</b>.ttf"), "glob:/f/<b>&\"x'</b>.ttf"},
        {"markup in a face's path", face("/f/]]>-->.otf", 0), "pattern:file=/f/]]>-->.otf,index=0"},
    };
    for (const Case& c : cases) {
        const QByteArray text = RejectRules::configText({c.font});
        EXPECT_EQ(rejectElements(text), QStringList{c.element}) << c.what;
        EXPECT_EQ(RejectRules::fromConfigText(text), QList<SwitchedOffFont>{c.font}) << c.what;
        // Checked on the raw bytes, since the XML reader resolves entities: a path with <b> in it
        // has to be escaped in the text itself. For the other cases this holds trivially.
        EXPECT_FALSE(text.contains("<b>")) << c.what;
    }
    // Face 1 stands before face 0 on purpose: the comparison is by order, so reading back must
    // keep the rules as they were given, neither sorted nor merged, though both belong to one
    // file.
    const QList<SwitchedOffFont> all = {wholeFile("/f/A.ttf"), face("/f/B.ttc", 1), face("/f/B.ttc", 0)};
    EXPECT_EQ(RejectRules::fromConfigText(RejectRules::configText(all)), all);
    // No rules still make a configuration with its rejectfont element, and that text reads back as
    // an empty list.
    const QByteArray empty = RejectRules::configText({});
    EXPECT_TRUE(empty.contains("<rejectfont"));
    EXPECT_TRUE(RejectRules::fromConfigText(empty).isEmpty());
}

TEST(RejectRules, TextThatIsNotOursGivesNoRules)
{
    EXPECT_TRUE(RejectRules::fromConfigText("").isEmpty());
    // The text breaks off inside an open glob. An element that was begun but not finished must not
    // turn into a rule.
    EXPECT_TRUE(RejectRules::fromConfigText("<fontconfig><selectfont><rejectfont><glob>").isEmpty());
    EXPECT_TRUE(RejectRules::fromConfigText("not xml at all \x01\xff").isEmpty());
    // An index that is no number is dropped and the file alone remains, so the result is a rule
    // for the whole file. The index stands before the file here, which shows that the two may come
    // in either order.
    EXPECT_EQ(RejectRules::fromConfigText("<fontconfig><selectfont><rejectfont><pattern><patelt name=\"index\">"
                                          "<int>x</int></patelt><patelt name=\"file\"><string>/a.ttf</string>"
                                          "</patelt></pattern></rejectfont></selectfont></fontconfig>"),
              QList<SwitchedOffFont>{wholeFile("/a.ttf")});
}

// A file whose listed faces are all chosen gets one rule without an index; otherwise each chosen
// face keeps its own rule. What counts is the faces still listed, not the number the file was made
// with.
TEST(SwitchedOffRules, FacesMergeIntoRulesForWholeFilesWhereTheyCan)
{
    // The listing stands for what is still switched on. The variable font has three entries, 0,
    // 65536 and 131072, so choosing 65536 alone leaves two and must remain a rule for that index.
    const QHash<QString, QList<int>> listed = {
        {"/f/one.ttf", {0}},
        {"/f/pair.ttc", {0, 1}},
        {"/f/var.ttf", {0, 1 << 16, 2 << 16}},
        {"/f/left.ttc", {0}}, // its face 1 is off already, so no longer listed
    };
    // A file that is not in the table gives an empty list, as QHash::value does for a missing key.
    const ListedFaces faces = [&](const QString& file) { return listed.value(file); };
    struct Case {
        const char* what;
        QList<SwitchedOffFont> before;
        QList<SwitchedOffFont> chosen;
        QList<SwitchedOffFont> after;
    };
    // For left.ttc, face 1 is off and face 0 is the last one listed, so choosing it replaces the
    // older face rule with one for the file. Choosing something that is already off adds no second
    // rule. With two files the rules come out in the order in which the faces were chosen.
    const QList<Case> cases = {
        {"the only face of a file", {}, {face("/f/one.ttf", 0)}, {wholeFile("/f/one.ttf")}},
        {"one face of two", {}, {face("/f/pair.ttc", 1)}, {face("/f/pair.ttc", 1)}},
        {"both faces", {}, {face("/f/pair.ttc", 1), face("/f/pair.ttc", 0)}, {wholeFile("/f/pair.ttc")}},
        {"the last face left listed", {face("/f/left.ttc", 1)}, {face("/f/left.ttc", 0)}, {wholeFile("/f/left.ttc")}},
        {"an instance of a variable font", {}, {face("/f/var.ttf", 1 << 16)}, {face("/f/var.ttf", 1 << 16)}},
        {"a file already off", {wholeFile("/f/one.ttf")}, {face("/f/one.ttf", 0)}, {wholeFile("/f/one.ttf")}},
        {"a face already off", {face("/f/pair.ttc", 1)}, {face("/f/pair.ttc", 1)}, {face("/f/pair.ttc", 1)}},
        {"two files",
         {},
         {face("/f/pair.ttc", 0), face("/f/one.ttf", 0)},
         {face("/f/pair.ttc", 0), wholeFile("/f/one.ttf")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withFacesSwitchedOff(c.before, c.chosen, faces), c.after) << c.what;
}

// Rules are taken out by equality of file and index together, and those that stay keep their
// order.
TEST(SwitchedOffRules, SwitchingOnTakesOutExactlyTheRulesChosen)
{
    const QList<SwitchedOffFont> rules = {wholeFile("/f/a.ttf"), face("/f/b.ttc", 0), face("/f/b.ttc", 1)};
    EXPECT_EQ(withRulesSwitchedOn(rules, {face("/f/b.ttc", 0)}),
              (QList<SwitchedOffFont>{wholeFile("/f/a.ttf"), face("/f/b.ttc", 1)}));
    // Face 0 of a.ttf is not the same rule as the whole of a.ttf, even if the file has no other
    // face, so nothing is taken out.
    EXPECT_EQ(withRulesSwitchedOn(rules, {face("/f/a.ttf", 0)}), rules);
    EXPECT_TRUE(withRulesSwitchedOn(rules, rules).isEmpty());
}

namespace {
// Answers the next choice window: `choose` ticks its entries, then OK (or Cancel) is pressed.
void answerChoice(const std::function<void(FaceChoiceDialog&)>& choose, bool ok = true, QStringList* shown = nullptr)
{
    // Call this before the command that opens the window: the command blocks in the window's own
    // event loop, and the zero timer fires inside that loop. The captures are copies because this
    // function has returned by then; the list behind `shown` must still be alive.
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<FaceChoiceDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        // The texts are collected before `choose` runs, so they are those the window opened with.
        if (shown)
            for (int row = 0; row < dialog->lstChoices->count(); ++row)
                *shown << dialog->lstChoices->item(row)->text();
        choose(*dialog);
        // A click on a disabled button does nothing, and the modal window would then keep the test
        // waiting without end. Rejecting it instead lets the test go on and fail at its own
        // checks.
        QPushButton* button = dialog->buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        if (button->isEnabled())
            button->click();
        else
            dialog->reject();
    });
}

void tickOnly(FaceChoiceDialog& dialog, const QList<int>& rows)
{
    // Every row is set, not just those wanted, so ticks the window opened with are cleared too.
    // Row numbers beyond the list are ignored.
    for (int row = 0; row < dialog.lstChoices->count(); ++row)
        dialog.lstChoices->item(row)->setCheckState(rows.contains(row) ? Qt::Checked : Qt::Unchecked);
}

// The main window over made-up fonts: SetUp fills the tables, then builds the window, and the
// tests set rules, prepare an answer with answerChoice and trigger a command. Fixtures that derive
// from this one add their data before or after calling this SetUp, depending on whether the window
// must find it when it is built.
struct SwitchWindow : ::testing::Test {
    TestPlatform p;
    std::unique_ptr<TestWindow> window;
    // This pointer and the next are borrowed from the window: they are valid from the end of SetUp
    // until TearDown destroys it.
    TfrmMain* w = nullptr;
    FontSwitchCommands* commands = nullptr;

    void SetUp() override
    {
        // The families are keyed in lower case. Arial has two faces in two files, so each of its
        // files can be switched off whole.
        p.fonts.faceDetails["arial"] = {{"Regular", "/f/arial.ttf", 0, "TrueType", 200},
                                        {"Bold", "/f/arialbd.ttf", 0, "TrueType", 200}};
        p.fonts.faceDetails["courier new"] = {{"Regular", "/f/cour.ttc", 1, "TrueType", 200}};
        p.fonts.faceDetails["times new roman"] = {{"Regular", "/f/times.ttf", 0, "TrueType", 200}};
        // The collection holds faces 0 and 1 but the family lists just face 1, so switching that
        // off has to stay a rule for one face. Names and faces of files are looked up by
        // "file:index" and by file.
        p.switches.faces["/f/cour.ttc"] = {0, 1};
        p.switches.names["/f/arialbd.ttf:0"] = "Arial Bold";
        window = std::make_unique<TestWindow>(p);
        w = window->window.get();
        commands = w->fontSwitchCommands;
    }
    void TearDown() override { window.reset(); }

    void select(const QStringList& families)
    {
        // The selection is replaced, not added to. A family that is missing or listed twice ends
        // this helper at the ASSERT, but the test that called it runs on.
        QListWidget* list = w->mainPage->lstFonts;
        list->clearSelection();
        for (const QString& family : families) {
            const QList<QListWidgetItem*> found = list->findItems(family, Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1) << family.toStdString();
            found.first()->setSelected(true);
        }
    }
};
}

TEST_F(SwitchWindow, TheFontMenuAndTheListsMenuOfferDisableAndEnable)
{
    EXPECT_TRUE(w->fontCommands->Font1->actions().contains(commands->Disable1));
    EXPECT_TRUE(w->fontCommands->Font1->actions().contains(commands->Enable1));
    EXPECT_TRUE(w->fontCommands->lstFontsMenu->actions().contains(commands->Disable1));
    EXPECT_TRUE(w->fontCommands->lstFontsMenu->actions().contains(commands->Enable1));
    select({"Arial"});
    // Called by hand here and after the next change, because the test sets the selection and the
    // rules directly instead of opening the menu.
    commands->UpdateSwitchCommands();
    EXPECT_TRUE(commands->Disable1->isEnabled());
    // Nothing is off yet, so there is nothing to switch on.
    EXPECT_FALSE(commands->Enable1->isEnabled());
    p.switches.fonts = {wholeFile("/f/arial.ttf")};
    commands->UpdateSwitchCommands();
    EXPECT_TRUE(commands->Enable1->isEnabled());
}

TEST_F(SwitchWindow, DisablingSelectedFamiliesOffersTheirFacesAndKeepsThoseTicked)
{
    select({"Arial", "Courier New"});
    QStringList shown;
    // One face of Arial unticked: the bold and Courier's one face of two go.
    answerChoice([](FaceChoiceDialog& d) { tickOnly(d, {1, 2}); }, true, &shown);
    // The count is taken before the command and compared as a difference, so refreshes made while
    // the window was being built do not matter.
    const int refreshes = p.fonts.refreshes;
    commands->Disable1->trigger();
    EXPECT_EQ(shown.size(), 3);
    // value() gives an empty string when there are too few entries, so a wrong count shows up as a
    // failed comparison and not as a crash.
    EXPECT_EQ(shown.value(1), "Arial Bold (/f/arialbd.ttf)");
    // The bold is the one face of its file and becomes a rule for the file; cour.ttc still has
    // face 0, so its rule names index 1.
    EXPECT_EQ(p.switches.fonts, (QList<SwitchedOffFont>{wholeFile("/f/arialbd.ttf"), face("/f/cour.ttc", 1)}));
    // The program sees the change at once.
    EXPECT_EQ(p.fonts.refreshes, refreshes + 1);
    EXPECT_TRUE(p.dialogs.shown.isEmpty());
}

TEST_F(SwitchWindow, CancelAndRefusedWritesChangeNothing)
{
    select({"Arial"});
    answerChoice([](FaceChoiceDialog&) {}, false);
    commands->Disable1->trigger();
    // Cancelling must not even write the same rules again, so the writes are counted rather than
    // the rules compared.
    EXPECT_EQ(p.switches.writes, 0);

    // An unrelated rule is there beforehand so that a refused write can be told from one that
    // emptied the list.
    p.switches.fonts = {wholeFile("/f/times.ttf")};
    p.switches.refusal = "/home/u/.config/fontconfig/conf.d could not be written: Permission denied";
    const int refreshes = p.fonts.refreshes;
    // Nothing is ticked here, yet OK has to be enabled for the write to be tried at all: the
    // window for disabling opens with its faces ticked.
    answerChoice([](FaceChoiceDialog&) {});
    commands->Disable1->trigger();
    EXPECT_EQ(p.switches.fonts, QList<SwitchedOffFont>{wholeFile("/f/times.ttf")});
    EXPECT_EQ(p.fonts.refreshes, refreshes);
    ASSERT_EQ(p.dialogs.shown.size(), 1);
    EXPECT_EQ(p.dialogs.shown[0].text, "Unable to disable the fonts: /home/u/.config/fontconfig/conf.d could not be "
                                       "written: Permission denied. Nothing was changed.");
    EXPECT_EQ(p.dialogs.shown[0].type, MsgType::Warning);

    // The window for enabling opens with nothing ticked when the selected family has no rule, as
    // for Arial here, so the row is ticked explicitly to get as far as the refused write.
    answerChoice([](FaceChoiceDialog& d) { tickOnly(d, {0}); });
    commands->Enable1->trigger();
    EXPECT_EQ(p.switches.fonts, QList<SwitchedOffFont>{wholeFile("/f/times.ttf")});
    ASSERT_EQ(p.dialogs.shown.size(), 2);
    EXPECT_TRUE(p.dialogs.shown[1].text.startsWith("Unable to enable the fonts: "));
}

TEST_F(SwitchWindow, EnableListsWhatIsOffAndSwitchesOnWhatIsTicked)
{
    // One rule of each kind, because they are worded differently: a whole file is named by one
    // face "and every other face", a single face by its name and file.
    p.switches.fonts = {wholeFile("/f/arialbd.ttf"), face("/f/cour.ttc", 1)};
    p.switches.names["/f/cour.ttc:1"] = "Courier New Regular";
    QStringList shown;
    // Nothing is ticked at first: OK stays off until something is.
    answerChoice(
        [](FaceChoiceDialog& d) {
            // This runs inside the open window, before the tick: answerChoice looks at the OK
            // button after this function, when row 1 has already enabled it.
            EXPECT_FALSE(d.buttons->button(QDialogButtonBox::Ok)->isEnabled());
            tickOnly(d, {1});
        },
        true, &shown);
    commands->Enable1->trigger();
    EXPECT_EQ(shown,
              (QStringList{"Arial Bold and every other face of /f/arialbd.ttf", "Courier New Regular (/f/cour.ttc)"}));
    EXPECT_EQ(p.switches.fonts, QList<SwitchedOffFont>{wholeFile("/f/arialbd.ttf")});

    // Without rules there is nothing to choose from, so no answer is prepared: the command has to
    // give its message instead of opening the choice window.
    p.switches.fonts.clear();
    commands->Enable1->trigger();
    ASSERT_EQ(p.dialogs.shown.size(), 1);
    EXPECT_EQ(p.dialogs.shown[0].text, "No font is disabled.");
}

namespace {
InstalledFace installed(const QString& file, int index, const QString& family, const QString& style,
                        const QString& postscript, bool variable = false)
{
    // Format and revision are the same for each face made here, whatever the file's extension, so
    // no grouping below can depend on them. The revision 0x10000 is 1.000.
    return {file, index, family, style, postscript, "TrueType", 0x10000, variable};
}

// Each group as "name: file, file ...", the files by their index when not 0.
QStringList groupTexts(const std::vector<DuplicateGroup>& groups)
{
    // Groups and copies are written in the order they were found, so comparing the texts also
    // checks that order.
    QStringList texts;
    for (const DuplicateGroup& group : groups) {
        QStringList files;
        for (const InstalledFace& copy : group.copies)
            files << copy.file + (copy.index ? "#" + QString::number(copy.index) : QString());
        texts << group.name + ": " + files.join(", ");
    }
    return texts;
}
}

// Two links join faces of different files: the same PostScript name, or the same family and style
// ignoring case. Links chain, so a group can hold two faces that share neither directly.
TEST(Duplicates, FacesOfDifferentFilesSharingAPostScriptNameOrAFamilyAndStyleGroup)
{
    struct Case {
        const char* what;
        std::vector<InstalledFace> faces;
        QStringList groups;
    };
    // A group takes the PostScript name if its copies share it, otherwise the first copy's family
    // and style. X.ttf and Y.ttf share X-Regular, and Y.ttf and Y.pfb share Y Book, so all three
    // form "X Regular". Files with a variable entry group by family and style: the roman and
    // italic that both call themselves V stay apart, while two copies of V Regular join under that
    // name, not V-Regular.
    const QList<Case> cases = {
        {"a copy under another name",
         {installed("/a/X.ttf", 0, "X", "Regular", "X-Regular"),
          installed("/b/X2.ttf", 0, "X", "Regular", "X-Regular")},
         {"X-Regular: /a/X.ttf, /b/X2.ttf"}},
        {"a face of the same family in another style",
         {installed("/a/X.ttf", 0, "X", "Regular", "X-Regular"), installed("/a/XB.ttf", 0, "X", "Bold", "X-Bold")},
         {}},
        {"the same family and style, another PostScript name",
         {installed("/a/X.ttf", 0, "X", "Regular", "X-Regular"), installed("/b/X.otf", 0, "x", "regular", "XReg")},
         {"X Regular: /a/X.ttf, /b/X.otf"}},
        {"a renamed copy joined by its PostScript name, a third by family and style",
         {installed("/a/X.ttf", 0, "X", "Regular", "X-Regular"), installed("/b/Y.ttf", 0, "Y", "Book", "X-Regular"),
          installed("/c/Y.pfb", 0, "Y", "Book", "")},
         {"X Regular: /a/X.ttf, /b/Y.ttf, /c/Y.pfb"}},
        {"two faces of one collection",
         {installed("/a/X.ttc", 0, "X", "Regular", "X-Regular"), installed("/a/X.ttc", 1, "X", "Regular", "X-Regular")},
         {}},
        {"named instances whose made-up names agree, in roman and italic files",
         {installed("/v/R.ttf", 0, "V", "Regular", "V-Regular"), installed("/v/R.ttf", 0, "V", "", "", true),
          installed("/v/R.ttf", 2 << 16, "V", "Bold", "V"), installed("/v/I.ttf", 0, "V", "Italic", "V-Italic"),
          installed("/v/I.ttf", 0, "V", "", "", true), installed("/v/I.ttf", 2 << 16, "V", "Bold Italic", "V")},
         {}},
        {"a variable font's roman and italic files whose default instances share a PostScript name",
         {installed("/v/R.ttf", 0, "V", "Regular", "V"), installed("/v/R.ttf", 0, "V", "", "", true),
          installed("/v/I.ttf", 0, "V", "Italic", "V"), installed("/v/I.ttf", 0, "V", "", "", true)},
         {}},
        {"two copies of a variable font, by their default instances",
         {installed("/v/R.ttf", 0, "V", "Regular", "V-Regular"), installed("/v/R.ttf", 0, "V", "", "", true),
          installed("/w/R.ttf", 0, "V", "Regular", "V-Regular"), installed("/w/R.ttf", 0, "V", "", "", true)},
         {"V Regular: /v/R.ttf, /w/R.ttf"}},
        {"a collection's face and a single file",
         {installed("/a/X.ttc", 1, "X", "Bold", "X-Bold"), installed("/b/XB.ttf", 0, "X", "Bold", "X-Bold")},
         {"X-Bold: /a/X.ttc#1, /b/XB.ttf"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(groupTexts(findDuplicates(c.faces)), c.groups) << c.what;
}

// The revision is a 16.16 fixed-point number, shown with three decimals. 0x18000 is 98304 / 65536
// = 1.5. In 0x2051E the fraction is 1310 / 65536 = 0.01999, which must round to 2.020; cutting it
// off would give 2.019.
TEST(Duplicates, RevisionsReadAsVersionNumbers)
{
    EXPECT_EQ(revisionText(0x10000), "1.000");
    EXPECT_EQ(revisionText(0x18000), "1.500");
    EXPECT_EQ(revisionText(0x2051E), "2.020");
    EXPECT_EQ(revisionText(0), "0.000");
}

namespace {
// Two copies in the user's fonts folder, byte for byte the same, and a system copy.
struct DuplicatesWindow : SwitchWindow {
    QTemporaryDir folders;
    QString copy;
    QString original;
    QString systemCopy;
    DuplicatesDialog* dialog = nullptr;

    void SetUp() override
    {
        // First, because the session and the commands used below belong to the window that the
        // base class builds.
        SwitchWindow::SetUp();
        // The user's folder sorts first.
        const QString user = folders.filePath("a-user/");
        const QString system = folders.filePath("b-system/");
        QDir().mkpath(user);
        QDir().mkpath(system);
        copy = user + "A copy.ttf";
        original = user + "A.ttf";
        systemCopy = system + "A.ttf";
        // The files are really written, since the window compares their contents: the two in the
        // user's folder are equal, the system one differs.
        FileTools::writeBytes(copy, "same bytes");
        FileTools::writeBytes(original, "same bytes");
        FileTools::writeBytes(systemCopy, "other bytes");
        // The face of family B has no partner and so must not appear; its file is named but not
        // written.
        p.inventory.faces = {installed(copy, 0, "A", "Regular", "A-Regular"),
                             installed(original, 0, "A", "Regular", "A-Regular"),
                             installed(systemCopy, 0, "A", "Regular", "A-Regular"),
                             installed(systemCopy + ".b", 0, "B", "Regular", "B-Regular")};
        // The copy in use is looked up by family and style with a line break between them. It is
        // the system copy, the last of the three rows.
        p.inventory.picks["A\nRegular"] = {systemCopy, 0};
        // Set before the window is opened. This makes the first two copies the user's own and
        // leaves the system copy outside the folder.
        w->session.places.FontsDir = user;
        w->libraryCommands->Duplicates1->trigger();
        dialog = w->libraryCommands->dlgDuplicates;
    }
    // Rows are within the first group: 0 is the copy, 1 the original, 2 the system copy.
    void choose(int row) { dialog->trvDuplicates->setCurrentItem(dialog->trvDuplicates->topLevelItem(0)->child(row)); }
};
}

TEST_F(DuplicatesWindow, ShowsEachCopyWithItsBytesAndTheCopyInUse)
{
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_EQ(dialog->trvDuplicates->topLevelItemCount(), 1);
    QTreeWidgetItem* group = dialog->trvDuplicates->topLevelItem(0);
    EXPECT_EQ(group->text(0), "A-Regular: 3 copies");
    ASSERT_EQ(group->childCount(), 3);
    const QStringList files = {group->child(0)->text(0), group->child(1)->text(0), group->child(2)->text(0)};
    EXPECT_EQ(files, (QStringList{copy, original, systemCopy}));
    // Of files with equal bytes the first counts as having its own, and a later one names that
    // first file. The system copy has the same names but other bytes, so it also has its own.
    EXPECT_EQ(group->child(0)->text(5), "its own");
    EXPECT_EQ(group->child(1)->text(5), "the same as A copy.ttf");
    EXPECT_EQ(group->child(2)->text(5), "its own");
    EXPECT_EQ(group->child(2)->text(6), "used");
    EXPECT_EQ(group->child(0)->text(6), "");
    EXPECT_EQ(group->child(0)->text(2), "1.000");
    // The copy in use is where the window starts.
    EXPECT_EQ(dialog->trvDuplicates->currentItem(), group->child(2));
}

TEST_F(DuplicatesWindow, DisableTheOthersKeepsTheChosenCopy)
{
    // No row is chosen first: the window starts on the copy in use, the system one, so the two
    // user copies are switched off.
    dialog->cmdDisableOthers->click();
    EXPECT_EQ(p.switches.fonts, (QList<SwitchedOffFont>{wholeFile(copy), wholeFile(original)}));
    // Cleared so that the second click is judged by itself. The chosen row decides what is kept,
    // even though the system copy is the one in use.
    p.switches.fonts.clear();
    choose(1);
    dialog->cmdDisableOthers->click();
    EXPECT_EQ(p.switches.fonts, (QList<SwitchedOffFont>{wholeFile(copy), wholeFile(systemCopy)}));
}

TEST_F(DuplicatesWindow, OnlyCopiesInTheUsersFontsFolderGoToTheTrashAndOnlyWhenConfirmed)
{
    // A copy outside the folder is turned down with a message straight away: just one dialog is
    // shown, and it is not the question about the trash.
    choose(2);
    dialog->cmdMoveToTrash->click();
    EXPECT_TRUE(p.desktop.trashed.isEmpty());
    ASSERT_EQ(p.dialogs.shown.size(), 1);
    EXPECT_TRUE(p.dialogs.shown[0].text.startsWith(systemCopy + " is not in your fonts folder"));

    choose(0);
    // One refusal is prepared for this click alone. The later clicks prepare no answer and still
    // reach the trash, so an unanswered question counts as agreed.
    p.dialogs.answers = {MsgResult::No};
    dialog->cmdMoveToTrash->click();
    EXPECT_TRUE(p.desktop.trashed.isEmpty());

    // When the desktop refuses the move, the file is still in place, so the fonts are not read
    // again.
    const int refreshes = p.fonts.refreshes;
    p.desktop.refuseTrash = {copy};
    dialog->cmdMoveToTrash->click();
    EXPECT_EQ(p.dialogs.shown.last().text, "Unable to move " + copy + " to the trash.");
    EXPECT_EQ(p.fonts.refreshes, refreshes);

    p.desktop.refuseTrash.clear();
    choose(0);
    dialog->cmdMoveToTrash->click();
    // The question is still the last dialog shown, so a move that succeeds adds no message of its
    // own; the one sign of it is the refresh.
    EXPECT_EQ(p.dialogs.shown.last().text, "Move " + copy + " to the trash?");
    EXPECT_EQ(p.desktop.trashed, QStringList{copy});
    EXPECT_EQ(p.fonts.refreshes, refreshes + 1);
}

namespace {
bool waitForTheCheck(const CheckResultsDialog& dialog)
{
    // The job runs on another thread, and its reports reach the window through the event loop, so
    // the wait has to process events. After 60 seconds it gives up and returns false, which fails
    // the caller's ASSERT.
    return QTest::qWaitFor([&] { return !dialog.running(); }, 60000);
}
}

TEST(CheckResults, AJobsReportsShowInTheirOrderAndItsEndIsSaid)
{
    CheckResultsDialog dialog(nullptr, "Check");
    dialog.show();
    // The job gets a stop flag, a function for progress as done and total, and one for a problem
    // with its file, text and third column. This job is short and ignores the flag.
    dialog.run(3, [](const std::atomic<bool>&, const auto& progress, const auto& problem) {
        progress(1, 3);
        problem("/f/b.ttf", "truncated: the 'glyf' table ends past the end of the file\nFreeType cannot open it", "x");
        progress(2, 3);
        problem("/f/c.ttf", "the file is empty", "");
        progress(3, 3);
    });
    // This holds even if the job is already done: the window learns of the end when events are
    // processed, and none have been since run().
    EXPECT_EQ(dialog.cmdCheckCancel->text(), "Cancel");
    ASSERT_TRUE(waitForTheCheck(dialog));
    ASSERT_EQ(dialog.trvProblems->topLevelItemCount(), 2);
    EXPECT_EQ(dialog.trvProblems->topLevelItem(0)->text(0), "/f/b.ttf");
    // A problem of several lines goes into one row, its line breaks turned into "; ".
    EXPECT_EQ(dialog.trvProblems->topLevelItem(0)->text(1),
              "truncated: the 'glyf' table ends past the end of the file; FreeType cannot open it");
    EXPECT_EQ(dialog.trvProblems->topLevelItem(0)->text(2), "x");
    EXPECT_EQ(dialog.trvProblems->topLevelItem(1)->text(0), "/f/c.ttf");
    // Progress reported 3 of 3 and two files had problems, so the count of files and the count of
    // problems come from different reports.
    EXPECT_EQ(dialog.lblCheck->text(), "Checked 3 font files: 2 with problems, listed below.");
    EXPECT_EQ(dialog.cmdCheckCancel->text(), "Close");
    // A second run starts afresh.
    dialog.run(1, [](const std::atomic<bool>&, const auto& progress, const auto&) { progress(1, 1); });
    ASSERT_TRUE(waitForTheCheck(dialog));
    // The rows of the first run must be gone, and the text has to change to the singular for one
    // file.
    EXPECT_EQ(dialog.trvProblems->topLevelItemCount(), 0);
    EXPECT_EQ(dialog.lblCheck->text(), "Checked 1 font file: no problem found.");
}

TEST(CheckResults, CancelAndClosingStopTheJobWhereItIs)
{
    // The button and closing the window must end the same way, down to the text. The dialog lives
    // on the stack, so its label can still be read after it was closed.
    for (const bool byClosing : {false, true}) {
        CheckResultsDialog dialog(nullptr, "Check");
        dialog.show();
        // Set by the job's thread and read by this one, hence atomic. The job holds it by
        // reference, so the test waits for the job to end before the loop body is left.
        std::atomic<bool> waiting = false;
        dialog.run(5, [&](const std::atomic<bool>& stop, const auto& progress, const auto& problem) {
            progress(1, 5);
            problem("/f/a.ttf", "the file is empty", "");
            progress(2, 5);
            waiting = true;
            // The job does not finish by itself: if cancelling failed to set the flag, the wait
            // below would run out its time.
            while (!stop)
                QThread::msleep(1);
        });
        // Cancelling before the job has reported 2 of 5 would make the count in the final text a
        // matter of timing.
        ASSERT_TRUE(QTest::qWaitFor([&] { return waiting.load(); }, 60000));
        if (byClosing)
            dialog.reject();
        else
            dialog.cmdCheckCancel->click();
        ASSERT_TRUE(waitForTheCheck(dialog));
        EXPECT_EQ(dialog.lblCheck->text(), "Cancelled after 2 font files: 1 with problems, listed below.") << byClosing;
    }
}

// A printer's resident font has no file here: Disable says so and changes nothing.
TEST_F(SwitchWindow, FamiliesWithoutFilesHaveNothingToDisable)
{
    // The family stays in the list but has no face details any more, so no file is known for it.
    // No choice window is expected and no answer is prepared.
    p.fonts.faceDetails.remove("times new roman");
    select({"Times New Roman"});
    commands->Disable1->trigger();
    EXPECT_EQ(p.switches.writes, 0);
    ASSERT_EQ(p.dialogs.shown.size(), 1);
    EXPECT_EQ(p.dialogs.shown[0].text, "The fonts chosen have no font file on this computer to disable: choose "
                                       "installed fonts in the list.");
}

namespace {
// Fontconfig's list follows the rules as they are written: Times New Roman is switched
// off wholly, one of Courier New's two faces too.
struct SwitchedOffEntries : SwitchWindow {
    struct Installed {
        QString file;
        int index;
        QString family;
    };
    // One entry for each face. The member hides the helper function of the same name inside this
    // fixture.
    const QList<Installed> installed = {{"/f/arial.ttf", 0, "Arial"},
                                        {"/f/arialbd.ttf", 0, "Arial"},
                                        {"/f/cour.ttc", 0, "Courier New"},
                                        {"/f/cour.ttc", 1, "Courier New"},
                                        {"/f/times.ttf", 0, "Times New Roman"}};

    // The rules and the font list have to be in place before the base class builds the window, so
    // its SetUp comes last here.
    void SetUp() override
    {
        for (const Installed& face : installed)
            p.switches.familyOf[face.file + ":" + QString::number(face.index)] = {face.family};
        p.switches.fonts = {wholeFile("/f/times.ttf"), face("/f/cour.ttc", 1)};
        // Each write of rules renews the font list, so a command that switches fonts finds the
        // list changed when it refreshes. Assigning the rules directly does not go through this,
        // which is why the list is also made by hand on the next line.
        p.switches.onWrite = [this](const QList<SwitchedOffFont>& rules) { listAsFontconfigDoes(rules); };
        listAsFontconfigDoes(p.switches.fonts);
        SwitchWindow::SetUp();
    }
    void listAsFontconfigDoes(const QList<SwitchedOffFont>& rules)
    {
        QStringList families;
        // A family is listed once, as long as one of its faces has neither a rule for its file nor
        // one for its index. With the starting rules, Courier New stays through face 0 and Times
        // New Roman drops out. The loop variable hides the helper `face`, so the rule is spelled
        // out.
        for (const Installed& face : installed)
            if (!rules.contains(wholeFile(face.file)) && !rules.contains(SwitchedOffFont{face.file, face.index}) &&
                !families.contains(face.family))
                families << face.family;
        p.printer.fontLists = {families};
    }
    MainPage& page() const { return *w->mainPage; }
    void tickState(const QString& value, bool on = true)
    {
        QTreeWidget* tree = page().filterPanel->treFilters;
        // The values sit below their filter groups, so the search goes through all levels; the
        // value must occur once in the whole tree, and under State.
        const QList<QTreeWidgetItem*> found = tree->findItems(value, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << value.toStdString();
        ASSERT_EQ(found[0]->parent()->text(0), "State");
        found[0]->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
        // Lets work that the tick has queued run before the caller looks at the list.
        QCoreApplication::processEvents();
    }
    // Each entry as its text, then "[off]" for one switched off wholly (greyed, not
    // selectable) or "[part]" for one with some faces off.
    QStringList entries() const
    {
        QStringList shown;
        const QColor greyed = page().lstFonts->palette().color(QPalette::Disabled, QPalette::Text);
        for (int row = 0; row < page().lstFonts->count(); ++row) {
            const QListWidgetItem* entry = page().lstFonts->item(row);
            const QString described = entry->data(Qt::AccessibleDescriptionRole).toString();
            // An entry that is switched off shows it in three ways, the description for screen
            // readers, the missing selectable flag and the grey text, and these must agree on each
            // row. An unknown description is put in brackets as it is, so that it shows in the
            // failure.
            const bool off = described == "Switched off";
            EXPECT_EQ(off, !(entry->flags() & Qt::ItemIsSelectable)) << entry->text().toStdString();
            EXPECT_EQ(off, entry->foreground().color() == greyed) << entry->text().toStdString();
            shown << entry->text() + (off                                      ? " [off]"
                                      : described == "Some faces switched off" ? " [part]"
                                      : described.isEmpty()                    ? ""
                                                                               : " [" + described + "]");
        }
        return shown;
    }
    void choose(const QString& family)
    {
        const QList<QListWidgetItem*> found = page().lstFonts->findItems(family, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << family.toStdString();
        // Making an entry current does not need it to be selectable, so this works for fonts
        // switched off too. The click handler is called by hand because no mouse event takes
        // place.
        page().lstFonts->setCurrentItem(found[0]);
        page().lstFontsClick();
    }
};
}

TEST_F(SwitchedOffEntries, OnlyTheStateFilterListsThemAndMarksThem)
{
    EXPECT_EQ(entries(), (QStringList{"Arial", "Courier New"})) << "without the filter: fontconfig's list";
    EXPECT_EQ(page().lblFonts->text(), "Fonts: 2");
    tickState("Switched off");
    // Courier New has one face off and one on, so it belongs to both states. Arial is left out,
    // which gives 2 of 3: the total now counts Times New Roman as well.
    EXPECT_EQ(entries(), (QStringList{"Courier New [part]", "Times New Roman [off]"}));
    EXPECT_EQ(page().lblFonts->text(), "Fonts: 2 of 3");
    tickState("Switched on");
    EXPECT_EQ(entries(), (QStringList{"Arial", "Courier New [part]", "Times New Roman [off]"})) << "OR";
    EXPECT_EQ(page().lblFonts->text(), "Fonts: 3");
    tickState("Switched off", false);
    EXPECT_EQ(entries(), (QStringList{"Arial", "Courier New [part]"}));
    tickState("Switched on", false);
    // With both filters cleared the marks go too, not just the entry that is wholly off.
    EXPECT_EQ(entries(), (QStringList{"Arial", "Courier New"}));
    EXPECT_EQ(page().lblFonts->text(), "Fonts: 2");
}

TEST_F(SwitchedOffEntries, OneWhollyOffShowsNoFaceAndIsNeitherSelectedNorPrinted)
{
    // Both states are ticked so that all three families are listed and each can be chosen.
    tickState("Switched on");
    tickState("Switched off");
    choose("Times New Roman");
    // The entry becomes the current font although it cannot be selected. The sample then holds a
    // message, set in another font, in place of text in a face that is not there.
    EXPECT_EQ(w->session.selection.CurrentFontName, "Times New Roman");
    EXPECT_TRUE(w->session.selection.NoScreenFont);
    EXPECT_TRUE(page().memDispFont->toPlainText().startsWith("Times New Roman is switched off"));
    EXPECT_NE(page().memDispFont->font().family(), "Times New Roman");
    // isVisibleTo asks whether the button would show if its tab did, so the answer does not depend
    // on which tab is in front or on the window being open.
    EXPECT_TRUE(page().cmdEnableFont->isVisibleTo(page().tab()));
    EXPECT_EQ(page().lblStyles->text(), "");
    EXPECT_EQ(page().lblFontType->text(), "Font Type: ");
    choose("Courier New");
    EXPECT_FALSE(page().cmdEnableFont->isVisibleTo(page().tab())) << "a face of it is still on";
    EXPECT_FALSE(w->session.selection.NoScreenFont);

    // Select All leaves out the entry that cannot be selected: 2 of the 3 listed, and those two
    // are what gets printed.
    page().cmdSelectAllClick();
    EXPECT_EQ(w->session.selection.SelectedCount, 2);
    EXPECT_EQ(page().lblSelected->text(), "Selected: 2");
    page().printOptions->chkCharChart->setChecked(true);
    page().cmdPrintClick();
    // The first text of each finished document is the name of its family, so this list tells which
    // families were printed and in what order.
    QStringList printed;
    for (const RecordedDocument& document : p.printer.ended())
        printed << document.texts().value(0).text;
    EXPECT_EQ(printed, (QStringList{"Arial", "Courier New"}));
}

TEST_F(SwitchedOffEntries, EnabledFromTheListItIsAnOrdinaryEntryAtOnce)
{
    tickState("Switched on");
    tickState("Switched off");
    choose("Times New Roman");
    QStringList shown;
    QList<int> ticked;
    // The list's menu and the sample's button ask the same, the entry's rule ticked.
    answerChoice(
        [&](FaceChoiceDialog& d) {
            // The ticks are read and not changed, so pressing OK confirms what the window opened
            // with.
            for (int row = 0; row < d.lstChoices->count(); ++row)
                if (d.lstChoices->item(row)->checkState() == Qt::Checked)
                    ticked << row;
        },
        true, &shown);
    ASSERT_TRUE(w->fontCommands->lstFontsMenu->actions().contains(commands->Enable1));
    commands->Enable1->trigger();
    // Both rules are offered, but just the one for the current entry is ticked; Courier New's rule
    // therefore survives.
    EXPECT_EQ(shown.size(), 2);
    EXPECT_EQ(ticked, QList<int>{0});
    EXPECT_EQ(p.switches.fonts, QList<SwitchedOffFont>{face("/f/cour.ttc", 1)});
    // Both filters are still on. Times New Roman has lost its mark and become an ordinary entry
    // without a restart or a new choice, and it is still the current font.
    EXPECT_EQ(entries(), (QStringList{"Arial", "Courier New [part]", "Times New Roman"}));
    EXPECT_EQ(w->session.selection.CurrentFontName, "Times New Roman");
    EXPECT_FALSE(w->session.selection.NoScreenFont);
    EXPECT_FALSE(page().cmdEnableFont->isVisibleTo(page().tab()));
    tickState("Switched on", false);
    tickState("Switched off", false);
    // Without the filters the list is fontconfig's own again, which now includes Times New Roman.
    EXPECT_EQ(entries(), (QStringList{"Arial", "Courier New", "Times New Roman"}));

    // Back to the starting rules for the second way in. They are assigned and not written, so the
    // font list has to be remade by hand and the signal sent for the window to take notice.
    p.switches.fonts = {wholeFile("/f/times.ttf"), face("/f/cour.ttc", 1)};
    listAsFontconfigDoes(p.switches.fonts);
    emit w->session.selection.fontsChanged();
    tickState("Switched off");
    choose("Times New Roman");
    // No ticking here either: the button next to the sample must open the window with the entry's
    // rule ticked, or OK would be disabled and the window rejected.
    answerChoice([](FaceChoiceDialog&) {});
    page().cmdEnableFont->click();
    EXPECT_EQ(p.switches.fonts, QList<SwitchedOffFont>{face("/f/cour.ttc", 1)});
    EXPECT_EQ(entries(), QStringList{"Courier New [part]"}) << "no longer off, it leaves the switched-off view";
}
