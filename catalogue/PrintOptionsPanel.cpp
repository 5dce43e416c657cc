// The Main page's print options panel and the reports job it describes.
#include "catalogue/PrintOptionsPanel.h"
#include "session/Session.h"
#include "widgets/DesignLayout.h"
#include "widgets/SpinEdit.h"
#include "widgets/WidgetBuilders.h"
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>

namespace {
// Matched by index with chkParaSizes and with the sizes table in createParagraphSizes: a size
// added or moved in one must be added or moved in all three.
constexpr std::array<float, 13> kParaSizes = {7, 7.5, 8, 8.5, 9, 9.5, 10, 10.5, 11, 11.5, 12, 13, 14};

// Adds a position in design units to the three-argument checkBox, scaling both coordinates by the
// layout.
QCheckBox* checkBox(DesignLayout& layout, const char* name, const QString& caption, QWidget* parent, int left, int top)
{
    QCheckBox* box = checkBox(name, caption, parent);
    box->move(layout.scaled(left), layout.scaled(top));
    return box;
}
}

PrintOptionsPanel::PrintOptionsPanel(QWidget* page, Session& shared, DesignLayout& layout)
    : QObject(page), session(shared)
{
    // The frame is a child of the page, as this object is, so Qt deletes both with the page.
    optionsFrame = new QFrame(page);
    optionsFrame->setObjectName("Panel3");
    optionsFrame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    layout.place(optionsFrame, 288, 202, 237, 285, Grow::None);
    auto* title = new QLabel(tr("Print Options"), optionsFrame);
    title->setObjectName("lblPrintOptions");
    title->move(layout.scaled(8), layout.scaled(6));
    chkBold = checkBox(layout, "chkBold", tr("Bold"), optionsFrame, 12, 28);
    chkItalic = checkBox(layout, "chkItalic", tr("Italic"), optionsFrame, 110, 28);
    chkSample = checkBox(layout, "chkSample", tr("&Sample Text"), optionsFrame, 12, 54);
    auto* sizeLabel = new QLabel(tr("Size"), optionsFrame);
    sizeLabel->setObjectName("lblSampleSize");
    sizeLabel->move(layout.scaled(136), layout.scaled(56));
    spnSampleSize = numberBox("spnSampleSize", sizeLabel, 4, 60, 11, optionsFrame);
    layout.place(spnSampleSize, 172, 50, 49, 26);
    chkCharChart = checkBox(layout, "chkCharChart", tr("&Character Chart"), optionsFrame, 12, 80);
    chkFullPage = checkBox(layout, "chkFullPage", tr("F&ull Page Sample"), optionsFrame, 12, 104);
    chkPara = checkBox(layout, "chkPara", tr("&Text Paragraphs"), optionsFrame, 12, 128);
    // Has to follow the creation of optionsFrame, the parent of the size group.
    createParagraphSizes(layout);
    // The Main page has a Bold, an Italic and a size box of its own for the sample: a
    // screen reader tells these apart by the frame they stand in.
    optionsFrame->setAccessibleName(title->text());
    for (QWidget* twin : std::initializer_list<QWidget*>{chkBold, chkItalic, spnSampleSize})
        twin->setAccessibleDescription(title->text());
}

void PrintOptionsPanel::createParagraphSizes(DesignLayout& layout)
{
    grpParaSizes = new QGroupBox(tr(" Paragraph Point Sizes "), optionsFrame);
    grpParaSizes->setObjectName("grpParaSizes");
    // The caption's blanks are for the frame's look; a screen reader reads the words.
    grpParaSizes->setAccessibleName(grpParaSizes->title().trimmed());
    layout.place(grpParaSizes, 8, 152, 221, 125);
    // Holds the address of the named member, so that the loop below can create the box and store
    // it in its own field.
    struct SizeBox {
        QCheckBox** field;
        const char* name;
        const char* caption;
    };
    const SizeBox sizes[13] = {
        {&chkPara7, "chkPara7", "7"},        {&chkPara75, "chkPara75", "7.5"},    {&chkPara8, "chkPara8", "8"},
        {&chkPara85, "chkPara85", "8.5"},    {&chkPara9, "chkPara9", "9"},        {&chkPara95, "chkPara95", "9.5"},
        {&chkPara10, "chkPara10", "10"},     {&chkPara105, "chkPara105", "10.5"}, {&chkPara11, "chkPara11", "11"},
        {&chkPara115, "chkPara115", "11.5"}, {&chkPara12, "chkPara12", "12"},     {&chkPara13, "chkPara13", "13"},
        {&chkPara14, "chkPara14", "14"},
    };
    // Three columns: 7 to 9, 9.5 to 11, 11.5 to 14.
    const int columnStart[3] = {0, 5, 9};
    for (int i = 0; i < 13; ++i) {
        // The column is the last one whose start is not beyond i, and the row counts from that
        // start. For "10", i is 6: column 1, row 6 - 5 = 1, placed at 82, 42 in design units.
        const int column = i >= columnStart[2] ? 2 : i >= columnStart[1] ? 1 : 0;
        const int row = i - columnStart[column];
        *sizes[i].field =
            checkBox(layout, sizes[i].name, sizes[i].caption, grpParaSizes, 10 + 72 * column, 22 + 20 * row);
        // The array points at the same boxes as the named fields, which lets reportsJob read them
        // in a loop.
        chkParaSizes[i] = *sizes[i].field;
    }
    // The whole sizes from 9 to 14 start ticked; 7, 8 and the half sizes start clear.
    for (QCheckBox* box : {chkPara9, chkPara10, chkPara11, chkPara12, chkPara13, chkPara14})
        box->setChecked(true);
}

// Most of the job is a snapshot of the controls at this moment, but currentStyle and
// chosenInstance are callbacks that look again when called.
ReportsJob PrintOptionsPanel::reportsJob() const
{
    ReportsJob job;
    job.sampleText = chkSample->isChecked();
    job.characterChart = chkCharChart->isChecked();
    job.fullPageSample = chkFullPage->isChecked();
    job.textParagraphs = chkPara->isChecked();
    job.bold = chkBold->isChecked();
    job.italic = chkItalic->isChecked();
    // Reads the boxes at each call, so a tick changed after the job was made is seen here though
    // not in job.bold and job.italic. It captures this: the panel must outlive any use of the
    // callback.
    job.currentStyle = [this] { return FontStyle{chkBold->isChecked(), chkItalic->isChecked()}; };
    // Reads the session when called and answers an empty name for a family the chosen variation
    // does not apply to. It too depends on the panel still existing.
    job.chosenInstance = [this](const QString& family) {
        return session.variation.appliesTo(family) ? session.variation.chosen.instanceName : QString();
    };
    job.sampleSize = spnSampleSize->clampedValue();
    // Each size is paired with its box by index, so ParaSizes may not have more entries than the
    // 13 boxes.
    for (size_t i = 0; i < job.ParaSizes.size(); ++i)
        job.ParaSizes[i] = {chkParaSizes[i]->isChecked(), kParaSizes[i]};
    job.fonts = session.selection.fontList;
    job.FontCount = session.selection.FontCount;
    job.SelectedCount = session.selection.SelectedCount;
    job.texts = printTextsOf(session.texts);
    return job;
}
