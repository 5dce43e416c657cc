// How the interface looks: its fonts and the captions' room.
#include "TestPlatform.h"
#include "TrueTypeBuilder.h"
#include "app/About.h"
#include "platform/DesignFonts.h"
#include "printing/Printmsg.h"
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <gtest/gtest.h>

TEST(InterfaceFont, FirstPresentCandidateInOrder)
{
    const QStringList candidates = designFaceCandidates();
    ASSERT_EQ(candidates, (QStringList{"Liberation Sans", "Arimo", "DejaVu Sans"}));
    struct Case {
        QStringList present;
        QString chosen;
    } cases[] = {
        {{"DejaVu Sans", "Arimo", "Liberation Sans"}, "Liberation Sans"},
        {{"DejaVu Sans", "Arimo"}, "Arimo"},
        {{"DejaVu Sans", "Noto Sans"}, "DejaVu Sans"},
        {{"Noto Sans"}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chooseDesignFace(candidates, [&](const QString& f) { return c.present.contains(f); }), c.chosen)
            << c.present.join(", ").toStdString();
}

namespace {
// The faces Qt draws the interface with, control by control.
QStringList drawnFaces(TfrmMain& w, TfrmAbout& about)
{
    QStringList faces;
    for (QWidget* widget :
         std::initializer_list<QWidget*>{&w, w.PageControl1, w.lblFonts, w.lstFonts, w.memDispFont, w.chkSampleItalic,
                                         w.txt8Pt, w.findChild<QLabel*>("Label23"), w.memLargeSample, w.pnlCurrChar,
                                         static_cast<QWidget*>(w.frmPrinting), about.Label1})
        faces << widget->objectName() + ": " + QFontInfo(widget->font()).family();
    faces << "application: " + QFontInfo(QApplication::font()).family();
    return faces;
}

struct AddedFont {
    int id;
    explicit AddedFont(const QByteArray& bytes) : id(QFontDatabase::addApplicationFontFromData(bytes)) {}
    ~AddedFont() { QFontDatabase::removeApplicationFont(id); }
};
}

TEST(InterfaceFont, StaysTheChosenFaceWhateverIsAddedLater)
{
    TestPlatform p;
    p.printer.fontLists = {{"Helvetica"}}; // printer-resident: the sample memo shows "System"
    TestWindow w(p);
    TfrmAbout about(120, w.window.get());
    const QString face = designFace("MS Sans Serif");
    // The machine has Liberation Sans (the set-up installs it), the closest in width.
    EXPECT_EQ(face, "Liberation Sans");
    EXPECT_EQ(designFace("System"), face);
    const QStringList before = drawnFaces(*w.window, about);
    for (const QString& drawn : before)
        EXPECT_TRUE(drawn.endsWith(": " + face)) << drawn.toStdString();

    // Fonts that take the design faces' very names, and a new "Sans Serif" family.
    const QString serif = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";
    AddedFont msSansSerif(fontRenamed(serif, "MS Sans Serif"));
    AddedFont system(fontRenamed(serif, "System"));
    AddedFont sansSerif(fontRenamed(serif, "Sans Serif"));
    ASSERT_GE(msSansSerif.id, 0);
    ASSERT_GE(system.id, 0);
    ASSERT_GE(sansSerif.id, 0);
    ASSERT_EQ(QFontInfo(QFont("MS Sans Serif")).family(), "MS Sans Serif") << "the added font is not in use";

    EXPECT_EQ(drawnFaces(*w.window, about), before);
    TestWindow later(p);
    TfrmAbout laterAbout(120, later.window.get());
    EXPECT_EQ(drawnFaces(*later.window, laterAbout), before);
}

TEST(InterfaceFont, CaptionsDesignedBoldAreBold)
{
    TestPlatform p;
    TestWindow w(p);
    for (QWidget* widget : std::initializer_list<QWidget*>{
             w->findChild<QLabel*>("Label23"), w->findChild<QLabel*>("Label25"), w->cmdSaveText, w->lstFonts,
             w->lblFonts, w->lblStyles, w->cmdPrint, w->Label1, w->findChild<QLabel*>("Label5")})
        EXPECT_TRUE(QFontInfo(widget->font()).bold()) << widget->objectName().toStdString();
    for (QWidget* widget :
         std::initializer_list<QWidget*>{w->txt8Pt, w->txtPara, w->PageControl1, w->memLargeSample, w->pnlCurrChar})
        EXPECT_FALSE(QFontInfo(widget->font()).bold()) << widget->objectName().toStdString();
}

TEST(Captions, FitTheirControlsAndStayInsideTheirParents)
{
    for (double ppi : {96.0, 120.0, 144.0}) {
        TestPlatform p;
        p.screen.ppi = ppi;
        TestWindow w(p);
        for (int page = 0; page < w->PageControl1->count(); ++page) {
            w->setActivePageQuietly(w->PageControl1->widget(page));
            QCoreApplication::processEvents();
            for (QWidget* widget : w->PageControl1->widget(page)->findChildren<QWidget*>()) {
                const bool caption = qobject_cast<QCheckBox*>(widget) || qobject_cast<QPushButton*>(widget) ||
                                     (qobject_cast<QLabel*>(widget) && !qobject_cast<QLabel*>(widget)->wordWrap());
                if (!caption || !widget->isVisible())
                    continue;
                const std::string where =
                    widget->objectName().toStdString() + " at " + std::to_string(int(ppi)) + " pixels per inch";
                // A button's size hint has a minimum width of the style's; its text is what must fit.
                auto* button = qobject_cast<QPushButton*>(widget);
                const int needed = button
                                       ? button->fontMetrics().horizontalAdvance(QString(button->text()).remove('&')) +
                                             2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin)
                                       : widget->sizeHint().width();
                EXPECT_GE(widget->width(), needed) << where;
                EXPECT_TRUE(widget->parentWidget()->rect().contains(widget->geometry())) << where;
            }
        }
    }
}
