// The two preview lists: their samples in each file's own font, moving entries between them, unloading fonts.
#include "fontfiles/VisibleText.h"
#include "preview/InstanceEntries.h"
#include "preview/PreviewEntries.h"
#include "preview/PreviewInstallPage.h"
#include "preview/PreviewItem.h"
#include "session/Session.h"
#include "widgets/FaceFont.h"
#include "widgets/FixedColours.h"
#include "widgets/ListBox.h"
#include "widgets/SpinEdit.h"
#include "widgets/WidgetBuilders.h"
#include "widgets/WidgetFont.h"
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>

namespace {
ListBox* previewList(const char* name, const QString& accessibleName, QWidget* page)
{
    auto* list = new ListBox(page);
    list->setObjectName(name);
    list->setAccessibleName(accessibleName);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    setFixedBaseColours(list, Qt::white);
    return list;
}

// A list without a current entry makes its first one current when it gets the focus;
// that is no choice of the user's, so it shows no sample.
void focusQuietly(ListBox* list)
{
    const QSignalBlocker quiet(list);
    list->setFocus();
}

QByteArray upperCaseAscii(QByteArray text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return text;
}
}

namespace {
// A caption sized to its text, ending just left of the box it names.
void fitLabelBefore(QLabel* label, QWidget* box)
{
    label->adjustSize();
    label->move(box->x() - label->width() - 4, box->y() + (box->height() - label->height()) / 2);
}
}

void PreviewInstallPage::CreatePreviewLists()
{
    QWidget* page = tab();
    lstPreview = previewList("lstPreview", tr("Available Fonts"), page);
    // Several fonts can be picked at once, with Shift or Ctrl, to add them together.
    lstPreview->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The two lists share the added width and take all the added height.
    layout.place(lstPreview, 256, 58, 225, 217, Growth{0, 0.5, 0, 1});
    connect(lstPreview, &ListBox::clickedByUser, this, &PreviewInstallPage::lstPreviewClick);
    lstSelected = previewList("lstSelected", tr("Selected Fonts"), page);
    layout.place(lstSelected, 536, 58, 225, 217, Growth{0.5, 0.5, 0, 1});
    connect(lstSelected, &ListBox::clickedByUser, this, &PreviewInstallPage::lstSelectedClick);
    auto smallButton = [this, page](const char* name, const QString& caption, int top) {
        auto* b = new QPushButton(caption, page);
        b->setObjectName(name);
        b->setEnabled(false);
        // Between the lists, halfway along their added height.
        layout.place(b, 490, top, 38, 33, Growth{0.5, 0, 0.5, 0});
        return b;
    };
    cmdAdd = smallButton("cmdAdd", ">", 82);
    cmdAddAll = smallButton("cmdAddAll", ">>", 122);
    cmdRemove = smallButton("cmdRemove", "<", 162);
    cmdRemoveAll = smallButton("cmdRemoveAll", "<<", 202);
    // The captions are arrows; a screen reader says what they do.
    cmdAdd->setAccessibleName(tr("Add"));
    cmdAddAll->setAccessibleName(tr("Add all"));
    cmdRemove->setAccessibleName(tr("Remove"));
    cmdRemoveAll->setAccessibleName(tr("Remove all"));
    // Tab goes from the available fonts through the buttons to the selected ones, in the
    // order the eye reads them.
    QWidget* const order[] = {lstPreview, cmdAdd, cmdAddAll, cmdRemove, cmdRemoveAll, lstSelected};
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    connect(cmdAdd, &QPushButton::clicked, this, &PreviewInstallPage::cmdAddClick);
    connect(cmdAddAll, &QPushButton::clicked, this, &PreviewInstallPage::cmdAddAllClick);
    connect(cmdRemove, &QPushButton::clicked, this, &PreviewInstallPage::cmdRemoveClick);
    connect(cmdRemoveAll, &QPushButton::clicked, this, &PreviewInstallPage::cmdRemoveAllClick);
    lblPreviewSample = new QLabel(tr("Sample"), page);
    // It names the previewed file's font, whatever its naming table holds.
    lblPreviewSample->setTextFormat(Qt::PlainText);
    lblPreviewSample->setObjectName("lblPreviewSample");
    layout.place(lblPreviewSample, 256, 284, 505, 16, Grow::WideDown);
    memDispPreview = new QTextEdit(page);
    memDispPreview->setObjectName("memDispPreview");
    memDispPreview->setAccessibleName(tr("Sample"));
    memDispPreview->setAcceptRichText(false);
    memDispPreview->setTabChangesFocus(true);
    memDispPreview->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setFixedBaseColours(memDispPreview, Qt::white);
    layout.place(memDispPreview, 256, 302, 505, 100, Grow::WideDown);

    sampleSizeCaption = new QLabel(tr("Sample Si&ze"), page);
    sampleSizeCaption->setObjectName("Label22");
    layout.place(sampleSizeCaption, 256, 424, 82, 16);
    spnPreviewSize = numberBox("spnPreviewSize", sampleSizeCaption, 4, 20, 12, page);
    layout.place(spnPreviewSize, 340, 420, 57, 25);
    fitLabelBefore(sampleSizeCaption, spnPreviewSize);
    printSizeCaption = new QLabel(tr("Prin&t Size"), page);
    printSizeCaption->setObjectName("Label26");
    layout.place(printSizeCaption, 408, 424, 66, 16);
    spnPreviewPrintSize = numberBox("spnPreviewPrintSize", printSizeCaption, 4, 20, 11, page);
    layout.place(spnPreviewPrintSize, 484, 420, 57, 25);
    fitLabelBefore(printSizeCaption, spnPreviewPrintSize);
    // Anchored once fitted, at their design places: the fit is part of the design.
    for (QWidget* control :
         std::initializer_list<QWidget*>{sampleSizeCaption, spnPreviewSize, printSizeCaption, spnPreviewPrintSize})
        layout.anchor(control, Grow::Down);
    connect(spnPreviewSize, &SpinEdit::changed, this, &PreviewInstallPage::spnPreviewSizeChange);
    connect(spnPreviewPrintSize, &SpinEdit::changed, this, &PreviewInstallPage::spnPreviewSizeChange);
}

void PreviewInstallPage::lstPreviewClick()
{
    if (lstPreview->currentItem())
        ShowPreviewSample(lstPreview);
}

void PreviewInstallPage::lstSelectedClick()
{
    if (lstSelected->currentItem())
        ShowPreviewSample(lstSelected);
}

void PreviewInstallPage::ShowPreviewSample(ListBox* List)
{
    platform.pump->beginBusyCursor();
    RemoveTempFont();
    const QListWidgetItem* entry = List->currentItem();
    const TFontData fontData = fontDataOf(entry);
    const QString fullName = entry->text().trimmed();
    const QString file = previewFilePath(fontData.FileName);
    platform.fonts->addFontResource(file);
    platform.fonts->broadcastFontChange();
    TempFontFile = file;
    const int size = memDispPreview->font().pointSize();
    QFont sample;
    // A named instance is its family's face of the instance's style; names too long for a
    // face name: the family is asked for its styles instead.
    if (const QString instanceStyle = instanceStyleOf(file, fontData.FaceIndex); !instanceStyle.isEmpty()) {
        sample = faceFont(fontData.FamilyName, size, false, false);
        sample.setStyleName(instanceStyle);
    } else if (const auto ownFace = platform.fonts->faceOfAddedFile(file, fontData.FaceIndex)) {
        // The entry's own face, whatever its names: a file's full names may differ from
        // one platform's record to another's.
        sample = faceFont(ownFace->family, size, false, false);
        sample.setStyleName(ownFace->style);
    } else if (fullName.size() >= kFaceNameSize) {
        platform.fonts->enumFontFamilies(fontData.FamilyName,
                                         [this](const FaceMetrics& face) { return StyleEnumProc(face); });
        sample = faceFont(fontData.FamilyName, size, EnumBold, EnumItalic);
    } else {
        sample = faceFont(fullName, size, false, false);
        // A face name may name a face by its full name, as the system's fonts allow.
        if (const auto face = platform.fonts->faceOfFullName(fullName)) {
            sample.setFamilies({face->family});
            sample.setStyleName(face->style);
        }
    }
    memDispPreview->setFont(sample);
    memDispPreview->repaint();
    lblPreviewSample->setText(tr("Sample: %1").arg(visibleText(fullName)));
    lblPreviewSample->repaint();
    platform.pump->endBusyCursor();
}

int PreviewInstallPage::StyleEnumProc(const FaceMetrics& face)
{
    const QByteArray style = upperCaseAscii(face.styleName.left(kFaceNameSize).split('\0').first());
    EnumBold = style.contains("BOLD");
    EnumItalic = style.contains("ITALIC");
    return 1;
}

void PreviewInstallPage::spnPreviewSizeChange()
{
    if (spnPreviewSize->valueInRange())
        setFontPointSize(memDispPreview, spnPreviewSize->value());
}

int PreviewInstallPage::FirstSelectedIndex(const ListBox* List) const
{
    for (int i = 0; i < List->count(); ++i)
        if (List->item(i)->isSelected())
            return i;
    return -1;
}

void PreviewInstallPage::MoveSelectedItems(ListBox* Source, ListBox* Destination)
{
    const QSignalBlocker quietSource(Source);
    const QSignalBlocker quietDestination(Destination);
    // Taking an entry out moves the current entry, and with it the selection, to a
    // neighbour; so the entries to move are known before any is taken.
    QList<QListWidgetItem*> selected;
    for (int i = Source->count() - 1; i >= 0; --i)
        if (Source->item(i)->isSelected())
            selected << Source->item(i);
    for (QListWidgetItem* entry : selected) {
        Source->takeItem(Source->row(entry));
        addSortedEntry(Destination, entry->text(), fontDataOf(entry));
        delete entry;
    }
}

void PreviewInstallPage::FocusListItem(ListBox* List, int Index)
{
    focusQuietly(List);
    const int last = List->count() - 1;
    if (Index == -1)
        Index = 0;
    if (Index > last)
        Index = last;
    {
        const QSignalBlocker quiet(List);
        List->setCurrentRow(Index);
    }
    UpdatePreviewButtons();
}

void PreviewInstallPage::UpdatePreviewButtons()
{
    const bool available = lstPreview->count() > 0;
    const bool selected = lstSelected->count() > 0;
    cmdAdd->setEnabled(available);
    cmdAddAll->setEnabled(available);
    for (QPushButton* b : {cmdRemove, cmdRemoveAll, cmdInstall, cmdPreviewPrint})
        b->setEnabled(selected);
    UpdatePreviewCounts();
}

void PreviewInstallPage::cmdAddClick()
{
    const int first = FirstSelectedIndex(lstPreview);
    MoveSelectedItems(lstPreview, lstSelected);
    FocusListItem(lstPreview, first);
    if (lstPreview->count() > 0)
        lstPreviewClick();
}

void PreviewInstallPage::cmdRemoveClick()
{
    const int first = FirstSelectedIndex(lstSelected);
    MoveSelectedItems(lstSelected, lstPreview);
    FocusListItem(lstSelected, first);
}

void PreviewInstallPage::cmdAddAllClick()
{
    {
        const QSignalBlocker quietSource(lstPreview);
        const QSignalBlocker quietDestination(lstSelected);
        moveAllEntriesSorted(lstPreview, lstSelected);
    }
    FocusListItem(lstPreview, 0);
    focusQuietly(lstSelected);
}

void PreviewInstallPage::cmdRemoveAllClick()
{
    {
        const QSignalBlocker quietSource(lstSelected);
        const QSignalBlocker quietDestination(lstPreview);
        moveAllEntriesSorted(lstSelected, lstPreview);
    }
    FocusListItem(lstSelected, 0);
    focusQuietly(lstPreview);
}

void PreviewInstallPage::RemoveTempFont()
{
    if (TempFontFile.isEmpty())
        return;
    platform.fonts->removeFontResource(TempFontFile);
    platform.fonts->broadcastFontChange();
    TempFontFile.clear();
}

void PreviewInstallPage::UnloadPreviewFonts()
{
    for (int i = 0; i < PreviewFonts->count(); ++i) {
        platform.fonts->removeFontResource(PreviewFontsDir + fontDataOf(PreviewFonts->item(i)).FileName);
        platform.fonts->broadcastFontChange();
    }
    PreviewFonts->clear();
}
