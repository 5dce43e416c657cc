// The Main page: the font list, its sample, and the styles and font type shown for the current font.
#include "app/Mainform.h"
#include "catalogue/PrintOptionsPanel.h"
#include "platform/DesignFonts.h"
#include "widgets/FaceFont.h"
#include "widgets/MemoText.h"
#include "widgets/WidgetBuilders.h"
#include "widgets/WidgetFont.h"
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>

namespace {
// Sets both text roles, because a label and a button-like control may draw from different ones.
// The rest of the widget's palette is kept.
void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::ButtonText, colour);
    widget->setPalette(pal);
}

// A style name counts only when every character is a blank or lies from "A" to "z".
bool isPlainStyleName(const QByteArray& style)
{
    // An empty name passes too. "Bold Italic" passes, while "Semi-Bold" fails at the hyphen (45)
    // and "W3" at the digit (51).
    for (char c : style) {
        const auto code = static_cast<unsigned char>(c);
        if (code != 32 && (code < 65 || code > 122))
            return false;
    }
    return true;
}
}

// Builds and connects the controls but loads no fonts. The labels keep their bare captions until
// LoadFontList and lstFontsClick write counts and names into them.
void TfrmMain::CreateMainPage()
{
    QWidget* page = tabMain;
    lblFonts = boldLabel("lblFonts", tr("Fonts"), page);
    lblFonts->move(scaled(8), scaled(10));
    lblSelected = boldLabel("lblSelected", tr("Selected"), page);
    lblSelected->move(scaled(172), scaled(10));
    lblSample = boldLabel("lblSample", tr("Sample"), page);
    lblSample->move(scaled(288), scaled(10));
    // The later adjustSize calls cannot shrink a label below this width.
    for (QLabel* label : {lblFonts, lblSelected, lblSample})
        label->setMinimumWidth(scaled(150));

    Panel1 = loweredPanel("Panel1", page);
    place(Panel1, 4, 31, 261, 456);
    lstFonts = new ListBox(Panel1);
    lstFonts->setObjectName("lstFonts");
    lstFonts->setAccessibleName(tr("Fonts"));
    lstFonts->setFrameShape(QFrame::NoFrame);
    // Family names in other scripts need other fonts' glyphs: the list keeps Qt's fallback.
    QFont listFont = designFont(kDesignSansSerif, scaled(13), true);
    listFont.setStyleStrategy(QFont::PreferDefault);
    lstFonts->setFont(listFont);
    // The list is sized once from the panel's interior, so the panel must have its own place
    // first.
    lstFonts->setGeometry(Panel1->contentsRect());
    // Other parts reach the list through the session; the context menu, for one, maps its position
    // through this pointer.
    session.selection.fontList = lstFonts;
    lstFonts->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lstFonts, &QWidget::customContextMenuRequested, this, &TfrmMain::lstFontsContextMenu);
    connect(lstFonts, &ListBox::clickedByUser, this, &TfrmMain::lstFontsClick);
    connect(&session.selection, &FontSelection::installEnded, this, &TfrmMain::markFirstFontAfterInstall);
    // Loading blocks the list's signals, so a change of fonts goes through reloadFontList, which
    // runs the click handler itself.
    connect(&session.selection, &FontSelection::fontsChanged, this, &TfrmMain::reloadFontList);

    Panel2 = loweredPanel("Panel2", page);
    place(Panel2, 284, 31, 477, 100);
    memDispFont = new QTextEdit(Panel2);
    memDispFont->setObjectName("memDispFont");
    memDispFont->setAccessibleName(tr("Sample"));
    memDispFont->setFrameShape(QFrame::NoFrame);
    memDispFont->setAcceptRichText(false);
    // Tab leaves the sample for the next control, as in every other box of the page.
    memDispFont->setTabChangesFocus(true);
    memDispFont->setGeometry(Panel2->contentsRect());
    memDispFont->setFont(faceFont(designFace(kDesignSystem), 12, false, false));

    lblFontType = boldLabel("lblFontType", "", page);
    place(lblFontType, 285, 140, 324, 16);
    lblStyles = boldLabel("lblStyles", "", page);
    place(lblStyles, 285, 159, 329, 34);
    lblStyles->setWordWrap(true);
    lblStyles->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    GroupBox4 = new QGroupBox(page);
    GroupBox4->setObjectName("GroupBox4");
    place(GroupBox4, 624, 136, 137, 73);
    Label1 = boldLabel("Label1", tr("Si&ze"), GroupBox4);
    Label1->move(scaled(11), scaled(21));
    setTextColour(Label1, QColor(0, 0, 0x80));
    spnPointSize = numberBox("spnPointSize", Label1, 4, 20, 12, GroupBox4);
    place(spnPointSize, 48, 15, 49, 26);
    connect(spnPointSize, &SpinEdit::changed, this, &TfrmMain::spnPointSizeChange);
    chkSampleBold = new QCheckBox(tr("Bold"), GroupBox4);
    chkSampleBold->setObjectName("chkSampleBold");
    chkSampleBold->move(scaled(12), scaled(47));
    chkSampleItalic = new QCheckBox(tr("Italic"), GroupBox4);
    chkSampleItalic->setObjectName("chkSampleItalic");
    chkSampleItalic->move(scaled(76), scaled(47));
    for (QCheckBox* box : {chkSampleBold, chkSampleItalic})
        setTextColour(box, QColor(0x80, 0, 0x80));
    // clicked comes only from the user's action, not from setChecked, so code can set the boxes
    // without running these handlers.
    connect(chkSampleBold, &QCheckBox::clicked, this, &TfrmMain::chkSampleBoldClick);
    connect(chkSampleItalic, &QCheckBox::clicked, this, &TfrmMain::chkSampleItalicClick);

    GroupBox5 = new QGroupBox(page);
    GroupBox5->setObjectName("GroupBox5");
    place(GroupBox5, 622, 308, 139, 177);
    // The four buttons share left edge, width and height; their tops are 40 apart, which leaves 7
    // between buttons 33 high.
    auto button = [this](const char* name, const QString& caption, int top) {
        auto* b = new QPushButton(caption, GroupBox5);
        b->setObjectName(name);
        setFontBold(b, true);
        place(b, 12, top, 117, 33);
        return b;
    };
    cmdHeadingFont = button("cmdHeadingFont", tr("Hea&ding Font"), 16);
    cmdSelectAll = button("cmdSelectAll", tr("Select A&ll"), 56);
    cmdPrintSetup = button("cmdPrintSetup", tr("P&rint Setup"), 96);
    cmdPrint = button("cmdPrint", tr("&Print"), 136);
    connect(cmdSelectAll, &QPushButton::clicked, this, &TfrmMain::cmdSelectAllClick);
    connect(cmdPrint, &QPushButton::clicked, this, &TfrmMain::cmdPrintClick);
    connect(cmdPrintSetup, &QPushButton::clicked, this, &TfrmMain::cmdPrintSetupClick);
    connect(cmdHeadingFont, &QPushButton::clicked, this, &TfrmMain::cmdHeadingFontClick);
    // While a job runs, neither a second print nor a change of setup can be started from these
    // buttons.
    connect(&session.printJob, &PrintJobState::runningChanged, this, [this](bool running) {
        cmdPrint->setEnabled(!running);
        cmdPrintSetup->setEnabled(!running);
    });

    printOptions = new PrintOptionsPanel(page, session, designLayout);
}

// The list must be filled first: the click handler reads the focused row that loading has just
// set.
void TfrmMain::reloadFontList()
{
    LoadFontList();
    lstFontsClick();
}

// Selects the first entry without loading the list again or showing its sample. An empty list has
// no item 0, hence the test.
void TfrmMain::markFirstFontAfterInstall()
{
    if (lstFonts->count() > 0) {
        const QSignalBlocker quiet(lstFonts);
        lstFonts->item(0)->setSelected(true);
    }
    session.selection.FontCount = lstFonts->count();
    lblFonts->setText(tr("Fonts: %1").arg(session.selection.FontCount));
    // Paints the new count at once instead of waiting for the event loop.
    lblFonts->repaint();
}

// Signals stay blocked to the end, so the sample, the styles and the session's current font are
// still the old ones on return; the caller brings them up to date with lstFontsClick. Row 0
// becomes both current and the only selected row, and an empty list gets neither.
void TfrmMain::LoadFontList()
{
    const QSignalBlocker quiet(lstFonts);
    lstFonts->setSortedItems(platform.printer->fonts());
    session.selection.FontCount = lstFonts->count();
    if (session.selection.FontCount > 0) {
        lstFonts->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    }
    lblFonts->setText(tr("Fonts: %1").arg(session.selection.FontCount));
    lblFonts->adjustSize();
}

// Brings the session and the page into line with the focused row: name, sample, selected count,
// styles and type, in that order. The two signals come last, so their receivers find all of these
// already set. Both are raised on every call, even when the font is the same as before.
void TfrmMain::lstFontsClick()
{
    const int focused = lstFonts->focusedIndex();
    // With nothing in the list there is no current font: nothing is shown.
    session.selection.CurrentFontName = focused >= 0 ? lstFonts->item(focused)->text() : QString();
    if (focused < 0) {
        session.selection.NoScreenFont = true;
        memDispFont->clear();
    } else if (!session.selection.ScreenFonts.contains(session.selection.CurrentFontName)) {
        session.selection.NoScreenFont = true;
        // sampleFace gives the system face here, so the message is readable although the font
        // itself cannot be drawn.
        setFontFace(memDispFont, sampleFace(focused));
        setMemoText(memDispFont, tr("This font does not have an equivalent screen font\r\nand cannot be displayed."));
    } else {
        session.selection.NoScreenFont = false;
        setFontFace(memDispFont, sampleFace(focused));
        setMemoText(memDispFont,
                    "ABCDEFGHIJKLMNOPQRSTUVWXYZ\r\nabcdefghijklmnopqrstuvwxyz1234567890\r\n" + session.texts.sample);
    }
    lblSample->setText(tr("Sample: %1").arg(session.selection.CurrentFontName));
    lblSample->adjustSize();
    session.selection.SelectedCount = lstFonts->selectedCount();
    lblSelected->setText(tr("Selected: %1").arg(session.selection.SelectedCount));
    lblSelected->adjustSize();

    // A face to which no type rule applies shows no type rather than the last font's.
    session.selection.FontTypeName.clear();
    const QString stylesCaption = tr("Styles: ");
    // The label itself collects the styles: FontInfoEnumProc appends each one to its text, so the
    // caption has to be there before the enumeration starts.
    lblStyles->setText(stylesCaption);
    if (focused >= 0)
        platform.fonts->enumFontFamilies(session.selection.CurrentFontName,
                                         [this](const FaceMetrics& face) { return FontInfoEnumProc(face); });
    // Each style was added with a comma and a blank, and the last comma goes. "Styles: Bold, " has
    // 14 characters; removing the one at 12 leaves "Styles: Bold " with 13. With no style, the
    // caption's 8 characters become 7, which is below 8 + 2, and the label is cleared. A style of
    // one letter leaves exactly 10 and is kept.
    QString styles = lblStyles->text();
    if (styles.size() >= 2)
        styles.remove(styles.size() - 2, 1);
    // Nothing but the caption: no style was added.
    if (styles.size() < stylesCaption.size() + 2)
        styles.clear();
    lblStyles->setText(styles);
    // Comes after the enumeration so that it replaces any type found there. An empty list also
    // sets NoScreenFont, but must not be called printer resident.
    if (session.selection.NoScreenFont && focused >= 0)
        session.selection.FontTypeName = tr("Printer Resident");
    lblFontType->setText(tr("Font Type: %1").arg(session.selection.FontTypeName));
    emit session.selection.selectionChanged();
    emit session.selection.currentFontChanged();
}

// An index below 0 counts as a font without a screen font.
QString TfrmMain::sampleFace(int listIndex) const
{
    const QString name = listIndex >= 0 ? lstFonts->item(listIndex)->text() : QString();
    // A font without a screen font is named in the system face instead.
    return !name.isEmpty() && session.selection.ScreenFonts.contains(name) ? name : designFace(kDesignSystem);
}

// Runs once for each face enumerated. Styles add up over the faces, but the type and the symbol
// flag are overwritten, so the last face decides; a face that matches no type rule leaves the type
// from an earlier one.
int TfrmMain::FontInfoEnumProc(const FaceMetrics& face)
{
    // The name may fill its field without a closing zero, so it is cut to the field's size first
    // and then at the first zero, if there is one.
    QByteArray style = face.styleName.left(kFaceNameSize);
    if (const qsizetype zero = style.indexOf('\0'); zero >= 0)
        style.truncate(zero);
    // A name with other characters is left out of the styles, but the face still counts for the
    // type.
    if (!isPlainStyleName(style))
        style.clear();
    if (!style.isEmpty())
        lblStyles->setText(lblStyles->text() + QString::fromLatin1(style) + ", ");
    // TrueType is tested first because such a face can carry the vector bit as well: with both
    // 0x04 and 0x02 set it must not be taken for Type 1.
    if (face.pitchAndFamily & TMPF_TRUETYPE)
        session.selection.FontTypeName = tr("TrueType");
    else if (face.pitchAndFamily & TMPF_VECTOR)
        session.selection.FontTypeName = tr("Adobe Type 1");
    else if (face.charSet == OEM_CHARSET)
        session.selection.FontTypeName = tr("Raster");
    session.selection.currentFaceIsSymbol = face.charSet == SYMBOL_CHARSET;
    // By the convention of Windows font callbacks, a value other than zero asks for the next face.
    return 1;
}

void TfrmMain::chkSampleBoldClick()
{
    setFontBold(memDispFont, chkSampleBold->isChecked());
    shareSampleStyle();
}

void TfrmMain::chkSampleItalicClick()
{
    setFontItalic(memDispFont, chkSampleItalic->isChecked());
    shareSampleStyle();
}

// A number outside the box's range, such as one half typed, leaves the sample's size as it was.
void TfrmMain::spnPointSizeChange()
{
    if (spnPointSize->valueInRange())
        setFontPointSize(memDispFont, spnPointSize->value());
    shareSampleStyle();
}

// Size, bold and italic are passed on together, so a change to one always carries the present
// state of the other two.
void TfrmMain::shareSampleStyle()
{
    session.style.set(spnPointSize->value(), chkSampleBold->isChecked(), chkSampleItalic->isChecked());
}

// Signals are blocked and painting is held back while the rows are selected, so the list is drawn
// once and no handler runs in between. The count, the label and the signal therefore have to be
// brought up to date here.
void TfrmMain::cmdSelectAllClick()
{
    lstFonts->setUpdatesEnabled(false);
    {
        const QSignalBlocker quiet(lstFonts);
        lstFonts->selectAll();
    }
    lstFonts->setUpdatesEnabled(true);
    // Relies on FontCount matching the number of rows, which LoadFontList ensures.
    session.selection.SelectedCount = session.selection.FontCount;
    lblSelected->setText(tr("Selected: %1").arg(session.selection.FontCount));

    lblSelected->adjustSize();
    // The current font has not changed, so currentFontChanged is not raised.
    emit session.selection.selectionChanged();
}
