// Builds the Font Details window and fills it from the chosen face's file and names.
#include "catalogue/FontDetails.h"
#include "catalogue/FaceNameStrings.h"
#include "fontfiles/VisibleText.h"
#include "platform/FontFeatures.h"
#include "platform/FontVariations.h"
#include "widgets/CaptionText.h"
#include "widgets/ReadOnlyLine.h"
#include "widgets/WidgetFont.h"
#include <QFormLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
QLineEdit* readOnlyLine(const char* name, QWidget* parent)
{
    auto* line = new ReadOnlyLine(parent);
    line->setObjectName(name);
    return line;
}

// The fixed height makes a long licence scroll inside its box instead of stretching the form.
QPlainTextEdit* readOnlyText(const char* name, QWidget* parent)
{
    auto* text = new QPlainTextEdit(parent);
    text->setObjectName(name);
    text->setReadOnly(true);
    text->setFixedHeight(64);
    return text;
}

// A caption with an accelerator that moves to its box, which takes its name.
void addRow(QFormLayout* form, const QString& caption, QWidget* box)
{
    // The label gets the box's parent, so both move together when the form's layout is added to
    // the page.
    auto* label = new QLabel(caption, box->parentWidget());
    label->setBuddy(box);
    box->setAccessibleName(captionText(caption));
    form->addRow(label, box);
}

// Six significant digits without trailing zeros: 400.0 gives "400" and 87.5 gives "87.5".
QString number(double value)
{
    return QString::number(value, 'g', 6);
}

// A variable face's own row (its default instance, which fontconfig lists without a
// style) says what it is rather than passing for the regular face.
QList<FaceDetails> withVariableRowsNamed(QList<FaceDetails> faces)
{
    // The list was taken by value, so the caller's faces keep their empty styles. The file is read
    // last, only for a face that has no style and is not a named instance.
    for (FaceDetails& face : faces)
        if (face.style.isEmpty() && namedInstanceOf(face.index) == 0 &&
            readFaceVariations(face.file, face.index).isVariable())
            face.style = TfrmFontDetails::tr("Variable (default instance)");
    return faces;
}

// The whole name must match, in any case: "book" is regular, "Medium Italic" is not. A missing
// style counts as regular.
bool isRegularStyle(const QString& style)
{
    static const QStringList plain = {"Regular", "Book", "Roman", "Normal", "Medium", "Plain", "Standard"};
    return style.isEmpty() || plain.contains(style, Qt::CaseInsensitive);
}
}

// Picks the face to show first: a regular one in TrueType or CFF, else a regular one in any
// format, else the first. With Bold, a Regular in another format and a Book in CFF, the result is
// 2; without the Book it is 1, and with Bold alone 0. An empty list gives -1, which callers must
// accept.
qsizetype regularFaceIndex(const QList<FaceDetails>& faces)
{
    const auto firstWhere = [&](const auto& wanted) -> qsizetype {
        for (qsizetype i = 0; i < faces.size(); ++i)
            if (wanted(faces[i]))
                return i;
        return -1;
    };
    const auto regular = [](const FaceDetails& f) { return isRegularStyle(f.style); };
    const auto regularOpenType = [](const FaceDetails& f) {
        return isRegularStyle(f.style) && (f.format == "TrueType" || f.format == "CFF");
    };
    for (const qsizetype found : {firstWhere(regularOpenType), firstWhere(regular)})
        if (found >= 0)
            return found;
    return faces.isEmpty() ? -1 : 0;
}

// One line for each axis, then one for each named instance; a face with neither gives an empty
// text. A weight axis reads like "Axis Weight (wght): 100 to 900, default 400".
QString variationsText(const QString& path, int index)
{
    const FaceVariations variations = readFaceVariations(path, index);
    QStringList lines;
    // All values go into one arg call, so a percent sign in a font's own axis name is not taken
    // for a place marker.
    for (const VariationAxis& axis : variations.axes)
        lines << TfrmFontDetails::tr("Axis %1 (%2): %3 to %4, default %5")
                     .arg(visibleText(axis.name), QString::fromLatin1(axis.tag).trimmed(), number(axis.minimum),
                          number(axis.maximum), number(axis.defaultValue));
    for (const NamedInstance& instance : variations.instances) {
        QStringList place;
        // Coordinates belong to axes by position, and the loop stops at the shorter list. With
        // axes wght and wdth, the values 700 and 100 give "wght 700, wdth 100".
        for (qsizetype a = 0; a < instance.coordinates.size() && a < variations.axes.size(); ++a)
            place << QStringLiteral("%1 %2").arg(QString::fromLatin1(variations.axes[a].tag).trimmed(),
                                                 number(instance.coordinates[a]));
        lines << TfrmFontDetails::tr("Instance %1: %2").arg(visibleText(instance.name), place.join(", "));
    }
    return lines.join('\n');
}

// One line for each script and language, such as "latn / TRK: Kerning (kern)". Tags are four bytes
// padded with blanks, which trimmed() takes off.
QString featuresText(const QString& path, int index)
{
    QStringList lines;
    for (const LanguageFeatures& system : readFontFeatures(path, index)) {
        QStringList features;
        for (const FontFeature& feature : system.features)
            features << QStringLiteral("%1 (%2)").arg(visibleText(feature.name),
                                                      QString::fromLatin1(feature.tag).trimmed());
        lines << QStringLiteral("%1 / %2: %3")
                     .arg(QString::fromLatin1(system.script).trimmed(), QString::fromLatin1(system.language).trimmed(),
                          features.join(", "));
    }
    return lines.join('\n');
}

// Builds the window empty; showFont must fill it before it is shown. The controls are created as
// children of the dialog, and the layouts then move those in the scrolling part under its inner
// widget.
TfrmFontDetails::TfrmFontDetails(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmFontDetails");
    setWindowTitle(tr("Font Details"));
    // The details scroll on a screen too small for them; Close stays in view below.
    auto* outer = new QVBoxLayout(this);
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName("detailsScroller");
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    auto* details = new QWidget(scroller);
    scroller->setWidget(details);
    outer->addWidget(scroller, 1);
    auto* layout = new QVBoxLayout(details);
    layout->setContentsMargins(0, 0, 0, 0);
    lblDetailsFont = new QLabel(this);
    // A family name comes from a font file and could look like markup, so it is shown as plain
    // text.
    lblDetailsFont->setTextFormat(Qt::PlainText);
    lblDetailsFont->setObjectName("lblDetailsFont");
    setFontBold(lblDetailsFont, true);
    layout->addWidget(lblDetailsFont);
    lblDetailsNote = new QLabel(this);
    lblDetailsNote->setObjectName("lblDetailsNote");
    lblDetailsNote->setWordWrap(true);
    layout->addWidget(lblDetailsNote);

    auto* facesLabel = new QLabel(tr("F&aces:"), this);
    layout->addWidget(facesLabel);
    grdFaces = new QTableWidget(0, 4, this);
    grdFaces->setObjectName("grdFaces");
    grdFaces->setAccessibleName(tr("Faces"));
    grdFaces->setHorizontalHeaderLabels({tr("Style"), tr("Format"), tr("Characters"), tr("File")});
    grdFaces->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdFaces->setSelectionMode(QAbstractItemView::SingleSelection);
    grdFaces->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdFaces->verticalHeader()->hide();
    grdFaces->horizontalHeader()->setStretchLastSection(true);
    grdFaces->setFixedHeight(120);
    // Tab leaves the table: the arrows move between its faces.
    grdFaces->setTabKeyNavigation(false);
    facesLabel->setBuddy(grdFaces);
    layout->addWidget(grdFaces);
    // Comes for arrow keys as well as the mouse, so the boxes below follow the current row either
    // way.
    connect(grdFaces, &QTableWidget::currentCellChanged, this, &TfrmFontDetails::grdFacesClick);

    auto* form = new QFormLayout;
    txtDetailsFile = readOnlyLine("txtDetailsFile", this);
    txtDetailsFormat = readOnlyLine("txtDetailsFormat", this);
    txtDetailsVersion = readOnlyLine("txtDetailsVersion", this);
    txtDetailsDesigner = readOnlyLine("txtDetailsDesigner", this);
    txtDetailsVendor = readOnlyLine("txtDetailsVendor", this);
    txtDetailsCharacters = readOnlyLine("txtDetailsCharacters", this);
    memDetailsCopyright = readOnlyText("memDetailsCopyright", this);
    memDetailsLicense = readOnlyText("memDetailsLicense", this);
    txtDetailsLicenseUrl = readOnlyLine("txtDetailsLicenseUrl", this);
    memDetailsVariations = readOnlyText("memDetailsVariations", this);
    memDetailsFeatures = readOnlyText("memDetailsFeatures", this);
    // Each axis, instance or script keeps to one line; a long one is reached by scrolling
    // sideways.
    for (QPlainTextEdit* text : {memDetailsVariations, memDetailsFeatures})
        text->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Every accelerator letter in this window is used once, counting the A of the faces caption. A
    // new row needs a letter that is still free, or the key would only move between the two.
    addRow(form, tr("&File:"), txtDetailsFile);
    addRow(form, tr("F&ormat:"), txtDetailsFormat);
    addRow(form, tr("&Version:"), txtDetailsVersion);
    addRow(form, tr("&Designer:"), txtDetailsDesigner);
    addRow(form, tr("V&endor:"), txtDetailsVendor);
    addRow(form, tr("C&haracters:"), txtDetailsCharacters);
    addRow(form, tr("Cop&yright:"), memDetailsCopyright);
    addRow(form, tr("&License:"), memDetailsLicense);
    addRow(form, tr("License &URL:"), txtDetailsLicenseUrl);
    addRow(form, tr("Va&riations:"), memDetailsVariations);
    addRow(form, tr("Feature&s:"), memDetailsFeatures);
    layout->addLayout(form);

    lblDetailsUninstall = new QLabel(this);
    lblDetailsUninstall->setTextFormat(Qt::PlainText);
    lblDetailsUninstall->setObjectName("lblDetailsUninstall");
    lblDetailsUninstall->setWordWrap(true);
    layout->addWidget(lblDetailsUninstall);
    cmdDetailsClose = new QPushButton(tr("Close"), this);
    cmdDetailsClose->setObjectName("cmdDetailsClose");
    // Enter closes the window.
    cmdDetailsClose->setDefault(true);
    connect(cmdDetailsClose, &QPushButton::clicked, this, &QDialog::close);
    outer->addWidget(cmdDetailsClose, 0, Qt::AlignRight);
    // The window is never larger than the screen's free area: with 1366 by 728 available it opens
    // at 560 by 728. Without a parent the primary screen counts, and without any screen the full
    // size is used.
    const QScreen* shownOn = parent ? parent->screen() : QGuiApplication::primaryScreen();
    resize(shownOn ? QSize(560, 740).boundedTo(shownOn->availableGeometry().size()) : QSize(560, 740));
}

// Fills the window for a family and can be called again for another one. The faces are kept
// because the rows of the table are indexes into them.
void TfrmFontDetails::showFont(const QString& family, const QList<FaceDetails>& familyFaces,
                               const QString& uninstallNote)
{
    // The name given to a variable face's row is not one of the regular styles, so a static
    // regular face in the family is preferred to it below.
    faces = withVariableRowsNamed(familyFaces);
    lblDetailsFont->setText(visibleText(family));
    lblDetailsNote->setText(faces.isEmpty() ? tr("No font file of this name is installed on this computer.")
                                            : QString());
    lblDetailsNote->setVisible(faces.isEmpty());
    lblDetailsUninstall->setText(uninstallNote);
    {
        // Filling the table would otherwise raise currentCellChanged with rows half set. The block
        // ends before the single call to grdFacesClick, which fills the boxes once.
        const QSignalBlocker quiet(grdFaces);
        grdFaces->clearContents();
        grdFaces->setRowCount(int(faces.size()));
        for (int row = 0; row < faces.size(); ++row) {
            const FaceDetails& face = faces[row];
            // The order must match the header labels set in the constructor.
            const QStringList cells = {face.style, face.format, QString::number(face.characters), face.file};
            for (int column = 0; column < cells.size(); ++column)
                grdFaces->setItem(row, column, new QTableWidgetItem(cells[column]));
        }
        grdFaces->resizeColumnsToContents();
        // With no faces the index is -1, which leaves no current cell, and grdFacesClick then
        // empties the boxes.
        grdFaces->setCurrentCell(int(regularFaceIndex(faces)), 0);
    }
    grdFacesClick();
}

// Reads the current face's file again at each change of row. With no valid row a blank face is
// used; its empty file name keeps the readers from being called, and every box is cleared.
void TfrmFontDetails::grdFacesClick()
{
    const int row = grdFaces->currentRow();
    const FaceDetails face = row >= 0 && row < faces.size() ? faces[row] : FaceDetails{};
    const QHash<quint16, QString> names =
        face.file.isEmpty() ? QHash<quint16, QString>{} : faceNameStrings(face.file, face.index);
    txtDetailsFile->setText(face.file);
    txtDetailsFormat->setText(face.format);
    // A name the font does not have gives an empty string, so nothing of the face shown before
    // remains.
    txtDetailsVersion->setText(names.value(kVersionNameID));
    txtDetailsDesigner->setText(names.value(kDesignerNameID));
    txtDetailsVendor->setText(names.value(kVendorNameID));
    // Left empty without a face, since "0" would read as a face that has no characters.
    txtDetailsCharacters->setText(face.file.isEmpty() ? QString() : QString::number(face.characters));
    memDetailsCopyright->setPlainText(names.value(kCopyrightNameID));
    memDetailsLicense->setPlainText(names.value(kLicenseNameID));
    txtDetailsLicenseUrl->setText(names.value(kLicenseUrlNameID));
    memDetailsVariations->setPlainText(face.file.isEmpty() ? QString() : variationsText(face.file, face.index));
    memDetailsFeatures->setPlainText(face.file.isEmpty() ? QString() : featuresText(face.file, face.index));
    // Setting a text leaves the cursor at its end, where a long path or address would show only
    // its tail. The format and the count of characters are short enough to do without this.
    for (QLineEdit* line :
         {txtDetailsFile, txtDetailsVersion, txtDetailsDesigner, txtDetailsVendor, txtDetailsLicenseUrl})
        line->setCursorPosition(0);
}
