// The Show All Selected page: every selected font's name and sample, painted and prefetched row by row.
#include "catalogue/ShowAllSelectedPage.h"
#include "catalogue/FontPrefetch.h"
#include "catalogue/MissingCharactersLine.h"
#include "catalogue/ScreenSurface.h"
#include "platform/DesignFonts.h"
#include "platform/FontVariations.h"
#include "session/Session.h"
#include "widgets/DesignLayout.h"
#include "widgets/FixedColours.h"
#include "widgets/SpinEdit.h"
#include "widgets/WidgetBuilders.h"
#include "widgets/WidgetFont.h"
#include <QCheckBox>
#include <QFrame>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <cmath>
#include <utility>

namespace {
// Names and missing-character notes are both drawn at this fixed size; the size box changes only
// the samples.
constexpr int kHeadingPoints = 9;
// Counted in the paint box's own pixels. DrawSelectedFonts takes it off both sides of the width to
// find the room for a note.
constexpr int kLeftMargin = 5;
// The paint box's design width: the scroll box's, less room for its scroll bar.
constexpr int kPaintBoxWidth = 741;

// Names one group of learned line heights in tallSampleSteps. Size 12, bold and not italic gives
// "12 10", so a height learned in one style is never applied to another.
QString sizeKey(int size, const FontStyle& style)
{
    return QString("%1 %2%3").arg(size).arg(int(style.bold)).arg(int(style.italic));
}
}

// The order of the calls matters. buildScrollBox makes the paint box and scroll area that
// followScrollBoxSize measures, and forgetSelectedScreenFonts needs the session's font list to be
// set already, as it connects nothing without one. The direct call to followScrollBoxSize sets the
// first PageScrollStep; later ones come with roomChanged.
ShowAllSelectedPage::ShowAllSelectedPage(QWidget* tab, Session& session_, DesignLayout& layout_)
    : Page(tab), session(session_), layout(layout_)
{
    title = new QLabel(tr("Selected Fonts"), tab);
    title->setObjectName("Label4");
    setBoldPixelFont(title, layout.scaled(20));
    title->move(layout.scaled(8), layout.scaled(10));
    spnSelected = pointSizeBox(layout, tab, "spnSelected", 12, sizeCaption, "Label3", 600, Grow::Right);
    connect(spnSelected, &SpinEdit::changed, this, &ShowAllSelectedPage::spnSelectedChange);
    // Alt+M is the Main tab's.
    chkMissingCharacters = checkBox("chkMissingCharacters", tr("List missing &characters"), tab);
    layout.place(chkMissingCharacters, 380, 10, 210, 26, Grow::Right);
    connect(chkMissingCharacters, &QCheckBox::toggled, this, &ShowAllSelectedPage::chkMissingCharactersClick);
    buildScrollBox(tab);
    selectedFontsPrefetch = new FontPrefetch(this);
    forgetSelectedScreenFonts();
    repaintOnSharedChanges();
    followScrollBoxSize();
    connect(&layout, &DesignLayout::roomChanged, this, &ShowAllSelectedPage::followScrollBoxSize);
}

// Builds three nested widgets: a white panel, the scroll area within it and the paint box on the
// area's viewport. As the paint box is not handed to the scroll area as its widget, this class
// must move it, size it and set the bar's range by hand.
void ShowAllSelectedPage::buildScrollBox(QWidget* tab)
{
    listPanel = whitePanel("Panel5", tab);
    layout.place(listPanel, 0, 44, 771, 444, Grow::Both);
    listScrollBox = new QScrollArea(listPanel);
    listScrollBox->setObjectName("ScrollBox1");
    listScrollBox->setFrameShape(QFrame::NoFrame);
    listScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Like the classic scroll box it takes no focus: the page keys scroll it through the window.
    listScrollBox->setFocusPolicy(Qt::NoFocus);
    layout.place(listScrollBox, 4, 4, 763, 436, Grow::Both);
    fillFixedWindowColours(listScrollBox->viewport(), Qt::white);
    // The paint box is not the scroll area's widget: its range is ours to set, never
    // derived from the paint box's size.
    pbxSelected = new PaintBox(
        [this](QPainter& painter, const QRect& exposed) {
            ScreenSurface surface(painter, screenPixelsPerInch(), *session.platform.fonts);
            pbxSelectedPaint(surface, exposed);
        },
        listScrollBox->viewport());
    pbxSelected->setObjectName("pbxSelected");
    pbxSelected->setAccessibleName(tr("Selected Fonts"));
    // The keyboard reaches the list itself, so its keys scroll it rather than the size box.
    pbxSelected->setFocusPolicy(Qt::StrongFocus);
    pbxSelected->installEventFilter(this);

    pbxSelected->setTextSource([this] { return selectedFontsText(); });
    pbxSelected->setGeometry(0, 0, layout.scaled(kPaintBoxWidth), layout.scaled(6000));
    // One press of Up or Down in eventFilter moves the list by this step.
    listScrollBox->verticalScrollBar()->setSingleStep(layout.scaled(20));
    // Scrolling is just moving the paint box: at bar value 120 it sits at y = -120.
    // prefetchNeighbourRows reads the scroll position back from that y.
    connect(listScrollBox->verticalScrollBar(), &QScrollBar::valueChanged, pbxSelected,
            [this](int position) { pbxSelected->move(0, -position); });
    // A provisional height, used until the first paint with a valid size measures the real list.
    setListScrollRange(layout.scaled(6000));
}

// Fits the list to the room the window gives. Only the width changes here, since the height
// belongs to the rows. A page step is 95% of the visible height, cut to a whole number: 436 gives
// 414, so 22 pixels of the old view stay in sight after a page key.
void ShowAllSelectedPage::followScrollBoxSize()
{
    pbxSelected->resize(layout.scaled(kPaintBoxWidth) + layout.extraRoom().width(), pbxSelected->height());
    // The list is as long as before, but the bar's maximum depends on the visible height, so the
    // same range has to be applied again.
    setListScrollRange(listScrollRange);
    PageScrollStep = int(std::trunc(0.95 * listScrollBox->height()));
}

// Handles focus and keys for the paint box only. Returning true stops an event here; returning
// false lets the paint box have it as well.
bool ShowAllSelectedPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != pbxSelected)
        return Page::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        // The panel's margin round the list shows where the focus is.
        const bool focused = event->type() == QEvent::FocusIn;
        fillFixedWindowColours(listPanel, focused ? listPanel->palette().color(QPalette::Highlight) : Qt::white);
        // The focus event is only observed, so the paint box must still receive it.
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    QScrollBar* bar = listScrollBox->verticalScrollBar();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        bar->triggerAction(key == Qt::Key_Up ? QAbstractSlider::SliderSingleStepSub
                                             : QAbstractSlider::SliderSingleStepAdd);
        return true;
    }
    // These keys are stopped without moving the bar here; the movement for them is in
    // scrollByPageKey. Any other key goes on to the paint box.
    return key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_Home || key == Qt::Key_End;
}

void ShowAllSelectedPage::entered()
{
    listScrollBox->verticalScrollBar()->setValue(0);
}

// Moves the bar, and through its valueChanged signal the paint box. Both page moves stop at the
// ends: from 100 with a step of 414, Page Up lands on 0. Keys other than the four are ignored.
void ShowAllSelectedPage::scrollByPageKey(int key)
{
    QScrollBar* bar = listScrollBox->verticalScrollBar();
    switch (key) {
    case Qt::Key_PageUp:
        bar->setValue(qMax(0, bar->value() - PageScrollStep));
        break;
    case Qt::Key_PageDown:
        bar->setValue(qMin(bar->maximum(), bar->value() + PageScrollStep));
        break;
    case Qt::Key_Home:
        bar->setValue(0);
        break;
    case Qt::Key_End:
        bar->setValue(bar->maximum());
        break;
    default:
        break;
    }
}

// Takes the full height of the list and gives the bar what is left after one view. A range of 1000
// in a 436 pixel view gives a maximum of 564; a range of 300 gives 0, so nothing scrolls. If the
// bar stood beyond the new maximum, Qt pulls it back and the paint box moves with it.
void ShowAllSelectedPage::setListScrollRange(int range)
{
    // Kept so that followScrollBoxSize can apply it again when the view changes height.
    listScrollRange = range;
    // The scroll area has no frame and no horizontal bar: its height is its client height.
    const int client = listScrollBox->height();
    QScrollBar* bar = listScrollBox->verticalScrollBar();
    bar->setPageStep(client);
    bar->setRange(0, qMax(0, range - client));
}

int ShowAllSelectedPage::screenPixelsPerInch() const
{
    return int(std::lround(session.platform.screen->pixelsPerInch()));
}

// Lists the selected fonts that the screen also has, in list order. The answer is remembered
// because painting, measuring and prefetching each ask for it. A remembered list counts only while
// both font counts are unchanged, and the signals connected in forgetSelectedScreenFonts drop it
// when rows or the selection change.
QStringList ShowAllSelectedPage::selectedScreenFonts() const
{
    const FontSelection& selection = session.selection;
    if (selectedScreenFontsMemo && selectedScreenFontsMemo->fontCount == selection.FontCount &&
        selectedScreenFontsMemo->screenFontCount == selection.ScreenFonts.count())
        return selectedScreenFontsMemo->names;
    QStringList names;
    const QListWidget* list = selection.fontList;
    // FontCount and the widget's row count can differ, so the smaller one keeps item(i) within the
    // list. Without a list the result is empty.
    const int count = list ? qMin(selection.FontCount, list->count()) : 0;
    for (int i = 0; i < count; ++i) {
        const QListWidgetItem* entry = list->item(i);
        if (entry->isSelected() && selection.ScreenFonts.contains(entry->text()))
            names << entry->text();
    }
    // The remembered list and the returned one share their data, as Qt containers do when copied.
    // rowLayout relies on this to recognise an unchanged list by its address.
    selectedScreenFontsMemo = SelectedScreenFontsMemo{selection.FontCount, selection.ScreenFonts.count(), names};
    return names;
}

void ShowAllSelectedPage::forgetSelectedScreenFonts()
{
    const QListWidget* list = session.selection.fontList;
    if (!list)
        return;
    // Both memos go together, since a row layout is only right for the fonts it was built from.
    const auto forget = [this] {
        selectedScreenFontsMemo.reset();
        rowLayoutMemo.reset();
    };
    QAbstractItemModel* model = list->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, forget);
    connect(model, &QAbstractItemModel::rowsRemoved, this, forget);
    connect(model, &QAbstractItemModel::rowsMoved, this, forget);
    connect(model, &QAbstractItemModel::dataChanged, this, forget);
    connect(model, &QAbstractItemModel::modelReset, this, forget);
    connect(model, &QAbstractItemModel::layoutChanged, this, forget);
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, forget);
}

// Ties the page to the session's shared state. Each signal drops the remembered results that its
// change makes stale, asks for a repaint, or does both.
void ShowAllSelectedPage::repaintOnSharedChanges()
{
    // update() only schedules a paint, so several signals in a row lead to one paint, after their
    // handlers have cleared what is stale.
    const auto repaint = [this] { pbxSelected->update(); };
    // What a font lacks decides whether its row has a note line.
    const auto forgetSamples = [this] {
        // writableSamples is keyed by family alone, so a change of text or style must empty it.
        // The row layout follows because its note rows were chosen from these samples.
        writableSamples.clear();
        rowLayoutMemo.reset();
    };
    connect(&session.selection, &FontSelection::fontsChanged, this, [this] { headingCoverage.reset(); });
    for (auto changed : {&FontSelection::fontsChanged, &FontSelection::selectionChanged})
        connect(&session.selection, changed, this, forgetSamples);
    connect(&session.texts, &SampleTexts::changed, this, forgetSamples);
    connect(&session.style, &SampleStyle::changed, this, forgetSamples);
    connect(&session.index, &FontIndex::ready, this, forgetSamples);
    connect(&session.selection, &FontSelection::selectionChanged, this, repaint);
    connect(&session.texts, &SampleTexts::changed, this, repaint);
    connect(&session.texts, &SampleTexts::headingFontChosen, this, repaint);
    connect(&session.style, &SampleStyle::changed, this, repaint);
    connect(&session.variation, &SampleVariation::changed, this, repaint);
}

// Draws the rows that meet the exposed part but returns the height of the whole list, which the
// caller uses for sizing. QRect's bottom is inclusive, hence the added 1: an exposed part of 100
// pixels from 0 has bottom 99 and is asked for as 0 to 100.
int ShowAllSelectedPage::DrawSelectedFonts(int size, SampleSurface& surface, const QRect& exposed)
{
    const QStringList fonts = selectedScreenFonts();
    // This copy fixes the positions for the whole paint. A tall face learned inside the loop
    // changes later layouts, not the rows being drawn now.
    const FontListLayout listLayout = rowLayout(size);
    const FontStyle sampleStyle{session.style.bold, session.style.italic};
    // Only the rows that can reach the exposed part are drawn: the rest would be
    // clipped away, and each font drawn costs milliseconds.
    const auto [first, last] = listLayout.rowsMeeting(exposed.top(), exposed.bottom() + 1, int(fonts.size()));
    // A heading font the screen lacks ("Arial" by default) shows in the design face, as
    // fontconfig would stand it in, without Qt searching every installed font for it.
    const QString headingFace = session.selection.ScreenFonts.contains(session.texts.HeadingFontName)
                                    ? session.texts.HeadingFontName
                                    : designFace(kDesignSansSerif);
    for (int row = first; row < last; ++row) {
        const WritableSample& sample = writableSampleOf(fonts[row]);
        surface.setFont(headingFace, kHeadingPoints, FontStyle{true, false});
        // A sample with a note shows it in brackets after the font's name. The joined text is what
        // headingFaceWrites checks, so characters in the note count too.
        const QString name = sample.note.isEmpty() ? fonts[row] : tr("%1 (%2)").arg(fonts[row], sample.note);
        if (headingFaceWrites(headingFace, name))
            surface.textOut(kLeftMargin, listLayout.nameTop(row), name);
        else
            surface.borrowingTextOut(kLeftMargin, listLayout.nameTop(row), name);
        surface.setFont(fonts[row], size, sampleStyle);
        if (VariedText* varied = chosenFaceOf(fonts[row]))
            surface.variedTextOut(kLeftMargin, listLayout.sampleTop(row), *varied, sample.text);
        else
            surface.textOut(kLeftMargin, listLayout.sampleTop(row), sample.text);
        // A face's real line height is known once it has been drawn. If it differs from the
        // ordinary one, the rows are laid out again after this paint.
        learnLineHeight(fonts[row], size, sampleStyle, surface.lineHeight());
        if (listLayout.hasNote(row)) {
            surface.setFont(headingFace, kHeadingPoints, FontStyle{});
            const int room = pbxSelected->width() - 2 * kLeftMargin;
            surface.textOut(kLeftMargin, listLayout.noteTop(row),
                            missingCharactersLine(sample.missing, [&surface, room](const QString& line) {
                                // Lets missingCharactersLine test a candidate line against the
                                // width. With a paint box 741 pixels wide, the room is 731.
                                // selectedFontsText passes a test that accepts every line, as text
                                // has no width to keep to.
                                return surface.textWidth(line) <= room;
                            }));
        }
    }
    return listLayout.height(int(fonts.size()));
}

// True when the heading face has every character of the text. Coverage is kept for one face and
// read again when the face differs or the fonts change. It is asked for in bold because names are
// drawn in bold.
bool ShowAllSelectedPage::headingFaceWrites(const QString& headingFace, const QString& text)
{
    if (!headingCoverage || headingCoverage->face != headingFace)
        headingCoverage =
            HeadingCoverage{headingFace, session.platform.fonts->characterCoverage(headingFace, true, false)};
    return missingCharacters(text, headingCoverage->codes).empty();
}

// Works out a family's sample on first use and keeps it, even from const callers. The result is a
// reference into that cache, so it must not be held past a signal that clears it.
const WritableSample& ShowAllSelectedPage::writableSampleOf(const QString& family) const
{
    auto it = writableSamples.find(family);
    if (it == writableSamples.end())
        it = writableSamples.insert(family,
                                    sampleFamilyCanWrite(session.texts.sample, family, session.style.bold,
                                                         session.style.italic, *session.platform.fonts, session.index));
    return *it;
}

// Gives the opened font file to draw this family's sample with, or null when the ordinary font
// should be used: the chosen variation is for another family, no file is chosen, or the file is
// not open. The page owns the face and sets it anew when the choice changes.
VariedText* ShowAllSelectedPage::chosenFaceOf(const QString& family)
{
    const VariationChoice& chosen = session.variation.chosen;
    if (!session.variation.appliesTo(family) || chosen.file.isEmpty())
        return nullptr;
    if (chosenFaceSetting != chosen) {
        // Reading a large file again for every step of an axis would slow the paint.
        const bool sameFace = chosenFaceSetting && chosenFace.isOpen() && chosenFaceSetting->file == chosen.file &&
                              faceInFile(chosenFaceSetting->faceIndex) == faceInFile(chosen.faceIndex);
        // Stored before opening, so a file that fails to open is not tried again at each paint,
        // only when the choice changes.
        chosenFaceSetting = chosen;
        // When the same face of the same file is already open, opening is skipped and only the
        // settings below are applied.
        if (sameFace || chosenFace.open(chosen.file, chosen.faceIndex)) {
            chosenFace.setCoordinates(chosen.coordinates);
            chosenFace.setFeatures(chosen.features);
            chosenFace.setLanguage(chosen.script, chosen.language);
        }
    }
    return chosenFace.isOpen() ? &chosenFace : nullptr;
}

int ShowAllSelectedPage::selectedFontsHeight(int size) const
{
    return rowLayout(size).height(int(selectedScreenFonts().size()));
}

// Builds the row positions for a size: ordinary rows first, then extra height for tall faces, then
// note lines. The result is kept until one of the compared values changes. What the fonts lack is
// not compared, which is why forgetSamples must reset the memo itself.
FontListLayout ShowAllSelectedPage::rowLayout(int size) const
{
    const QStringList fonts = selectedScreenFonts();
    const FontStyle style{session.style.bold, session.style.italic};
    const int ppi = screenPixelsPerInch();
    // The fonts are compared by address and length, not name by name. The memo holds its own copy
    // of the list, so that address cannot be reused for another list meanwhile.
    if (rowLayoutMemo && rowLayoutMemo->size == size && rowLayoutMemo->style == style &&
        rowLayoutMemo->pixelsPerInch == ppi && rowLayoutMemo->tallStepChanges == tallStepChanges &&
        rowLayoutMemo->listsMissing == listsMissing && rowLayoutMemo->fonts.constData() == fonts.constData() &&
        rowLayoutMemo->fonts.size() == fonts.size())
        return rowLayoutMemo->layout;
    FontListLayout rows(ppi, size);
    std::vector<FontListLayout::TallRow> tall;
    // Most lists hold no tall face: then no row needs looking at.
    const QHash<QString, int> steps = tallSampleSteps.value(sizeKey(size, style));
    if (!steps.isEmpty())
        for (int row = 0; row < int(fonts.size()); ++row) {
            const auto step = steps.constFind(fonts[row]);
            // Only the difference is stored. With an ordinary step of 20 and a learned step of 32,
            // the row gets 12 more.
            if (step != steps.cend())
                tall.push_back({row, *step - rows.sampleStep()});
        }
    rows.setTallRows(std::move(tall));
    // Only a ticked box asks every font what it lacks.
    std::vector<int> notes;
    if (listsMissing)
        for (int row = 0; row < int(fonts.size()); ++row)
            if (!writableSampleOf(fonts[row]).missing.empty())
                notes.push_back(row);
    rows.setNoteRows(std::move(notes));
    rowLayoutMemo = RowLayoutMemo{fonts, size, style, ppi, tallStepChanges, listsMissing, rows};
    return rows;
}

// Records a face whose sample needs a different step from the ordinary one. Both painting and
// prefetching call it. An ordinary or already recorded step changes nothing, so repainting the
// same rows does not lead to another layout.
void ShowAllSelectedPage::learnLineHeight(const QString& face, int size, const FontStyle& style, int lineHeight)
{
    const FontListLayout ordinary(screenPixelsPerInch(), size);
    const int step = ordinary.sampleStepFor(lineHeight);
    if (step == ordinary.sampleStep())
        return;
    QHash<QString, int>& steps = tallSampleSteps[sizeKey(size, style)];
    if (steps.value(face) == step)
        return;
    // The top row must be taken before the insert below, while rowLayout still gives the positions
    // now on screen. Only the first new step saves it; others found before followTallRows runs
    // share that place and that one call.
    if (!topBeforeTallRows) {
        topBeforeTallRows = topRow(size);
        // Queued, because this may run in the middle of a paint, and followTallRows resizes the
        // paint box and moves the bar.
        QMetaObject::invokeMethod(this, &ShowAllSelectedPage::followTallRows, Qt::QueuedConnection);
    }
    steps.insert(face, step);
    // rowLayout compares this counter, so raising it makes the remembered layout stale.
    ++tallStepChanges;
}

// Describes the scroll position as a row and a distance into it, which still holds when the rows
// change height. With the bar at 120 and row 2 starting at 100, the result is row 2, offset 20.
ShowAllSelectedPage::TopRow ShowAllSelectedPage::topRow(int size) const
{
    const FontListLayout rows = rowLayout(size);
    const int top = listScrollBox->verticalScrollBar()->value();
    const int row = rows.rowAt(top, int(selectedScreenFonts().size()));
    return TopRow{row, top - rows.nameTop(row)};
}

void ShowAllSelectedPage::followTallRows()
{
    // The saved place is emptied as it is taken, so the next tall face can save a new one and
    // queue another call.
    if (const std::optional<TopRow> top = std::exchange(topBeforeTallRows, std::nullopt))
        showFromTopRow(*top);
}

// Lays the list out again with the given row at the same place in the view. If row 2 moves from
// 100 to 112 and the offset is 20, the bar goes to 132.
void ShowAllSelectedPage::showFromTopRow(const TopRow& top)
{
    if (!spnSelected->valueInRange())
        return;
    const FontListLayout after = rowLayout(spnSelected->value());
    const int h = after.height(int(selectedScreenFonts().size()));
    pbxSelected->resize(pbxSelected->width(), h);
    // Must come before setValue, since the bar would cut a larger value down to its old maximum.
    setListScrollRange(h + 1);
    listScrollBox->verticalScrollBar()->setValue(after.nameTop(top.row) + top.offset);
    pbxSelected->update();
}

// The notes come and go below the samples; the row at the top of the view stays there.
void ShowAllSelectedPage::chkMissingCharactersClick()
{
    const bool inRange = spnSelected->valueInRange();
    // Taken before listsMissing changes, because rowLayout reads that flag and would otherwise
    // give the new positions.
    const TopRow top = inRange ? topRow(spnSelected->value()) : TopRow{};
    listsMissing = chkMissingCharacters->isChecked();
    if (inRange)
        showFromTopRow(top);
    else
        pbxSelected->update();
}

// Paints the list, then corrects the paint box's height and the scroll range from what was
// measured. With a size out of range it draws nothing and leaves both as they were.
void ShowAllSelectedPage::pbxSelectedPaint(SampleSurface& surface, const QRect& exposed)
{
    if (!spnSelected->valueInRange())
        return;
    const int v = spnSelected->value();
    const int h = DrawSelectedFonts(v, surface, exposed);
    pbxSelected->resize(pbxSelected->width(), h);
    setListScrollRange(h + 1);
    // Comes last because the new range can move the paint box, and the prefetch starts from where
    // the box is.
    prefetchNeighbourRows(v);
}

// Schedules the fonts one page step below and above the view, so that scrolling finds them loaded.
// With the view at 500 to 936 and a step of 414, it looks at 936 to 1350 and at 86 to 500.
void ShowAllSelectedPage::prefetchNeighbourRows(int size)
{
    const QStringList fonts = selectedScreenFonts();
    const FontListLayout listLayout = rowLayout(size);
    const int rows = int(fonts.size());
    const int top = -pbxSelected->y();
    const int bottom = top + listScrollBox->height();
    const auto [visibleFirst, visibleLast] = listLayout.rowsMeeting(top, bottom, rows);
    const int pastBelow = listLayout.rowsMeeting(bottom, bottom + PageScrollStep, rows).second;
    const int firstAbove = listLayout.rowsMeeting(top - PageScrollStep, top, rows).first;
    const FontStyle style{session.style.bold, session.style.italic};
    const int ppi = screenPixelsPerInch();
    const QString text = session.texts.sample;
    // The settings are captured by value, so a load that runs after this method returns still
    // measures with, and records under, the size and style it was made for.
    const auto load = [this, size, style, ppi, text](const QString& face) {
        return FontPrefetch::Load{face, [this, face, size, style, ppi, text] {
                                      // Loading also yields the line height, so a tall row can get
                                      // its room before it is first drawn.
                                      learnLineHeight(
                                          face, size, style,
                                          loadScreenFace(*session.platform.fonts, face, size, style, ppi, text));
                                  }};
    };
    // Nearest first, the page below before the page above.
    QList<FontPrefetch::Load> neighbours;
    // visibleLast is one past the last visible row. If rows 10 to 15 are visible, this starts at
    // 16 and the loop after it at 9, going upwards.
    for (int row = visibleLast; row < pastBelow; ++row)
        neighbours << load(fonts[row]);
    for (int row = visibleFirst - 1; row >= firstAbove; --row)
        neighbours << load(fonts[row]);
    selectedFontsPrefetch->schedule(neighbours);
}

void ShowAllSelectedPage::spnSelectedChange()
{
    // repaint() paints at once, unlike update(), so line heights learned while drawing at the new
    // size are already in the layout measured below. With a size out of range, it clears the old
    // picture.
    pbxSelected->repaint();
    if (!spnSelected->valueInRange())
        return;
    const int v = spnSelected->value();
    // Measured, not drawn again: the refresh above has just drawn the same picture.
    const int h = selectedFontsHeight(v);
    pbxSelected->resize(pbxSelected->width(), h);
    // Leaves one percent of room below the list: a height of 2000 gives a range of 2020. The next
    // paint sets the range to the height plus 1.
    setListScrollRange(h * 101 / 100);
}
