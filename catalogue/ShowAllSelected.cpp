// The Show All Selected page: every selected font's name and sample, painted and prefetched row by row.
#include "app/Mainform.h"
#include "catalogue/FontListLayout.h"
#include "catalogue/FontPrefetch.h"
#include "catalogue/PaintBox.h"
#include "catalogue/ScreenSurface.h"
#include "platform/DesignFonts.h"
#include "widgets/FixedColours.h"
#include "widgets/WidgetBuilders.h"
#include "widgets/WidgetFont.h"
#include <QFrame>
#include <QItemSelectionModel>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <cmath>

namespace {
constexpr int kHeadingPoints = 9;
constexpr int kLeftMargin = 5;

FontStyle styleOf(const QFont& font)
{
    return FontStyle{font.bold(), font.italic()};
}
}

void TfrmMain::CreateShowAllPage()
{
    QWidget* page = tabShowAll;
    Label4 = new QLabel(tr("Selected Fonts"), page);
    Label4->setObjectName("Label4");
    setBoldPixelFont(Label4, scaled(20));
    Label4->move(scaled(8), scaled(10));
    spnSelected = pointSizeBox(designLayout, page, "spnSelected", 12, Label3, "Label3", 600, Grow::None);
    connect(spnSelected, &SpinEdit::changed, this, &TfrmMain::spnSelectedChange);

    Panel5 = whitePanel("Panel5", page);
    place(Panel5, 0, 44, 771, 444);
    ScrollBox1 = new QScrollArea(Panel5);
    ScrollBox1->setObjectName("ScrollBox1");
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Like the classic scroll box it takes no focus: the page keys scroll it through the window.
    ScrollBox1->setFocusPolicy(Qt::NoFocus);
    ScrollBox1->setGeometry(scaled(4), scaled(4), scaled(763), scaled(436));
    fillFixedWindowColours(ScrollBox1->viewport(), Qt::white);
    // The paint box is not the scroll area's widget: its range is ours to set, never
    // derived from the paint box's size.
    pbxSelected = new PaintBox(
        [this](QPainter& painter, const QRect& exposed) {
            ScreenSurface surface(painter, screenPixelsPerInch(), *platform.fonts);
            pbxSelectedPaint(surface, exposed);
        },
        ScrollBox1->viewport());
    pbxSelected->setObjectName("pbxSelected");
    pbxSelected->setAccessibleName(tr("Selected Fonts"));

    static_cast<PaintBox*>(pbxSelected)->setTextSource([this] { return selectedFontsText(); });
    pbxSelected->setGeometry(0, 0, scaled(741), scaled(6000));
    connect(ScrollBox1->verticalScrollBar(), &QScrollBar::valueChanged, pbxSelected,
            [this](int position) { pbxSelected->move(0, -position); });
    setScrollBox1Range(scaled(6000));
    selectedFontsPrefetch = new FontPrefetch(this);
    forgetSelectedScreenFonts();
}

void TfrmMain::setScrollBox1Range(int range)
{
    ScrollBox1Range = range;
    // The scroll area has no frame and no horizontal bar: its height is its client height.
    const int client = ScrollBox1->height();
    QScrollBar* bar = ScrollBox1->verticalScrollBar();
    bar->setPageStep(client);
    bar->setRange(0, qMax(0, range - client));
}

int TfrmMain::screenPixelsPerInch() const
{
    return int(std::lround(platform.screen->pixelsPerInch()));
}

QStringList TfrmMain::selectedScreenFonts() const
{
    if (selectedScreenFontsMemo && selectedScreenFontsMemo->fontCount == session.selection.FontCount &&
        selectedScreenFontsMemo->screenFontCount == session.selection.ScreenFonts.count())
        return selectedScreenFontsMemo->names;
    QStringList names;
    const int count = qMin(session.selection.FontCount, lstFonts->count());
    for (int i = 0; i < count; ++i) {
        const QListWidgetItem* entry = lstFonts->item(i);
        if (entry->isSelected() && session.selection.ScreenFonts.contains(entry->text()))
            names << entry->text();
    }
    selectedScreenFontsMemo =
        SelectedScreenFontsMemo{session.selection.FontCount, session.selection.ScreenFonts.count(), names};
    return names;
}

void TfrmMain::forgetSelectedScreenFonts()
{
    const auto forget = [this] { selectedScreenFontsMemo.reset(); };
    QAbstractItemModel* model = lstFonts->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, forget);
    connect(model, &QAbstractItemModel::rowsRemoved, this, forget);
    connect(model, &QAbstractItemModel::rowsMoved, this, forget);
    connect(model, &QAbstractItemModel::dataChanged, this, forget);
    connect(model, &QAbstractItemModel::modelReset, this, forget);
    connect(model, &QAbstractItemModel::layoutChanged, this, forget);
    connect(lstFonts->selectionModel(), &QItemSelectionModel::selectionChanged, this, forget);
}

int TfrmMain::DrawSelectedFonts(int size, SampleSurface& surface, const QRect& exposed)
{
    const QStringList fonts = selectedScreenFonts();
    const FontListLayout layout(screenPixelsPerInch(), size);
    const FontStyle sampleStyle = styleOf(memDispFont->font());
    const QString sampleText = session.texts.sample;
    // Only the rows that can reach the exposed part are drawn: the rest would be
    // clipped away, and each font drawn costs milliseconds.
    const auto [first, last] = layout.rowsMeeting(exposed.top(), exposed.bottom() + 1, int(fonts.size()));
    // A heading font the screen lacks ("Arial" by default) shows in the design face, as
    // fontconfig would stand it in, without Qt searching every installed font for it.
    const QString headingFace = session.selection.ScreenFonts.contains(session.texts.HeadingFontName)
                                    ? session.texts.HeadingFontName
                                    : designFace(kDesignSansSerif);
    for (int row = first; row < last; ++row) {
        surface.setFont(headingFace, kHeadingPoints, FontStyle{true, false});
        surface.textOut(kLeftMargin, layout.nameTop(row), fonts[row]);
        surface.setFont(fonts[row], size, sampleStyle);
        surface.textOut(kLeftMargin, layout.sampleTop(row), sampleText);
    }
    return layout.height(int(fonts.size()));
}

int TfrmMain::selectedFontsHeight(int size) const
{
    return FontListLayout(screenPixelsPerInch(), size).height(int(selectedScreenFonts().size()));
}

void TfrmMain::pbxSelectedPaint(SampleSurface& surface, const QRect& exposed)
{
    if (!spnSelected->valueInRange())
        return;
    const int v = spnSelected->value();
    const int h = DrawSelectedFonts(v, surface, exposed);
    pbxSelected->resize(pbxSelected->width(), h);
    setScrollBox1Range(h + 1);
    prefetchNeighbourRows(v);
}

void TfrmMain::prefetchNeighbourRows(int size)
{
    const QStringList fonts = selectedScreenFonts();
    const FontListLayout layout(screenPixelsPerInch(), size);
    const int rows = int(fonts.size());
    const int top = -pbxSelected->y();
    const int bottom = top + ScrollBox1->height();
    const auto [visibleFirst, visibleLast] = layout.rowsMeeting(top, bottom, rows);
    const int pastBelow = layout.rowsMeeting(bottom, bottom + PageScrollStep, rows).second;
    const int firstAbove = layout.rowsMeeting(top - PageScrollStep, top, rows).first;
    const FontStyle style = styleOf(memDispFont->font());
    const int ppi = screenPixelsPerInch();
    const QString text = session.texts.sample;
    const auto load = [this, size, style, ppi, text](const QString& face) {
        return FontPrefetch::Load{face, [this, face, size, style, ppi, text] {
                                      loadScreenFace(*platform.fonts, face, size, style, ppi, text);
                                  }};
    };
    // Nearest first, the page below before the page above.
    QList<FontPrefetch::Load> neighbours;
    for (int row = visibleLast; row < pastBelow; ++row)
        neighbours << load(fonts[row]);
    for (int row = visibleFirst - 1; row >= firstAbove; --row)
        neighbours << load(fonts[row]);
    selectedFontsPrefetch->schedule(neighbours);
}

void TfrmMain::spnSelectedChange()
{
    pbxSelected->repaint();
    if (!spnSelected->valueInRange())
        return;
    const int v = spnSelected->value();
    // Measured, not drawn again: the refresh above has just drawn the same picture.
    const int h = selectedFontsHeight(v);
    pbxSelected->resize(pbxSelected->width(), h);
    setScrollBox1Range(h * 101 / 100);
}
