// The Large Sample page: the big sample box, its Point Size box and its bold and italic boxes.
#include "catalogue/LargeSamplePage.h"
#include "platform/DesignFonts.h"
#include "session/Session.h"
#include "widgets/DesignLayout.h"
#include "widgets/MemoText.h"
#include "widgets/SpinEdit.h"
#include "widgets/WidgetBuilders.h"
#include "widgets/WidgetFont.h"
#include <QCheckBox>
#include <QLabel>
#include <QTextEdit>

LargeSamplePage::LargeSamplePage(QWidget* page, Session& session_, DesignLayout& layout) : Page(page), session(session_)
{
    lblLargeSample = label("lblLargeSample", tr("Font Name"), page);
    setBoldPixelFont(lblLargeSample, layout.scaled(20));
    lblLargeSample->move(layout.scaled(8), layout.scaled(10));
    // The size and style boxes stand at the right of the page and stay there as it widens.
    spnLargeSample = pointSizeBox(layout, page, "spnLargeSample", 24, sizeCaption, "Label2", 470, Grow::Right);
    connect(spnLargeSample, &SpinEdit::changed, this, &LargeSamplePage::spnLargeSampleChange);
    chkLargeBold = checkBox("chkLargeBold", tr("&Bold"), page);
    layout.place(chkLargeBold, 630, 12, 64, 22, Grow::Right);
    chkLargeItalic = checkBox("chkLargeItalic", tr("&Italic"), page);
    layout.place(chkLargeItalic, 698, 12, 70, 22, Grow::Right);
    connect(chkLargeBold, &QCheckBox::toggled, this, &LargeSamplePage::chkLargeBoldClick);
    connect(chkLargeItalic, &QCheckBox::toggled, this, &LargeSamplePage::chkLargeItalicClick);

    samplePanel = whitePanel("Panel4", page);
    samplePanel->setGeometry(layout.scaled(0, 44, 771, 444));
    memLargeSample = new QTextEdit(samplePanel);
    memLargeSample->setObjectName("memLargeSample");
    memLargeSample->setAccessibleName(tr("Large sample"));
    memLargeSample->setAcceptRichText(false);
    memLargeSample->setTabChangesFocus(true);
    memLargeSample->setFrameShape(QFrame::NoFrame);
    memLargeSample->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Both take the room from their design size: the box fills the panel at any size.
    memLargeSample->setGeometry(samplePanel->contentsRect());
    layout.anchor(samplePanel, Grow::Both);
    layout.anchor(memLargeSample, Grow::Both);
    memLargeSample->setFont(designFont(kDesignSansSerif, layout.scaled(40), false));
    setMemoText(memLargeSample, "ABCDEFGHIJKLMNOPQRSTUVWXYZ\r\nabcdefghijklmnopqrstuvwxyz\r\n"
                                "1234567890!@#$%^&*()-=+{}[];:'\",.?\r\n");
}

void LargeSamplePage::settingsLoaded()
{
    memLargeSample->setPlainText(memLargeSample->toPlainText() + session.texts.sample);
}

void LargeSamplePage::entered()
{
    lblLargeSample->setText(session.selection.CurrentFontName);
    lblLargeSample->adjustSize();
    setFontFace(memLargeSample, session.selection.CurrentFontName);
    setFontPointSize(memLargeSample, spnLargeSample->value());
}

void LargeSamplePage::spnLargeSampleChange()
{
    if (!spnLargeSample->valueInRange())
        return;
    setFontPointSize(memLargeSample, spnLargeSample->value());
}

void LargeSamplePage::chkLargeBoldClick()
{
    setFontBold(memLargeSample, chkLargeBold->isChecked());
}

void LargeSamplePage::chkLargeItalicClick()
{
    setFontItalic(memLargeSample, chkLargeItalic->isChecked());
}
