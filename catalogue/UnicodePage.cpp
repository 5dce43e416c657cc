// The Unicode page: every character of the current font by block, found by name or
// code, shown enlarged with its code, name and block, and copied to the clipboard.
#include "app/Mainform.h"
#include "catalogue/UnicodeGrid.h"
#include "catalogue/UnicodeSearch.h"
#include "platform/SymbolFaces.h"
#include "platform/UnicodeData.h"
#include "widgets/FaceFont.h"
#include "widgets/WidgetBuilders.h"
#include "widgets/WidgetFont.h"
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {
constexpr int kGridColumns = 16;
constexpr int kCellSize = 30;
constexpr int kHeadingHeight = 22;
constexpr int kGridPointSize = 14;
constexpr int kEnlargedPointSize = 48;

QLabel* plainLabel(const char* name, QWidget* parent)
{
    QLabel* text = label(name, QString(), parent);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return text;
}
}

void TfrmMain::CreateUnicodePage()
{
    QWidget* page = tabUnicode;
    lblUnicodeHeading = plainLabel("lblUnicodeHeading", page);
    lblUnicodeHeading->setText(tr("Font Name"));
    lblUnicodeHeading->setWordWrap(false);
    setBoldPixelFont(lblUnicodeHeading, scaled(20));
    place(lblUnicodeHeading, 8, 10, 755, 28);

    lblUnicodeBlock = label("lblUnicodeBlock", tr("Bloc&k:"), page);
    place(lblUnicodeBlock, 8, 48, 48, 22);
    cboUnicodeBlock = new QComboBox(page);
    cboUnicodeBlock->setObjectName("cboUnicodeBlock");
    cboUnicodeBlock->setAccessibleName(tr("Block"));
    cboUnicodeBlock->setMaxVisibleItems(20);
    place(cboUnicodeBlock, 58, 44, 300, 26);
    lblUnicodeBlock->setBuddy(cboUnicodeBlock);
    connect(cboUnicodeBlock, &QComboBox::currentIndexChanged, this, &TfrmMain::cboUnicodeBlockChange);

    lblUnicodeSearch = label("lblUnicodeSearch", tr("Fi&nd:"), page);
    place(lblUnicodeSearch, 372, 48, 40, 22);
    txtUnicodeSearch = new QLineEdit(page);
    txtUnicodeSearch->setObjectName("txtUnicodeSearch");
    txtUnicodeSearch->setAccessibleName(tr("Find"));
    txtUnicodeSearch->setPlaceholderText(tr("euro sign, U+20AC, 8364 or \u20AC"));
    place(txtUnicodeSearch, 414, 44, 349, 26);
    lblUnicodeSearch->setBuddy(txtUnicodeSearch);
    connect(txtUnicodeSearch, &QLineEdit::returnPressed, this, &TfrmMain::txtUnicodeSearchEnter);

    grdUnicode = new UnicodeGrid(kGridColumns, scaled(kCellSize), scaled(kCellSize), scaled(kHeadingHeight), page);
    grdUnicode->setObjectName("grdUnicode");
    grdUnicode->setAccessibleName(tr("Characters"));
    const int gridWidth = kGridColumns * scaled(kCellSize) + 2 * grdUnicode->frameWidth() +
                          grdUnicode->verticalScrollBar()->sizeHint().width();
    grdUnicode->setGeometry(scaled(8), scaled(78), gridWidth, scaled(402));
    connect(grdUnicode, &UnicodeGrid::currentChanged, this, &TfrmMain::grdUnicodeClick);
    connect(grdUnicode, &UnicodeGrid::copyRequested, this, &TfrmMain::CopyUnicodeCharacter);

    const int right = grdUnicode->geometry().right() + scaled(12);
    const int rightWidth = scaled(763) - right;
    pnlUnicodeChar = plainLabel("pnlUnicodeChar", page);
    pnlUnicodeChar->setAccessibleName(tr("Current character"));
    pnlUnicodeChar->setWordWrap(false);
    pnlUnicodeChar->setAlignment(Qt::AlignCenter);
    pnlUnicodeChar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlUnicodeChar->setLineWidth(2);
    pnlUnicodeChar->setBackgroundRole(QPalette::Base);
    pnlUnicodeChar->setForegroundRole(QPalette::Text);
    pnlUnicodeChar->setAutoFillBackground(true);
    pnlUnicodeChar->setGeometry(right, scaled(78), rightWidth, scaled(150));
    struct Line {
        QLabel** label;
        const char* name;
        int top;
        int height;
    };
    const Line lines[] = {
        {&lblUnicodeCode, "lblUnicodeCode", 236, 24},   {&lblUnicodeDecimal, "lblUnicodeDecimal", 262, 20},
        {&lblUnicodeName, "lblUnicodeName", 284, 36},   {&lblUnicodeBlockName, "lblUnicodeBlockName", 322, 36},
        {&lblUnicodeCount, "lblUnicodeCount", 360, 20}, {&lblUnicodeFound, "lblUnicodeFound", 382, 50},
        {&lblUnicodeHint, "lblUnicodeHint", 434, 46},
    };
    for (const Line& line : lines) {
        *line.label = plainLabel(line.name, page);
        (*line.label)->setGeometry(right, scaled(line.top), rightWidth, scaled(line.height));
    }
    setBoldPixelFont(lblUnicodeCode, scaled(18));
    setFontBold(lblUnicodeName, true);
    lblUnicodeHint->setText(tr("Ctrl+C or a double click copies the character."));
}

void TfrmMain::ShowUnicodePage()
{
    lblUnicodeHeading->setText(session.selection.CurrentFontName);
    const bool bold = session.style.bold;
    const bool italic = session.style.italic;
    UnicodeCoverage coverage(platform.fonts->characterCoverage(session.selection.CurrentFontName, bold, italic),
                             isSymbolFace(*platform.fonts, session.selection.CurrentFontName));
    const int count = coverage.size();
    const int blocks = int(coverage.blocks().size());
    {
        const QSignalBlocker quiet(cboUnicodeBlock);
        cboUnicodeBlock->clear();
        for (const UnicodeBlockRun& run : coverage.blocks())
            cboUnicodeBlock->addItem(run.name);
    }
    {
        const QSignalBlocker quiet(grdUnicode);
        grdUnicode->setCoverage(std::move(coverage),
                                faceFont(session.selection.CurrentFontName, kGridPointSize, bold, italic));
    }
    pnlUnicodeChar->setFont(faceFont(session.selection.CurrentFontName, kEnlargedPointSize, bold, italic));
    lblUnicodeCount->setText((blocks == 1 ? tr("Characters: %1 in %2 block") : tr("Characters: %1 in %2 blocks"))
                                 .arg(QLocale().toString(count), QString::number(blocks)));
    lblUnicodeFound->clear();
    // Every visit starts at "A", as the Font Map does, when the face has it.
    const int letterA = findUnicodeCharacter(grdUnicode->coverage(), "A", -1).index;
    {
        const QSignalBlocker quiet(grdUnicode);
        grdUnicode->setCurrentIndex(qMax(0, letterA));
    }
    grdUnicodeClick();
}

void TfrmMain::grdUnicodeClick()
{
    const int index = grdUnicode->currentIndex();
    if (index < 0) {
        for (QLabel* label : {pnlUnicodeChar, lblUnicodeCode, lblUnicodeDecimal, lblUnicodeName, lblUnicodeBlockName})
            label->clear();
        lblUnicodeName->setText(tr("This font maps no characters."));
        return;
    }
    const char32_t code = grdUnicode->currentCode();
    pnlUnicodeChar->setText(QString::fromUcs4(&code, 1));
    lblUnicodeCode->setText(unicodeCodeText(code));
    lblUnicodeDecimal->setText(tr("Decimal: %1").arg(uint(code)));
    lblUnicodeName->setText(UnicodeData::characterName(code));
    const int run = grdUnicode->coverage().runOf(index);
    lblUnicodeBlockName->setText(tr("Block: %1").arg(grdUnicode->coverage().blocks()[run].name));
    const QSignalBlocker quiet(cboUnicodeBlock);
    cboUnicodeBlock->setCurrentIndex(run);
}

void TfrmMain::cboUnicodeBlockChange()
{
    grdUnicode->showRun(cboUnicodeBlock->currentIndex());
}

void TfrmMain::txtUnicodeSearchEnter()
{
    const UnicodeFind found =
        findUnicodeCharacter(grdUnicode->coverage(), txtUnicodeSearch->text(), grdUnicode->currentIndex());
    lblUnicodeFound->setText(found.problem);
    if (found.index >= 0)
        grdUnicode->setCurrentIndex(found.index);
}

void TfrmMain::CopyUnicodeCharacter()
{
    if (grdUnicode->currentIndex() < 0)
        return;
    const char32_t code = grdUnicode->currentCode();
    QGuiApplication::clipboard()->setText(QString::fromUcs4(&code, 1));
    lblUnicodeFound->setText(tr("Copied %1 to the clipboard.").arg(unicodeCodeText(code)));
}
