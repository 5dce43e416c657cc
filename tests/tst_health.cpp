// Switching fonts off and on: the reject rules' text, how faces merge into rules, and the Font menu's commands.
#include "catalogue/FaceChoiceDialog.h"
#include "catalogue/FontCommands.h"
#include "catalogue/FontSwitchCommands.h"
#include "catalogue/MainPage.h"
#include "catalogue/SwitchedOffRules.h"
#include "platform/RejectRules.h"
#include "support/TestPlatform.h"
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QXmlStreamReader>
#include <functional>
#include <gtest/gtest.h>

// Rules print as the path and the face, or the path alone for a whole file.
void PrintTo(const SwitchedOffFont& font, std::ostream* out)
{
    *out << font.file.toStdString();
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
    QStringList found;
    QXmlStreamReader xml(text);
    QString pattern;
    QString patelt;
    while (!xml.atEnd()) {
        xml.readNext();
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
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return found;
}
}

TEST(RejectRules, EachFontBecomesAnExactRuleThatReadsBack)
{
    struct Case {
        const char* what;
        SwitchedOffFont font;
        QString element;
    };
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
        EXPECT_FALSE(text.contains("<b>")) << c.what;
    }
    const QList<SwitchedOffFont> all = {wholeFile("/f/A.ttf"), face("/f/B.ttc", 1), face("/f/B.ttc", 0)};
    EXPECT_EQ(RejectRules::fromConfigText(RejectRules::configText(all)), all);
    const QByteArray empty = RejectRules::configText({});
    EXPECT_TRUE(empty.contains("<rejectfont"));
    EXPECT_TRUE(RejectRules::fromConfigText(empty).isEmpty());
}

TEST(RejectRules, TextThatIsNotOursGivesNoRules)
{
    EXPECT_TRUE(RejectRules::fromConfigText("").isEmpty());
    EXPECT_TRUE(RejectRules::fromConfigText("<fontconfig><selectfont><rejectfont><glob>").isEmpty());
    EXPECT_TRUE(RejectRules::fromConfigText("not xml at all \x01\xff").isEmpty());
    EXPECT_EQ(RejectRules::fromConfigText("<fontconfig><selectfont><rejectfont><pattern><patelt name=\"index\">"
                                          "<int>x</int></patelt><patelt name=\"file\"><string>/a.ttf</string>"
                                          "</patelt></pattern></rejectfont></selectfont></fontconfig>"),
              QList<SwitchedOffFont>{wholeFile("/a.ttf")});
}

TEST(SwitchedOffRules, FacesMergeIntoRulesForWholeFilesWhereTheyCan)
{
    const QHash<QString, QList<int>> listed = {
        {"/f/one.ttf", {0}},
        {"/f/pair.ttc", {0, 1}},
        {"/f/var.ttf", {0, 1 << 16, 2 << 16}},
        {"/f/left.ttc", {0}}, // its face 1 is off already, so no longer listed
    };
    const ListedFaces faces = [&](const QString& file) { return listed.value(file); };
    struct Case {
        const char* what;
        QList<SwitchedOffFont> before;
        QList<SwitchedOffFont> chosen;
        QList<SwitchedOffFont> after;
    };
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

TEST(SwitchedOffRules, SwitchingOnTakesOutExactlyTheRulesChosen)
{
    const QList<SwitchedOffFont> rules = {wholeFile("/f/a.ttf"), face("/f/b.ttc", 0), face("/f/b.ttc", 1)};
    EXPECT_EQ(withRulesSwitchedOn(rules, {face("/f/b.ttc", 0)}),
              (QList<SwitchedOffFont>{wholeFile("/f/a.ttf"), face("/f/b.ttc", 1)}));
    EXPECT_EQ(withRulesSwitchedOn(rules, {face("/f/a.ttf", 0)}), rules);
    EXPECT_TRUE(withRulesSwitchedOn(rules, rules).isEmpty());
}

namespace {
// Answers the next choice window: `choose` ticks its entries, then OK (or Cancel) is pressed.
void answerChoice(const std::function<void(FaceChoiceDialog&)>& choose, bool ok = true, QStringList* shown = nullptr)
{
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<FaceChoiceDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        if (shown)
            for (int row = 0; row < dialog->lstChoices->count(); ++row)
                *shown << dialog->lstChoices->item(row)->text();
        choose(*dialog);
        QPushButton* button = dialog->buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        if (button->isEnabled())
            button->click();
        else
            dialog->reject();
    });
}

void tickOnly(FaceChoiceDialog& dialog, const QList<int>& rows)
{
    for (int row = 0; row < dialog.lstChoices->count(); ++row)
        dialog.lstChoices->item(row)->setCheckState(rows.contains(row) ? Qt::Checked : Qt::Unchecked);
}

struct SwitchWindow : ::testing::Test {
    TestPlatform p;
    std::unique_ptr<TestWindow> window;
    TfrmMain* w = nullptr;
    FontSwitchCommands* commands = nullptr;

    void SetUp() override
    {
        p.fonts.faceDetails["arial"] = {{"Regular", "/f/arial.ttf", 0, "TrueType", 200},
                                        {"Bold", "/f/arialbd.ttf", 0, "TrueType", 200}};
        p.fonts.faceDetails["courier new"] = {{"Regular", "/f/cour.ttc", 1, "TrueType", 200}};
        p.fonts.faceDetails["times new roman"] = {{"Regular", "/f/times.ttf", 0, "TrueType", 200}};
        p.switches.faces["/f/cour.ttc"] = {0, 1};
        p.switches.names["/f/arialbd.ttf:0"] = "Arial Bold";
        window = std::make_unique<TestWindow>(p);
        w = window->window.get();
        commands = w->fontSwitchCommands;
    }
    void TearDown() override { window.reset(); }

    void select(const QStringList& families)
    {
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
    const int refreshes = p.fonts.refreshes;
    commands->Disable1->trigger();
    EXPECT_EQ(shown.size(), 3);
    EXPECT_EQ(shown.value(1), "Arial Bold (/f/arialbd.ttf)");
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
    EXPECT_EQ(p.switches.writes, 0);

    p.switches.fonts = {wholeFile("/f/times.ttf")};
    p.switches.refusal = "/home/u/.config/fontconfig/conf.d could not be written: Permission denied";
    const int refreshes = p.fonts.refreshes;
    answerChoice([](FaceChoiceDialog&) {});
    commands->Disable1->trigger();
    EXPECT_EQ(p.switches.fonts, QList<SwitchedOffFont>{wholeFile("/f/times.ttf")});
    EXPECT_EQ(p.fonts.refreshes, refreshes);
    ASSERT_EQ(p.dialogs.shown.size(), 1);
    EXPECT_EQ(p.dialogs.shown[0].text, "Unable to disable the fonts: /home/u/.config/fontconfig/conf.d could not be "
                                       "written: Permission denied. Nothing was changed.");
    EXPECT_EQ(p.dialogs.shown[0].type, MsgType::Warning);

    answerChoice([](FaceChoiceDialog& d) { tickOnly(d, {0}); });
    commands->Enable1->trigger();
    EXPECT_EQ(p.switches.fonts, QList<SwitchedOffFont>{wholeFile("/f/times.ttf")});
    ASSERT_EQ(p.dialogs.shown.size(), 2);
    EXPECT_TRUE(p.dialogs.shown[1].text.startsWith("Unable to enable the fonts: "));
}

TEST_F(SwitchWindow, EnableListsWhatIsOffAndSwitchesOnWhatIsTicked)
{
    p.switches.fonts = {wholeFile("/f/arialbd.ttf"), face("/f/cour.ttc", 1)};
    p.switches.names["/f/cour.ttc:1"] = "Courier New Regular";
    QStringList shown;
    // Nothing is ticked at first: OK stays off until something is.
    answerChoice(
        [](FaceChoiceDialog& d) {
            EXPECT_FALSE(d.buttons->button(QDialogButtonBox::Ok)->isEnabled());
            tickOnly(d, {1});
        },
        true, &shown);
    commands->Enable1->trigger();
    EXPECT_EQ(shown,
              (QStringList{"Arial Bold and every other face of /f/arialbd.ttf", "Courier New Regular (/f/cour.ttc)"}));
    EXPECT_EQ(p.switches.fonts, QList<SwitchedOffFont>{wholeFile("/f/arialbd.ttf")});

    p.switches.fonts.clear();
    commands->Enable1->trigger();
    ASSERT_EQ(p.dialogs.shown.size(), 1);
    EXPECT_EQ(p.dialogs.shown[0].text, "No font is disabled.");
}
