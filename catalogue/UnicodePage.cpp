// The Unicode page: every character of the current font by block, found by name or
// code, shown enlarged with its code, name and block, and copied to the clipboard.
#include "catalogue/UnicodePage.h"
#include "catalogue/UnicodeGrid.h"
#include "catalogue/UnicodeSearch.h"
#include "platform/SymbolFaces.h"
#include "platform/UnicodeData.h"
#include "session/Session.h"
#include "widgets/DesignLayout.h"
#include "widgets/FaceFont.h"
#include "widgets/WidgetBuilders.h"
#include "widgets/WidgetFont.h"
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {
// Builds the page in design units and keeps its controls in step with the grid's current
// character. On entry the session's font and style give a fresh coverage, which fills the block
// chooser and then moves into the grid. From there the chooser and the search act on the grid, and
// the grid's currentChanged leads to grdUnicodeClick, which fills in the details and sets the
// chooser to match. Signal blockers keep these updates from answering each other. The grid has to
// be created before the details, which are placed from its geometry.
constexpr int kDesignColumns = 16;
constexpr int kCellSize = 30;
constexpr int kHeadingHeight = 22;
constexpr int kGridPointSize = 14;
constexpr int kEnlargedPointSize = 48;

// Words that may wrap, from the top left of their room.
template <class Label = QLabel>
Label* plainLabel(const char* name, QWidget* parent)
{
    auto* text = new Label(parent);
    text->setObjectName(name);
    // A lone "<" or a font's name is shown literally instead of being tested for markup.
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return text;
}
}

UnicodePage::UnicodePage(QWidget* tab, Session& session_, DesignLayout& layout) : Page(tab), session(session_)
{
    createTopRow(layout);
    createGrid(layout);
    createDetails(layout);
}

void UnicodePage::createTopRow(DesignLayout& layout)
{
    QWidget* page = tab();
    lblUnicodeHeading = plainLabel("lblUnicodeHeading", page);
    lblUnicodeHeading->setText(tr("Font Name"));
    lblUnicodeHeading->setWordWrap(false);
    setBoldPixelFont(lblUnicodeHeading, layout.scaled(20));
    layout.place(lblUnicodeHeading, 8, 10, 755, 28, Grow::Wide);

    lblUnicodeBlock = label("lblUnicodeBlock", tr("Bloc&k:"), page);
    layout.place(lblUnicodeBlock, 8, 48, 48, 22);
    cboUnicodeBlock = new QComboBox(page);
    cboUnicodeBlock->setObjectName("cboUnicodeBlock");
    cboUnicodeBlock->setMaxVisibleItems(20);
    layout.place(cboUnicodeBlock, 58, 44, 300, 26);
    // The buddy gives the label's mnemonic a target: it moves the focus to the chooser.
    lblUnicodeBlock->setBuddy(cboUnicodeBlock);
    // This signal also fires when code changes the index, which is why entered() and
    // grdUnicodeClick() block it around their own changes.
    connect(cboUnicodeBlock, &QComboBox::currentIndexChanged, this, &UnicodePage::cboUnicodeBlockChange);

    lblUnicodeSearch = label("lblUnicodeSearch", tr("Fin&d:"), page);
    layout.place(lblUnicodeSearch, 372, 48, 40, 22);
    txtUnicodeSearch = new QLineEdit(page);
    txtUnicodeSearch->setObjectName("txtUnicodeSearch");
    txtUnicodeSearch->setAccessibleName(tr("Find"));
    txtUnicodeSearch->setPlaceholderText(tr("euro sign, U+20AC, 8364 or \u20AC"));
    // It ends where the details end, and follows them to the right edge.
    layout.place(txtUnicodeSearch, 414, 44, 349, 26, Grow::Wide);
    lblUnicodeSearch->setBuddy(txtUnicodeSearch);
    connect(txtUnicodeSearch, &QLineEdit::returnPressed, this, &UnicodePage::txtUnicodeSearchEnter);
}

void UnicodePage::createGrid(DesignLayout& layout)
{
    // The cell is scaled once and the grid's width is built from the result, so rounding cannot
    // leave the sixteenth column short. At scale 1 the cells take 16 * 30 = 480, before the frame
    // and scroll bar.
    const int cell = layout.scaled(kCellSize);
    grdUnicode = new UnicodeGrid(cell, cell, layout.scaled(kHeadingHeight), tab());
    grdUnicode->setObjectName("grdUnicode");
    grdUnicode->setAccessibleName(tr("Characters"));
    // Sixteen columns exactly at the design size; more as the window widens.
    const int gridWidth =
        kDesignColumns * cell + 2 * grdUnicode->frameWidth() + grdUnicode->verticalScrollBar()->sizeHint().width();
    grdUnicode->setGeometry(layout.scaled(8), layout.scaled(78), gridWidth, layout.scaled(402));
    layout.anchor(grdUnicode, Grow::Both);
    connect(grdUnicode, &UnicodeGrid::currentChanged, this, &UnicodePage::grdUnicodeClick);
    connect(grdUnicode, &UnicodeGrid::copyRequested, this, &UnicodePage::CopyUnicodeCharacter);
}

void UnicodePage::createDetails(DesignLayout& layout)
{
    QWidget* page = tab();
    const int right = grdUnicode->geometry().right() + layout.scaled(12);
    // The details fill what is left up to 763 in design units, the right edge of the heading (8 +
    // 755) and of the search box (414 + 349).
    const int rightWidth = layout.scaled(763) - right;
    pnlUnicodeChar = plainLabel("pnlUnicodeChar", page);
    pnlUnicodeChar->setAccessibleName(tr("Current character"));
    pnlUnicodeChar->setWordWrap(false);
    pnlUnicodeChar->setAlignment(Qt::AlignCenter);
    pnlUnicodeChar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlUnicodeChar->setLineWidth(2);
    // Gives the enlarged character the colours of a text field. The fill turned on below is needed
    // for the background to be painted at all.
    pnlUnicodeChar->setBackgroundRole(QPalette::Base);
    pnlUnicodeChar->setForegroundRole(QPalette::Text);
    pnlUnicodeChar->setAutoFillBackground(true);
    pnlUnicodeChar->setGeometry(right, layout.scaled(78), rightWidth, layout.scaled(150));
    layout.anchor(pnlUnicodeChar, Grow::Right);
    struct Line {
        QLabel** label;
        const char* name;
        int top;
        int height;
        // The character's details stay beside the top of the grid; the page's counts
        // and messages beside its foot.
        Growth growth;
    };
    // Each label is stored through the address of its member. lblUnicodeFound is built on its own
    // below, because a MessageLabel pointer cannot be reached through a QLabel**.
    const Line lines[] = {
        {&lblUnicodeCode, "lblUnicodeCode", 236, 24, Grow::Right},
        {&lblUnicodeDecimal, "lblUnicodeDecimal", 262, 20, Grow::Right},
        {&lblUnicodeName, "lblUnicodeName", 284, 36, Grow::Right},
        {&lblUnicodeBlockName, "lblUnicodeBlockName", 322, 36, Grow::Right},
        {&lblUnicodeCount, "lblUnicodeCount", 360, 20, Grow::RightDown},
        {&lblUnicodeHint, "lblUnicodeHint", 434, 46, Grow::RightDown},
    };
    for (const Line& line : lines) {
        *line.label = plainLabel(line.name, page);
        (*line.label)->setGeometry(right, layout.scaled(line.top), rightWidth, layout.scaled(line.height));
        layout.anchor(*line.label, line.growth);
    }
    // A find's or a copy's outcome, spoken where the focus is.
    lblUnicodeFound = plainLabel<MessageLabel>("lblUnicodeFound", page);
    lblUnicodeFound->setGeometry(right, layout.scaled(382), rightWidth, layout.scaled(50));
    layout.anchor(lblUnicodeFound, Grow::RightDown);
    setBoldPixelFont(lblUnicodeCode, layout.scaled(18));
    setFontBold(lblUnicodeName, true);
    lblUnicodeHint->setText(tr("Ctrl+C or a double click copies the character."));
}

void UnicodePage::entered()
{
    const QString& family = session.selection.CurrentFontName;
    lblUnicodeHeading->setText(family);
    const bool bold = session.style.bold;
    const bool italic = session.style.italic;
    FontServices& fonts = *session.platform.fonts;
    UnicodeCoverage coverage(fonts.characterCoverage(family, bold, italic), isSymbolFace(fonts, family));
    // Both counts are taken now because the coverage is moved into the grid further down and must
    // not be read after that.
    const int count = coverage.size();
    const int blocks = int(coverage.blocks().size());
    {
        // Clearing and filling change the chooser's index, which would call showRun on a grid that
        // still holds the previous font's coverage.
        const QSignalBlocker quiet(cboUnicodeBlock);
        cboUnicodeBlock->clear();
        for (const UnicodeBlockRun& run : coverage.blocks())
            cboUnicodeBlock->addItem(run.name);
    }
    {
        // Whatever the grid reports here and at setCurrentIndex below is held back. The call to
        // grdUnicodeClick() at the end refreshes the details once, with the coverage, the chooser
        // and the current character all in place.
        const QSignalBlocker quiet(grdUnicode);
        grdUnicode->setCoverage(std::move(coverage), faceFont(family, kGridPointSize, bold, italic));
    }
    pnlUnicodeChar->setFont(faceFont(family, kEnlargedPointSize, bold, italic));
    lblUnicodeCount->setText((blocks == 1 ? tr("Characters: %1 in %2 block") : tr("Characters: %1 in %2 blocks"))
                                 .arg(QLocale().toString(count), QString::number(blocks)));
    lblUnicodeFound->showMessage(QString());
    // Every visit starts at "A", as the Font Map does, when the face has it.
    const int letterA = findUnicodeCharacter(grdUnicode->coverage(), "A", -1).index;
    {
        const QSignalBlocker quiet(grdUnicode);
        // Without an "A" the -1 becomes 0, the first character of the coverage.
        grdUnicode->setCurrentIndex(qMax(0, letterA));
    }
    grdUnicodeClick();
}

void UnicodePage::leaving()
{
    lblUnicodeFound->showMessage(QString());
}

void UnicodePage::grdUnicodeClick()
{
    const int index = grdUnicode->currentIndex();
    // No current character: the details are emptied first, and then the name label carries the
    // message.
    if (index < 0) {
        for (QLabel* label : {pnlUnicodeChar, lblUnicodeCode, lblUnicodeDecimal, lblUnicodeName, lblUnicodeBlockName})
            label->clear();
        lblUnicodeName->setText(tr("This font maps no characters."));
        return;
    }
    const char32_t code = grdUnicode->currentCode();
    // A code above U+FFFF becomes a surrogate pair, so the string may hold two QChars for one
    // character.
    pnlUnicodeChar->setText(QString::fromUcs4(&code, 1));
    lblUnicodeCode->setText(unicodeCodeText(code));
    lblUnicodeDecimal->setText(tr("Decimal: %1").arg(uint(code)));
    lblUnicodeName->setText(UnicodeData::characterName(code));
    const int run = grdUnicode->coverage().runOf(index);
    lblUnicodeBlockName->setText(tr("Block: %1").arg(grdUnicode->coverage().blocks()[run].name));
    // The chooser follows the grid here. Unblocked, a new index would send the grid to showRun for
    // the block the character is already in.
    const QSignalBlocker quiet(cboUnicodeBlock);
    cboUnicodeBlock->setCurrentIndex(run);
}

void UnicodePage::cboUnicodeBlockChange()
{
    // The chooser's items were added in the order of blocks(), so its index is the run's index.
    grdUnicode->showRun(cboUnicodeBlock->currentIndex());
}

void UnicodePage::txtUnicodeSearchEnter()
{
    // The search starts from the current character, so pressing Enter again on part of a name
    // steps to the next match, while a code or a full name finds the same character each time.
    const UnicodeFind found =
        findUnicodeCharacter(grdUnicode->coverage(), txtUnicodeSearch->text(), grdUnicode->currentIndex());
    // The problem is empty after a success, which clears an earlier message. After a failure the
    // current character stays where it was.
    lblUnicodeFound->showMessage(found.problem);
    if (found.index >= 0)
        grdUnicode->setCurrentIndex(found.index);
}

void UnicodePage::CopyUnicodeCharacter()
{
    // With no current character the clipboard keeps what it held.
    if (grdUnicode->currentIndex() < 0)
        return;
    const char32_t code = grdUnicode->currentCode();
    QGuiApplication::clipboard()->setText(QString::fromUcs4(&code, 1));
    lblUnicodeFound->showMessage(tr("Copied %1 to the clipboard.").arg(unicodeCodeText(code)));
}
