// The Edit Sample Text page: its boxes, how the session follows them, and their defaults, loading and saving.
#include "settings/EditSampleTextPage.h"
#include "platform/DesignFonts.h"
#include "session/Session.h"
#include "settings/OneLineBox.h"
#include "settings/ParagraphBox.h"
#include "widgets/DesignLayout.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
QFont pixelFont(int pixels, bool bold)
{
    return designFont(kDesignSansSerif, pixels, bold);
}

// The one-line boxes and the paragraph box beside them share the added width half and
// half; the paragraph box, the only tall one, takes all the added height.
constexpr double kLineBoxesShare = 0.5;
// The four numbers are the shares of added width and height that go into left edge, width, top
// edge and height. With 100 units of added width the line boxes widen by 50, and the paragraph box
// moves right by 50 and widens by 50, so the gap between them stays the same.
constexpr Growth kLineBoxGrowth{0, kLineBoxesShare, 0, 0};
constexpr Growth kBesideLineBoxes{kLineBoxesShare, 0, 0, 0};
constexpr Growth kParagraphGrowth{kLineBoxesShare, 1 - kLineBoxesShare, 0, 1};
}

// The order of the calls matters: the paragraph box is chained in the tab order after the title
// box, the Save button after the paragraph box, and the sharing connects to boxes that must exist
// by then. The connections stand before any text is loaded, so the first load reaches the session
// as well.
EditSampleTextPage::EditSampleTextPage(QWidget* tab, Session& session_, DesignLayout& layout_)
    : Page(tab), session(session_), layout(layout_)
{
    createTextBoxes();
    createParagraphBox();
    createUsageNotes();
    createSaveButton();
    shareSampleTexts();
}

void EditSampleTextPage::createTextBoxes()
{
    // One label and its box. The box field points at the page's member, which the loop below fills
    // in, so a new row needs a member to point to.
    struct Row {
        const char* label;
        const char* caption;
        int left, top, width, height;
        QLineEdit** box;
        const char* boxName;
        int boxTop;
    };
    // The rows are 26 units apart and each box starts 4 above its label, as with 20 and 16 in the
    // first. Their order is also the tab order. QT_TR_NOOP only marks a caption for translation;
    // tr() looks it up when the label is made.
    const Row rows[] = {
        {"Label5", QT_TR_NOOP("8 point"), 28, 20, 79, 21, &txt8Pt, "txt8Pt", 16},
        {"Label6", QT_TR_NOOP("9 point"), 28, 46, 79, 21, &txt9Pt, "txt9Pt", 42},
        {"Label7", QT_TR_NOOP("10 point"), 8, 72, 99, 21, &txt10Pt, "txt10Pt", 68},
        {"Label8", QT_TR_NOOP("11 point"), 8, 98, 99, 23, &txt11Pt, "txt11Pt", 94},
        {"Label9", QT_TR_NOOP("12 point"), 4, 124, 103, 21, &txt12Pt, "txt12Pt", 120},
        {"Label10", QT_TR_NOOP("14 point"), 8, 150, 99, 23, &txt14Pt, "txt14Pt", 146},
        {"Label12", QT_TR_NOOP("16 point"), 12, 176, 95, 21, &txt16Pt, "txt16Pt", 172},
        {"Label16", QT_TR_NOOP("18 point"), 12, 202, 95, 23, &txt18pt, "txt18pt", 198},
        {"Label11", QT_TR_NOOP("24 point"), 12, 228, 95, 23, &txt24Pt, "txt24Pt", 224},
        {"Label13", QT_TR_NOOP("36 point"), 12, 254, 95, 23, &txt36pt, "txt36pt", 250},
        {"Label14", QT_TR_NOOP("48 point"), 12, 280, 95, 23, &txt48Pt, "txt48Pt", 276},
        {"Label15", QT_TR_NOOP("60 point"), 16, 306, 91, 21, &txt60pt, "txt60pt", 302},
        {"Label17", QT_TR_NOOP("Sample Text"), 0, 332, 108, 21, &txtSample, "txtSample", 328},
        {"Label18", QT_TR_NOOP("Sample Title"), 4, 358, 105, 21, &txtTitle, "txtTitle", 354},
    };
    QWidget* page = tab();
    QWidget* previous = nullptr;
    for (const Row& row : rows) {
        auto* label = new QLabel(tr(row.caption), page);
        label->setObjectName(row.label);
        label->setFont(pixelFont(layout.scaled(13), true));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        layout.place(label, row.left, row.top, row.width, row.height);
        auto* box = new OneLineBox(page);
        box->setObjectName(row.boxName);
        box->setFont(pixelFont(layout.scaled(13), false));
        box->setAccessibleName(tr(row.caption));
        label->setBuddy(box);
        // The one-line boxes take as much as a stored value can hold.
        box->setMaxLength(32767);
        layout.place(box, 116, row.boxTop, 390, 24, kLineBoxGrowth);
        *row.box = box;
        // Links each box to the one before; the first row has none, and the last box made is the
        // title box, from which createParagraphBox() goes on.
        if (previous)
            QWidget::setTabOrder(previous, box);
        previous = box;
    }
}

void EditSampleTextPage::createParagraphBox()
{
    QWidget* page = tab();
    auto* paraLabel = new QLabel(tr("Paragraph Text"), page);
    paraLabel->setObjectName("Label23");
    paraLabel->setFont(pixelFont(layout.scaled(13), true));
    // Only moved, with no size given, and then anchored by hand, where place() would also want a
    // width and height. The anchor shifts it along with the left edge of the box below.
    paraLabel->move(layout.scaled(524), layout.scaled(16));
    layout.anchor(paraLabel, kBesideLineBoxes);
    auto* paraLimit = new QLabel(tr("(Maximum of 600 characters)"), page);
    paraLimit->setObjectName("Label25");
    paraLimit->setFont(pixelFont(layout.scaled(13), true));
    paraLimit->move(layout.scaled(524), layout.scaled(35));
    layout.anchor(paraLimit, kBesideLineBoxes);
    // The limit is also spelled out in the caption above, so the two numbers must change together.
    txtPara = new ParagraphBox(600, page);
    txtPara->setObjectName("txtPara");
    txtPara->setAccessibleName(tr("Paragraph Text"));
    paraLabel->setBuddy(txtPara);
    txtPara->setFont(pixelFont(layout.scaled(13), false));
    layout.place(txtPara, 520, 64, 241, 313, kParagraphGrowth);
    QWidget::setTabOrder(txtTitle, txtPara);
}

void EditSampleTextPage::createUsageNotes()
{
    usageNotes = new QPlainTextEdit(tab());
    usageNotes->setObjectName("Memo1");
    usageNotes->setFrameShape(QFrame::NoFrame);
    usageNotes->setFont(pixelFont(layout.scaled(13), false));
    usageNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    usageNotes->setEnabled(false);
    usageNotes->setFocusPolicy(Qt::NoFocus);
    QPalette notesPalette = usageNotes->palette();
    // The notes are disabled, so they would normally be drawn in the Disabled group's dimmed text
    // colour. Setting all three groups keeps them black on grey whatever the state of the window.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        notesPalette.setColor(group, QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
        notesPalette.setColor(group, QPalette::Text, Qt::black);
    }
    usageNotes->setPalette(notesPalette);
    // The adjoining literals form a single source string, the key for its translation. A change to
    // any of it, even to the blanks before a line break, stops existing translations from
    // matching.
    usageNotes->setPlainText(
        tr("The lines specified for the different point sizes are used on the Full Page Sample printout.  \n"
           "The line labeled 'Sample Text' is used in the screen display and on the Sample Text printout.  \n"
           "The line labeled 'Sample Title' is used as the page heading on the Sample Text printout.\n"
           "The text in the 'Paragraph Text' box is used on the Text Paragraphs printout.\n"
           "Changes will take effect when the Save button is clicked."));
    layout.place(usageNotes, 20, 388, 553, 85, Grow::Down);
}

void EditSampleTextPage::createSaveButton()
{
    cmdSaveText = new QPushButton(tr("&Save"), tab());
    cmdSaveText->setObjectName("cmdSaveText");
    cmdSaveText->setFont(pixelFont(layout.scaled(13), true));
    layout.place(cmdSaveText, 673, 449, 89, 33, Grow::RightDown);
    QWidget::setTabOrder(txtPara, cmdSaveText);
    connect(cmdSaveText, &QPushButton::clicked, this, &EditSampleTextPage::cmdSaveTextClick);
}

void EditSampleTextPage::shareSampleTexts()
{
    // The handlers below keep a reference to the session's own object, not to this local name, so
    // they stay valid after the function returns as long as the session outlives the connections.
    SampleTexts& texts = session.texts;
    const auto sizes = fullPageSizeBoxes();
    // The index is captured by value, so each handler keeps its own: the 12 point box, fifth in
    // the array, writes fullPageLines[4]. The signal also fires when setText() changes the text,
    // which is how loaded values get to the session.
    for (size_t i = 0; i < sizes.size(); ++i)
        connect(sizes[i], &QLineEdit::textChanged, this, [&texts, i](const QString& text) {
            texts.fullPageLines[i] = text;
            texts.notifyChanged();
        });
    connect(txtSample, &QLineEdit::textChanged, this, [&texts](const QString& text) {
        texts.sample = text;
        texts.notifyChanged();
    });
    connect(txtTitle, &QLineEdit::textChanged, this, [&texts](const QString& text) {
        texts.title = text;
        texts.notifyChanged();
    });
    // This signal carries no text, unlike that of the one-line boxes, so the whole text is read
    // from the box each time.
    connect(txtPara, &QPlainTextEdit::textChanged, this, [this, &texts] {
        texts.paragraphs = txtPara->toPlainText();
        texts.notifyChanged();
    });
    // A chosen heading font goes to the file at once, without the Save button. The error is caught
    // here because an exception must not leave a slot into Qt's event handling. After a failure
    // the session still holds the new font, as chooseHeadingFont() sets it before it signals.
    connect(&texts, &SampleTexts::headingFontChosen, this, [this](const QString& face) {
        try {
            saveHeadingFont(face);
        } catch (const PlatformError& error) {
            showError(error.text);
        }
    });
}

// The order is a contract: shareSampleTexts() uses the position as the index into fullPageLines,
// and settingBoxes() uses it as the position of the key.
std::array<QLineEdit*, 12> EditSampleTextPage::fullPageSizeBoxes() const
{
    return {txt8Pt, txt9Pt, txt10Pt, txt11Pt, txt12Pt, txt14Pt, txt16Pt, txt18pt, txt24Pt, txt36pt, txt48Pt, txt60pt};
}

std::array<QWidget*, SettingsKeys::kHeadingFontIndex> EditSampleTextPage::settingBoxes() const
{
    // The positions are those of the values in the file: 0 to 11 the sizes, then the sample and
    // the paragraphs. Moving one here without the keys would load and save texts under the wrong
    // key.
    std::array<QWidget*, SettingsKeys::kHeadingFontIndex> boxes{};
    const auto sizes = fullPageSizeBoxes();
    std::copy(sizes.begin(), sizes.end(), boxes.begin());
    boxes[12] = txtSample;
    boxes[13] = txtPara;
    return boxes;
}

namespace {
QString boxValue(QWidget* box)
{
    // Whatever is not a QLineEdit is cast to QPlainTextEdit unchecked, so settingBoxes() may hold
    // only these two kinds. Line breaks are encoded for the paragraph text alone, and
    // setBoxValue() has to undo exactly that.
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return line->text();
    return SettingsKeys::encodeLineBreaks(static_cast<QPlainTextEdit*>(box)->toPlainText());
}

void setBoxValue(QWidget* box, const QString& value)
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setText(value);
    else
        static_cast<QPlainTextEdit*>(box)->setPlainText(SettingsKeys::decodeLineBreaks(value));
}
}

SampleTextSettings EditSampleTextPage::settingsFile() const
{
    // Made afresh for each use, so the path is the one the session holds at the time of the call
    // and need not be set when the page is constructed.
    return SampleTextSettings(*session.platform.profile, session.places.SettingsFile);
}

void EditSampleTextPage::showStored(const StoredTexts& stored)
{
    const auto boxes = settingBoxes();
    // Filling a box raises its textChanged, so the session's texts follow without being written
    // here.
    for (size_t i = 0; i < boxes.size(); ++i)
        setBoxValue(boxes[i], stored.boxes[i]);
    // The heading font has no box, so it is set directly. Going through chooseHeadingFont()
    // instead would signal a choice and write the value just read back to the file.
    session.texts.HeadingFontName = stored.headingFont;
}

void EditSampleTextPage::WriteDefaultSettings()
{
    // Touches the file only; the boxes keep their texts until LoadSettings() is called.
    settingsFile().writeDefaults();
}

void EditSampleTextPage::ShowDefaultSettings()
{
    showStored(SampleTextSettings::defaults());
}

void EditSampleTextPage::LoadSettings()
{
    showStored(settingsFile().read());
}

void EditSampleTextPage::SaveSettings()
{
    const auto boxes = settingBoxes();
    // All values are gathered first and then written in one call, by the same positions that
    // showStored() reads.
    BoxValues values;
    for (size_t i = 0; i < boxes.size(); ++i)
        values[i] = boxValue(boxes[i]);
    settingsFile().writeBoxes(values);
}

void EditSampleTextPage::saveHeadingFont(const QString& face)
{
    settingsFile().writeHeadingFont(face);
}

void EditSampleTextPage::cmdSaveTextClick()
{
    try {
        SaveSettings();
    } catch (const PlatformError& error) {
        showError(error.text);
        // Leaving here keeps the user's edits in the boxes after a failed save; reading the file
        // back would replace them with the older stored texts.
        return;
    }
    // If the file hands back a value that differs from what was typed, the box and, through its
    // signal, the session take over the stored one.
    LoadSettings();
}

void EditSampleTextPage::showError(const QString& message)
{
    session.platform.dialogs->messageDlg(message, MsgType::Error, MsgButtons::Ok);
}
