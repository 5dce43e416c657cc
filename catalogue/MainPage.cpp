// The Main page: the font list, its sample, the styles and font type of the current font, and the print commands.
#include "catalogue/MainPage.h"
#include "catalogue/FilterPanel.h"
#include "catalogue/FindBar.h"
#include "catalogue/FontPrefetch.h"
#include "catalogue/PrintOptionsPanel.h"
#include "catalogue/SwitchedOffRules.h"
#include "fontfiles/VisibleText.h"
#include "platform/DesignFonts.h"
#include "platform/FontVariations.h"
#include "printing/ReportsJob.h"
#include "session/FontFilter.h"
#include "session/Session.h"
#include "session/WritableSample.h"
#include "widgets/DesignLayout.h"
#include "widgets/FaceFont.h"
#include "widgets/ListBox.h"
#include "widgets/MemoText.h"
#include "widgets/SpinEdit.h"
#include "widgets/WidgetBuilders.h"
#include "widgets/WidgetFont.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSignalBlocker>
#include <QTextEdit>
#include <algorithm>
#include <cmath>

namespace {
// The list takes a third of the width the window gains and all of its height; the
// sample beside it the rest of the width and a quarter of the height, for larger sizes.
constexpr double kListShare = 1.0 / 3;
constexpr double kSampleShare = 1 - kListShare;
constexpr double kSampleDown = 0.25;
constexpr Growth kListGrowth{0, kListShare, 0, 1};
constexpr Growth kBesideList{kListShare, 0, 0, 0};
constexpr Growth kSamplePanelGrowth{kListShare, kSampleShare, 0, kSampleDown};
// A box inside its panel grows with it and keeps its place in it.
constexpr Growth kSampleBoxGrowth{0, kSampleShare, 0, kSampleDown};
constexpr Growth kUnderSample{kListShare, kSampleShare, kSampleDown, 0};
constexpr Growth kRightOfSample{1, 0, kSampleDown, 0};
constexpr Growth kBesideListUnderSample{kListShare, 0, kSampleDown, 0};
// Set on an entry whose family has no face switched on.
constexpr int kWhollySwitchedOffRole = Qt::UserRole;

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
    for (char c : style) {
        const auto code = static_cast<unsigned char>(c);
        if (code != 32 && (code < 65 || code > 122))
            return false;
    }
    return true;
}
}

MainPage::MainPage(QWidget* tab, Session& session_, DesignLayout& layout_, PrintJobHost& printHost_)
    : Page(tab), session(session_), layout(layout_), printHost(printHost_)
{
    lblFonts = boldLabel("lblFonts", tr("Fonts"), tab);
    lblFonts->move(layout.scaled(8), layout.scaled(10));
    lblSelected = boldLabel("lblSelected", tr("Selected"), tab);
    lblSelected->move(layout.scaled(172), layout.scaled(10));
    lblSample = boldLabel("lblSample", tr("Sample"), tab);
    lblSample->move(layout.scaled(288), layout.scaled(10));
    for (QLabel* label : {lblFonts, lblSelected, lblSample})
        label->setMinimumWidth(layout.scaled(150));
    layout.anchor(lblSample, kBesideList);

    createFontList();
    createSample();
    createSampleStyleBox();
    createCommandBox();
    printOptions = new PrintOptionsPanel(tab, session, layout);
    layout.anchor(printOptions->optionsFrame, kBesideListUnderSample);
}

void MainPage::createFontList()
{
    fontListPanel = loweredPanel("Panel1", tab());
    layout.place(fontListPanel, 4, 31, 261, 456, kListGrowth);
    lstFonts = new ListBox(fontListPanel);
    lstFonts->setObjectName("lstFonts");
    lstFonts->setAccessibleName(tr("Fonts"));
    lstFonts->setFrameShape(QFrame::NoFrame);
    lstFonts->setFont(designFont(kDesignSansSerif, layout.scaled(13), true));
    lstFonts->setGeometry(fontListPanel->contentsRect());
    layout.anchor(lstFonts, kListGrowth);
    session.selection.fontList = lstFonts;
    lstFonts->setContextMenuPolicy(Qt::CustomContextMenu);
    // Only the user's picks load the neighbours: at the start they would hold up the
    // first picture's last touches.
    connect(lstFonts, &ListBox::clickedByUser, this, [this] {
        lstFontsClick();
        prefetchNeighbourSamples(lstFonts->focusedIndex());
    });
    connect(&session.selection, &FontSelection::installEnded, this, &MainPage::markFirstFontAfterInstall);
    connect(&session.selection, &FontSelection::fontsChanged, this, &MainPage::reloadFontList);
    findBar = new FindBar(lstFonts, tab());
    neighbourPrefetch = new FontPrefetch(this);
    filterPanel = new FilterPanel(session, tab());
    connect(filterPanel, &FilterPanel::filterChanged, this, &MainPage::applyFilter);
    connect(filterPanel, &FilterPanel::selectMatchingClicked, this, &MainPage::cmdSelectAllClick);
    connect(filterPanel, &FilterPanel::holdChosenClicked, this, [this] {
        QStringList chosen;
        for (const QListWidgetItem* item : lstFonts->selectedItems())
            chosen << item->text();
        filterPanel->holdFamilies(chosen);
    });
    placeListArea();
    connect(&layout, &DesignLayout::roomChanged, this, &MainPage::placeListArea);
}

void MainPage::placeListArea()
{
    // The panel takes its width out of the list's share of the room the window gained,
    // and shows only once the list keeps at least its design width beside it.
    const int panelWidth = layout.scaled(210);
    const int gap = layout.scaled(6);
    const int listGain = int(std::lround(kListShare * layout.extraRoom().width()));
    const bool room = listGain >= panelWidth + gap;
    filterPanel->setVisible(room);
    if (room) {
        QRect list = fontListPanel->geometry();
        list.setWidth(layout.scaled(261) + listGain - panelWidth - gap);
        fontListPanel->setGeometry(list);
        lstFonts->setGeometry(fontListPanel->contentsRect());
        filterPanel->setGeometry(list.right() + 1 + gap, list.top(), panelWidth, list.height());
    }
    findBar->placeOver(fontListPanel->geometry());
}

void MainPage::startFaceIndex()
{
    FaceIndexSource* source = session.platform.faceIndex;
    if (!source || faceIndexStarted)
        return;
    faceIndexStarted = true;
    session.index.build(*source);
    connect(&session.selection, &FontSelection::fontsChanged, this, [this, source] { session.index.build(*source); });
}

void MainPage::applyFilter()
{
    const QString current = session.selection.CurrentFontName;
    LoadFontList();
    // The refill keeps the current entry where it is still listed; only a name listed
    // in another letter case is looked for, as that is a walk over every entry.
    QListWidgetItem* again = lstFonts->currentItem();
    if (!again || again->text() != current) {
        const QList<QListWidgetItem*> found = lstFonts->findItems(current, Qt::MatchFixedString);
        again = found.isEmpty() ? nullptr : found.first();
    }
    if (again) {
        const QSignalBlocker quiet(lstFonts);
        lstFonts->setCurrentItem(again, QItemSelectionModel::ClearAndSelect);
    }
    // The same font still current, only the selection changed: its sample, its styles and
    // the pages that follow the current font stay as they are.
    if (again && !current.isEmpty() && again->text() == current)
        showSelectedCount();
    else
        lstFontsClick();
}

void MainPage::openFindBar()
{
    findBar->open();
}

void MainPage::createSample()
{
    samplePanel = loweredPanel("Panel2", tab());
    layout.place(samplePanel, 284, 31, 477, 100, kSamplePanelGrowth);
    memDispFont = new QTextEdit(samplePanel);
    memDispFont->setObjectName("memDispFont");
    memDispFont->setAccessibleName(tr("Sample"));
    memDispFont->setFrameShape(QFrame::NoFrame);
    memDispFont->setAcceptRichText(false);
    // Tab leaves the sample for the next control, as in every other box of the page.
    memDispFont->setTabChangesFocus(true);
    memDispFont->setGeometry(samplePanel->contentsRect());
    layout.anchor(memDispFont, kSampleBoxGrowth);
    memDispFont->setFont(faceFont(designFace(kDesignSystem), 12, false, false));
    lblSampleNote = label("lblSampleNote", "", samplePanel);
    lblSampleNote->setAutoFillBackground(true);
    lblSampleNote->setWordWrap(true);
    layout.place(lblSampleNote, 2, 78, 473, 20, Growth{0, kSampleShare, kSampleDown, 0});
    lblSampleNote->hide();
    cmdEnableFont = new QPushButton(tr("Enable..."), samplePanel);
    cmdEnableFont->setObjectName("cmdEnableFont");
    layout.place(cmdEnableFont, 372, 66, 100, 30, Growth{kSampleShare, 0, kSampleDown, 0});
    cmdEnableFont->hide();

    lblFontType = boldLabel("lblFontType", "", tab());
    layout.place(lblFontType, 285, 140, 324, 16, kUnderSample);
    lblStyles = boldLabel("lblStyles", "", tab());
    layout.place(lblStyles, 285, 159, 329, 34, kUnderSample);
    lblStyles->setWordWrap(true);
    lblStyles->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cboStyles = new QComboBox(tab());
    cboStyles->setObjectName("cboStyles");
    cboStyles->setAccessibleName(tr("Styles"));
    layout.place(cboStyles, 345, 156, 265, 24, kBesideListUnderSample);
    cboStyles->hide();
    connect(cboStyles, &QComboBox::activated, this, &MainPage::cboStylesChange);
}

void MainPage::createSampleStyleBox()
{
    sampleStyleBox = new QGroupBox(tab());
    sampleStyleBox->setObjectName("GroupBox4");
    layout.place(sampleStyleBox, 624, 136, 137, 73, kRightOfSample);
    sizeCaption = boldLabel("Label1", tr("Si&ze"), sampleStyleBox);
    sizeCaption->move(layout.scaled(11), layout.scaled(21));
    setTextColour(sizeCaption, QColor(0, 0, 0x80));
    spnPointSize = numberBox("spnPointSize", sizeCaption, 4, 20, 12, sampleStyleBox);
    layout.place(spnPointSize, 48, 15, 49, 26);
    connect(spnPointSize, &SpinEdit::changed, this, &MainPage::spnPointSizeChange);
    chkSampleBold = checkBox("chkSampleBold", tr("Bold"), sampleStyleBox);
    chkSampleBold->move(layout.scaled(12), layout.scaled(47));
    chkSampleItalic = checkBox("chkSampleItalic", tr("Italic"), sampleStyleBox);
    chkSampleItalic->move(layout.scaled(76), layout.scaled(47));
    for (QCheckBox* box : {chkSampleBold, chkSampleItalic})
        setTextColour(box, QColor(0x80, 0, 0x80));
    // The print options have a Bold, an Italic and a Size too: these say they are the sample's.
    sampleStyleBox->setAccessibleName(tr("Sample Style"));
    for (QWidget* twin : std::initializer_list<QWidget*>{spnPointSize, chkSampleBold, chkSampleItalic})
        twin->setAccessibleDescription(tr("Sample Style"));
    connect(chkSampleBold, &QCheckBox::clicked, this, &MainPage::chkSampleBoldClick);
    connect(chkSampleItalic, &QCheckBox::clicked, this, &MainPage::chkSampleItalicClick);
}

void MainPage::createCommandBox()
{
    commandBox = new QGroupBox(tab());
    commandBox->setObjectName("GroupBox5");
    layout.place(commandBox, 622, 308, 139, 177, Grow::RightDown);
    auto button = [this](const char* name, const QString& caption, int top) {
        auto* b = new QPushButton(caption, commandBox);
        b->setObjectName(name);
        setFontBold(b, true);
        layout.place(b, 12, top, 117, 33);
        return b;
    };
    cmdHeadingFont = button("cmdHeadingFont", tr("Hea&ding Font"), 16);
    cmdSelectAll = button("cmdSelectAll", tr("Select A&ll"), 56);
    cmdPrintSetup = button("cmdPrintSetup", tr("P&rint Setup"), 96);
    cmdPrint = button("cmdPrint", tr("&Print"), 136);
    connect(cmdSelectAll, &QPushButton::clicked, this, &MainPage::cmdSelectAllClick);
    connect(cmdPrint, &QPushButton::clicked, this, &MainPage::cmdPrintClick);
    connect(cmdPrintSetup, &QPushButton::clicked, this, &MainPage::cmdPrintSetupClick);
    connect(cmdHeadingFont, &QPushButton::clicked, this, &MainPage::cmdHeadingFontClick);
    connect(&session.printJob, &PrintJobState::runningChanged, this, [this](bool running) {
        cmdPrint->setEnabled(!running);
        cmdPrintSetup->setEnabled(!running);
    });
}

void MainPage::loadAtStart()
{
    LoadFontList();
    session.selection.ScreenFonts.addAll(session.platform.fonts->screenFontNames());
    memDispFont->setFont(faceFont(sampleFace(lstFonts->focusedIndex()), 12, false, false));
}

void MainPage::showFirstFont()
{
    lstFontsClick();
    lstFonts->setFocus();
}

void MainPage::entered()
{
    lstFonts->setFocus();
}

void MainPage::reloadAfterPreview()
{
    // Setting the index to itself makes the printer enumerate its fonts afresh.
    session.platform.printer->setPrinterIndex(session.platform.printer->printerIndex());
    LoadFontList();
    for (int i = 0; i < lstFonts->count(); ++i)
        if (!isWhollySwitchedOff(i))
            session.selection.ScreenFonts.add(lstFonts->item(i)->text());
    // The page describes the refilled list at once rather than the one it replaced.
    lstFontsClick();
}

// In the same run as the install or uninstall that changed the fonts: the printer's
// cached list is dropped, the fonts still listed keep their selection, and a new family
// is drawn as a screen font.
void MainPage::reloadFontList()
{
    QSet<QString> selected;
    for (const QListWidgetItem* item : lstFonts->selectedItems())
        selected.insert(item->text());
    const QString current = session.selection.CurrentFontName;
    session.platform.printer->setPrinterIndex(session.platform.printer->printerIndex());
    LoadFontList();
    session.selection.ScreenFonts.addAll(session.platform.fonts->screenFontNames());
    {
        const QSignalBlocker quiet(lstFonts);
        const QList<QListWidgetItem*> stillThere = lstFonts->findItems(current, Qt::MatchExactly);
        if (!stillThere.isEmpty())
            lstFonts->setCurrentItem(stillThere.first(), QItemSelectionModel::ClearAndSelect);
        for (int i = 0; i < lstFonts->count(); ++i)
            if (selected.contains(lstFonts->item(i)->text()))
                lstFonts->item(i)->setSelected(true);
    }
    lstFontsClick();
}

void MainPage::markFirstFontAfterInstall()
{
    if (lstFonts->count() > 0) {
        const QSignalBlocker quiet(lstFonts);
        lstFonts->item(0)->setSelected(true);
    }
    session.selection.FontCount = lstFonts->count();
    showFontCount();
    lblFonts->repaint();
}

void MainPage::showFontCount()
{
    if (session.selection.FontCount == totalFonts)
        lblFonts->setText(tr("Fonts: %1").arg(session.selection.FontCount));
    else
        lblFonts->setText(tr("Fonts: %1 of %2").arg(session.selection.FontCount).arg(totalFonts));
}

void MainPage::LoadFontList()
{
    const QSignalBlocker quiet(lstFonts);
    const QStringList fonts = session.platform.printer->fonts();
    totalFonts = int(fonts.size());
    const FontFilter filter = filterPanel->filter();
    // Only the State kind reads the switched-off families: without it the list is the
    // printer's, as it always was.
    QStringList candidates = fonts;
    QStringList switchedOff;
    if (!filter.switchedOff.isEmpty()) {
        FontSwitches& switches = *session.platform.switches;
        switchedOff = switchedOffFamilies(switches.switchedOff(), switches);
        candidates = familiesInState(fonts, switchedOff, filter.switchedOff);
        totalFonts = int(familiesInState(fonts, switchedOff, {false, true}).size());
    }
    // Until the index is built the other kinds have nothing to go on: they leave every font listed.
    // A visit to another page, or fonts that came or went, leave the user's pick and
    // place in the list as they were while its current font is still listed.
    const bool kept = lstFonts->refillKeepingChoice(
        session.index.isReady() ? filterFamilies(candidates, session.index, filter, filterPanel->classChoices())
                                : candidates);
    markSwitchedOff(fonts, switchedOff);
    session.selection.FontCount = lstFonts->count();
    if (!kept && session.selection.FontCount > 0) {
        lstFonts->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    }
    showFontCount();
    lblFonts->adjustSize();
}

void MainPage::markSwitchedOff(const QStringList& listed, const QStringList& switchedOff)
{
    whollySwitchedOffEntries = 0;
    if (switchedOff.isEmpty())
        return;
    const QSet<QString> listedKeys = caseFoldedNames(listed);
    const QSet<QString> offKeys = caseFoldedNames(switchedOff);
    QFont greyed = lstFonts->font();
    greyed.setItalic(true);
    for (int row = 0; row < lstFonts->count(); ++row) {
        QListWidgetItem* entry = lstFonts->item(row);
        const QString key = entry->text().toCaseFolded();
        if (!offKeys.contains(key))
            continue;
        if (listedKeys.contains(key)) {
            entry->setData(Qt::AccessibleDescriptionRole, tr("Some faces switched off"));
            entry->setToolTip(tr("Some faces of this family are switched off; Enable... switches them on again."));
            continue;
        }
        // The text stays the family's name: the reports, Show All Selected and the
        // commands take the entries by it.
        ++whollySwitchedOffEntries;
        entry->setSelected(false);
        entry->setFlags(entry->flags() & ~Qt::ItemIsSelectable);
        entry->setData(kWhollySwitchedOffRole, true);
        entry->setForeground(lstFonts->palette().brush(QPalette::Disabled, QPalette::Text));
        entry->setFont(greyed);
        entry->setData(Qt::AccessibleDescriptionRole, tr("Switched off"));
        entry->setToolTip(tr("Switched off: no program offers it until Enable... switches it on again."));
    }
}

bool MainPage::isWhollySwitchedOff(int listIndex) const
{
    return listIndex >= 0 && lstFonts->item(listIndex)->data(kWhollySwitchedOffRole).toBool();
}

void MainPage::lstFontsClick()
{
    FontSelection& selection = session.selection;
    const int focused = lstFonts->focusedIndex();
    // With nothing in the list there is no current font: nothing is shown.
    selection.CurrentFontName = focused >= 0 ? lstFonts->item(focused)->text() : QString();
    const bool switchedOff = isWhollySwitchedOff(focused);
    // Emptied before its face changes: the box would otherwise lay the last font's text
    // out again in the new face, only to lay out the new text at once.
    memDispFont->clear();
    if (focused < 0) {
        selection.NoScreenFont = true;
    } else if (switchedOff) {
        // No face of it is there to show: the sample says why, in the system face.
        selection.NoScreenFont = true;
        setFontFace(memDispFont, sampleFace(focused));
        setMemoText(memDispFont, tr("%1 is switched off: no program offers it until it is switched on again.\r\n"
                                    "Enable... switches it on.")
                                     .arg(visibleText(selection.CurrentFontName)));
    } else if (!selection.ScreenFonts.contains(selection.CurrentFontName)) {
        selection.NoScreenFont = true;
        setFontFace(memDispFont, sampleFace(focused));
        setMemoText(memDispFont, tr("This font does not have an equivalent screen font\r\nand cannot be displayed."));
    } else {
        selection.NoScreenFont = false;
        setFontFace(memDispFont, sampleFace(focused));
        const WritableSample sample =
            sampleFamilyCanWrite(session.texts.sample, selection.CurrentFontName, chkSampleBold->isChecked(),
                                 chkSampleItalic->isChecked(), *session.platform.fonts, session.index);
        setMemoText(memDispFont,
                    "ABCDEFGHIJKLMNOPQRSTUVWXYZ\r\nabcdefghijklmnopqrstuvwxyz1234567890\r\n" + sample.text);
        lblSampleNote->setText(sample.note);
    }
    lblSampleNote->setVisible(!selection.NoScreenFont && !lblSampleNote->text().isEmpty());
    cmdEnableFont->setVisible(switchedOff);
    filterPanel->showFamily(selection.CurrentFontName);
    lblSample->setText(tr("Sample: %1").arg(visibleText(selection.CurrentFontName)));
    lblSample->adjustSize();
    showSelectedCount();

    // A face to which no type rule applies shows no type rather than the last font's.
    selection.FontTypeName.clear();
    const QString stylesCaption = tr("Styles: ");
    lblStyles->setText(stylesCaption);
    if (focused >= 0 && !switchedOff)
        session.platform.fonts->enumFontFamilies(selection.CurrentFontName,
                                                 [this](const FaceMetrics& face) { return FontInfoEnumProc(face); });
    QString styles = lblStyles->text();
    if (styles.size() >= 2)
        styles.remove(styles.size() - 2, 1);
    // Nothing but the caption: no style was added.
    if (styles.size() < stylesCaption.size() + 2)
        styles.clear();
    lblStyles->setText(styles);
    showInstanceStyles(focused >= 0 && !selection.NoScreenFont);
    if (selection.NoScreenFont && focused >= 0 && !switchedOff)
        selection.FontTypeName = tr("Printer Resident");
    lblFontType->setText(tr("Font Type: %1").arg(selection.FontTypeName));
    emit selection.currentFontChanged();
}

// The fonts an arrow key shows next are loaded while the user looks at this one: the
// first use of a face costs the screen's font service a match against every installed
// face, which would otherwise fall in the key's own time.
void MainPage::prefetchNeighbourSamples(int focused)
{
    if (focused < 0)
        return;
    QList<FontPrefetch::Load> neighbours;
    const QFont shown = memDispFont->font();
    // Measured as well as loaded: the glyphs' advances are read from the file at their
    // first use, and the sample's layout would read them in the key's time.
    const QString text = memDispFont->toPlainText();
    for (const int row : {focused + 1, focused - 1, focused + 2}) {
        if (row < 0 || row >= lstFonts->count() || isWhollySwitchedOff(row))
            continue;
        const QString face = lstFonts->item(row)->text();
        if (!session.selection.ScreenFonts.contains(face))
            continue;
        neighbours << FontPrefetch::Load{face, [shown, face, text] {
                                             QFont font = shown;
                                             font.setFamilies({face});
                                             QFontMetricsF(font).horizontalAdvance(text);
                                         }};
    }
    neighbourPrefetch->schedule(neighbours);
}

void MainPage::showSelectedCount()
{
    session.selection.SelectedCount = lstFonts->selectedCount();
    lblSelected->setText(tr("Selected: %1").arg(session.selection.SelectedCount));
    lblSelected->adjustSize();
    emit session.selection.selectionChanged();
}

QString MainPage::sampleFace(int listIndex) const
{
    const QString name = listIndex >= 0 ? lstFonts->item(listIndex)->text() : QString();
    // A font without a screen font is named in the system face instead.
    return !name.isEmpty() && !isWhollySwitchedOff(listIndex) && session.selection.ScreenFonts.contains(name)
               ? name
               : designFace(kDesignSystem);
}

int MainPage::FontInfoEnumProc(const FaceMetrics& face)
{
    QByteArray style = face.styleName.left(kFaceNameSize);
    if (const qsizetype zero = style.indexOf('\0'); zero >= 0)
        style.truncate(zero);
    if (!isPlainStyleName(style))
        style.clear();
    if (!style.isEmpty())
        lblStyles->setText(lblStyles->text() + QString::fromLatin1(style) + ", ");
    if (face.hasTrueTypeOutlines())
        session.selection.FontTypeName = tr("TrueType");
    else if (face.hasOtherOutlines())
        session.selection.FontTypeName = tr("Adobe Type 1");
    else if (face.isRaster())
        session.selection.FontTypeName = tr("Raster");
    session.selection.currentFaceIsSymbol = face.hasSymbolCharset();
    return 1;
}

// A variable family's styles are its named instances: the chooser lists them after the
// caption, the one chosen before (here or on the Large Sample page) or the one of the
// sample's weight and slope current, and the sample shows it.
void MainPage::showInstanceStyles(bool listed)
{
    const QString family = session.selection.CurrentFontName;
    styleInstances = listed && mayHaveInstances(family)
                         ? familyInstances(session.platform.fonts->installedFaceDetails(family))
                         : QList<FamilyInstance>{};
    qsizetype current = -1;
    if (session.variation.appliesTo(family))
        for (qsizetype i = 0; i < styleInstances.size(); ++i)
            if (styleInstances[i].faceIndex == session.variation.chosen.faceIndex &&
                styleInstances[i].file == session.variation.chosen.file)
                current = i;
    if (current < 0)
        current = instanceForStyle(styleInstances, chkSampleBold->isChecked(), chkSampleItalic->isChecked());
    {
        const QSignalBlocker quiet(cboStyles);
        cboStyles->clear();
        for (const FamilyInstance& instance : std::as_const(styleInstances))
            cboStyles->addItem(visibleText(instance.name));
        cboStyles->setCurrentIndex(int(current));
    }
    cboStyles->setVisible(!styleInstances.isEmpty());
    if (!styleInstances.isEmpty())
        lblStyles->setText(tr("Styles: "));
    QFont sample = memDispFont->font();
    const QString style = current >= 0 ? styleInstances[current].name : QString();
    if (sample.styleName() != style) {
        sample.setStyleName(style);
        memDispFont->setFont(sample);
    }
}

// Once built, the index tells a family without variations at once, where the font
// service's listing of the family's faces is a pass over every installed face. A family
// the index does not know yet is looked for in the listing.
bool MainPage::mayHaveInstances(const QString& family) const
{
    if (!session.index.isReady())
        return true;
    const std::vector<const IndexedFace*> faces = session.index.facesOf(family);
    return faces.empty() || std::any_of(faces.cbegin(), faces.cend(), [](const IndexedFace* f) { return f->variable; });
}

void MainPage::cboStylesChange(int instance)
{
    if (instance < 0 || instance >= styleInstances.size())
        return;
    const FamilyInstance& chosen = styleInstances[instance];
    QFont sample = memDispFont->font();
    sample.setStyleName(chosen.name);
    memDispFont->setFont(sample);
    const FaceVariations variations = readFaceVariations(chosen.file, chosen.faceIndex);
    VariationChoice choice;
    choice.family = session.selection.CurrentFontName;
    choice.file = chosen.file;
    choice.faceIndex = chosen.faceIndex;
    choice.instanceName = chosen.name;
    for (const VariationAxis& axis : variations.axes)
        choice.axisTags << axis.tag;
    const int named = namedInstanceOf(chosen.faceIndex) - 1;
    if (named >= 0 && named < variations.instances.size())
        choice.coordinates = variations.instances[named].coordinates;
    session.variation.set(choice);
}

void MainPage::chkSampleBoldClick()
{
    setFontBold(memDispFont, chkSampleBold->isChecked());
    shareSampleStyle();
}

void MainPage::chkSampleItalicClick()
{
    setFontItalic(memDispFont, chkSampleItalic->isChecked());
    shareSampleStyle();
}

void MainPage::spnPointSizeChange()
{
    if (spnPointSize->valueInRange())
        setFontPointSize(memDispFont, spnPointSize->value());
    shareSampleStyle();
}

void MainPage::shareSampleStyle()
{
    session.style.set(spnPointSize->value(), chkSampleBold->isChecked(), chkSampleItalic->isChecked());
}

void MainPage::cmdSelectAllClick()
{
    lstFonts->setUpdatesEnabled(false);
    {
        const QSignalBlocker quiet(lstFonts);
        lstFonts->selectAll();
    }
    lstFonts->setUpdatesEnabled(true);
    // Entries switched off wholly take no part in the selection.
    session.selection.SelectedCount = session.selection.FontCount - whollySwitchedOffEntries;
    lblSelected->setText(tr("Selected: %1").arg(session.selection.SelectedCount));

    lblSelected->adjustSize();
    emit session.selection.selectionChanged();
}

void MainPage::cmdPrintClick()
{
    PrintReports(false);
}

void MainPage::PrintReports(bool preview)
{
    session.texts.SampleLines[2] = session.texts.sample;
    printReports(printOptions->reportsJob(), preview, printHost);
}

void MainPage::cmdPrintSetupClick()
{
    Platform& platform = session.platform;
    const int before = platform.printer->printerIndex();
    try {
        platform.printer->executeSetupDialog(tab()->window());
    } catch (const PlatformError& error) {
        platform.dialogs->messageDlg(error.text, MsgType::Error, MsgButtons::Ok);
        return;
    }
    if (platform.printer->printerIndex() == before)
        return;
    LoadFontList();
    lstFontsClick();
}

void MainPage::cmdHeadingFontClick()
{
    const int focused = lstFonts->focusedIndex();
    // A family switched off wholly has no face to print headings in.
    if (focused < 0 || isWhollySwitchedOff(focused))
        return;
    const QString candidate = lstFonts->item(focused)->text();
    const QString question =
        tr("The current heading font is %1.\rChange it to %2?").arg(session.texts.HeadingFontName, candidate);

    if (session.platform.dialogs->messageDlg(question, MsgType::Confirmation, MsgButtons::YesNo) != MsgResult::Yes)
        return;
    session.texts.chooseHeadingFont(candidate);
}
