// The Large Sample page: the big sample box, its Point Size box, its bold and italic boxes and the variations panel.
#include "catalogue/LargeSamplePage.h"
#include "catalogue/VariationPanel.h"
#include "catalogue/VariedSampleOverlay.h"
#include "platform/DesignFonts.h"
#include "session/Session.h"
#include "session/WritableSample.h"
#include "widgets/DesignLayout.h"
#include "widgets/MemoText.h"
#include "widgets/SpinEdit.h"
#include "widgets/WidgetBuilders.h"
#include "widgets/WidgetFont.h"
#include <QCheckBox>
#include <QLabel>
#include <QTextEdit>
#include <cmath>

namespace {
// The side panel's width at the design's 120 pixels per inch.
constexpr int kVariationPanelWidth = 250;
}

LargeSamplePage::LargeSamplePage(QWidget* page, Session& session_, DesignLayout& layout_)
    : Page(page), session(session_), layout(layout_)
{
    lblLargeSample = label("lblLargeSample", tr("Font Name"), page);
    setBoldPixelFont(lblLargeSample, layout.scaled(20));
    lblLargeSample->move(layout.scaled(8), layout.scaled(10));
    // The size and style boxes stand at the right of the page and stay there as it widens.
    spnLargeSample = pointSizeBox(layout, page, "spnLargeSample", 24, sizeCaption, "Label2", 470, Grow::Right);
    connect(spnLargeSample, &SpinEdit::changed, this, &LargeSamplePage::spnLargeSampleChange);
    chkLargeBold = checkBox("chkLargeBold", tr("&Bold"), page);
    layout.place(chkLargeBold, 630, 12, 64, 22, Grow::Right);
    chkLargeItalic = checkBox("chkLargeItalic", tr("&Italic"), page);
    layout.place(chkLargeItalic, 698, 12, 70, 22, Grow::Right);
    connect(chkLargeBold, &QCheckBox::toggled, this, &LargeSamplePage::chkLargeBoldClick);
    connect(chkLargeItalic, &QCheckBox::toggled, this, &LargeSamplePage::chkLargeItalicClick);

    samplePanel = whitePanel("Panel4", page);
    samplePanel->setGeometry(layout.scaled(0, 44, 771, 444));
    memLargeSample = new QTextEdit(samplePanel);
    memLargeSample->setObjectName("memLargeSample");
    memLargeSample->setAccessibleName(tr("Large sample"));
    memLargeSample->setAcceptRichText(false);
    memLargeSample->setTabChangesFocus(true);
    memLargeSample->setFrameShape(QFrame::NoFrame);
    memLargeSample->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Both take the room from their design size: the box fills the panel at any size.
    memLargeSample->setGeometry(samplePanel->contentsRect());
    layout.anchor(samplePanel, Grow::Both);
    layout.anchor(memLargeSample, Grow::Both);
    memLargeSample->setFont(designFont(kDesignSansSerif, layout.scaled(40), false));
    setMemoText(memLargeSample, "ABCDEFGHIJKLMNOPQRSTUVWXYZ\r\nabcdefghijklmnopqrstuvwxyz\r\n"
                                "1234567890!@#$%^&*()-=+{}[];:'\",.?\r\n");

    variedSample = new VariedSampleOverlay(memLargeSample);
    variationPanel = new VariationPanel(page);
    variationPanel->hide();
    connect(variationPanel, &VariationPanel::instanceChosen, this, &LargeSamplePage::chooseInstance);
    connect(variationPanel, &VariationPanel::settingChanged, this, &LargeSamplePage::applySetting);
    connect(&layout, &DesignLayout::roomChanged, this, &LargeSamplePage::placeVariationPanel);
    lblLargeSampleNote = label("lblLargeSampleNote", "", samplePanel);
    lblLargeSampleNote->setAutoFillBackground(true);
    layout.place(lblLargeSampleNote, 2, 420, 740, 22, Grow::WideDown);
    lblLargeSampleNote->hide();
}

void LargeSamplePage::settingsLoaded()
{
    memLargeSample->setPlainText(memLargeSample->toPlainText() + session.texts.sample);
}

void LargeSamplePage::entered()
{
    lblLargeSample->setText(session.selection.CurrentFontName);
    lblLargeSample->adjustSize();
    setFontFace(memLargeSample, session.selection.CurrentFontName);
    setFontPointSize(memLargeSample, spnLargeSample->value());
    // The overlay that draws a varied sample reads the box's text: the text comes first.
    showWritableSample();
    showCurrentFace(false);
}

void LargeSamplePage::showWritableSample()
{
    const WritableSample sample =
        sampleFamilyCanWrite(session.texts.sample, session.selection.CurrentFontName, chkLargeBold->isChecked(),
                             chkLargeItalic->isChecked(), *session.platform.fonts, session.index);
    // Only the sample text the box ends with is swapped: what the user typed stays.
    const QString shownNow = shownInstead.isEmpty() ? session.texts.sample : shownInstead;
    QString text = memLargeSample->toPlainText();
    if (sample.text != shownNow && !shownNow.isEmpty() && text.endsWith(shownNow)) {
        text.chop(shownNow.size());
        memLargeSample->setPlainText(text + sample.text);
        shownInstead = sample.note.isEmpty() ? QString() : sample.text;
    }
    lblLargeSampleNote->setText(sample.note);
    lblLargeSampleNote->setVisible(!sample.note.isEmpty());
}

void LargeSamplePage::spnLargeSampleChange()
{
    if (!spnLargeSample->valueInRange())
        return;
    setFontPointSize(memLargeSample, spnLargeSample->value());
    variedSample->setPixelSize(samplePixelSize());
}

void LargeSamplePage::chkLargeBoldClick()
{
    setFontBold(memLargeSample, chkLargeBold->isChecked());
    // The style boxes pick the family's face or instance of that style afresh.
    if (hasFace)
        showCurrentFace(true);
}

void LargeSamplePage::chkLargeItalicClick()
{
    setFontItalic(memLargeSample, chkLargeItalic->isChecked());
    if (hasFace)
        showCurrentFace(true);
}

int LargeSamplePage::samplePixelSize() const
{
    return int(std::lround(spnLargeSample->value() * memLargeSample->logicalDpiY() / 72.0));
}

void LargeSamplePage::showCurrentFace(bool pickByStyle)
{
    const QString family = session.selection.CurrentFontName;
    const QList<FaceDetails> faces = session.platform.fonts->installedFaceDetails(family);
    instances = familyInstances(faces);
    // Another style of the same font keeps the features switched; nothing of another font
    // carries over.
    const QList<FeatureSetting> features =
        pickByStyle && hasFace ? variationPanel->features() : QList<FeatureSetting>{};
    hasFace = false;
    if (!pickByStyle && session.variation.appliesTo(family) && !session.variation.chosen.file.isEmpty()) {
        const VariationChoice chosen = session.variation.chosen;
        qsizetype instance = -1;
        for (qsizetype i = 0; i < instances.size(); ++i)
            if (instances[i].file == chosen.file && instances[i].faceIndex == chosen.faceIndex)
                instance = i;
        showFace({chosen.instanceName, chosen.file, chosen.faceIndex}, instance, chosen.coordinates, chosen.features);
        if (!chosen.language.isEmpty())
            variationPanel->selectLanguageSystem(chosen.script, chosen.language);
        return;
    }
    const bool bold = chkLargeBold->isChecked();
    const bool italic = chkLargeItalic->isChecked();
    if (const qsizetype instance = instanceForStyle(instances, bold, italic); instance >= 0) {
        showInstance(instance, features);
    } else if (const std::optional<FamilyInstance> styled = faceForStyle(faces, bold, italic)) {
        const qsizetype first = namedInstanceOf(styled->faceIndex) > 0 ? instances.indexOf(*styled) : -1;
        showFace(*styled, first, {}, features);
    } else {
        hasFace = false;
        variations = {};
        systems = {};
        variedSample->stop();
        placeVariationPanel();
        forgetChoiceOf(family);
    }
}

// Another instance keeps the features switched.
void LargeSamplePage::chooseInstance(qsizetype instance)
{
    showInstance(instance, hasFace ? variationPanel->features() : QList<FeatureSetting>{});
}

void LargeSamplePage::showInstance(qsizetype instance, const QList<FeatureSetting>& features)
{
    if (instance < 0 || instance >= instances.size())
        return;
    const FamilyInstance& chosen = instances[instance];
    const FaceVariations read = readFaceVariations(chosen.file, chosen.faceIndex);
    const int named = namedInstanceOf(chosen.faceIndex) - 1;
    showFace(chosen, instance,
             named >= 0 && named < read.instances.size() ? read.instances[named].coordinates : QList<double>{},
             features);
}

void LargeSamplePage::showFace(const FamilyInstance& shown, qsizetype instance, const QList<double>& coordinates,
                               const QList<FeatureSetting>& features)
{
    const bool sameFile =
        hasFace && face.file == shown.file && faceInFile(face.faceIndex) == faceInFile(shown.faceIndex);
    face = shown;
    hasFace = true;
    if (!sameFile) {
        variations = readFaceVariations(face.file, face.faceIndex);
        systems = readFontFeatures(face.file, face.faceIndex);
        variedSample->stop();
    }
    QList<double> at = coordinates;
    if (at.isEmpty())
        for (const VariationAxis& axis : std::as_const(variations.axes))
            at << axis.defaultValue;
    variationPanel->showFace(instances, instance, face.file, variations, at, systems, features);
    placeVariationPanel();
    applySetting();
}

// The sample is drawn by HarfBuzz only for a variable face, a feature switched or a
// language system chosen; else Qt draws it, as it draws every other sample.
void LargeSamplePage::applySetting()
{
    if (!hasFace)
        return;
    const QList<double> at = variationPanel->coordinates();
    const QList<FeatureSetting> features = variationPanel->features();
    const qsizetype instance = variationPanel->instance();
    const LanguageFeatures system = variationPanel->languageSystem();
    // The script's default language system shapes as the text's own.
    const bool ownLanguage = system.language.isEmpty() || system.language == "dflt";
    if (!variations.isVariable() && features.isEmpty() && ownLanguage) {
        variedSample->stop();
        forgetChoiceOf(session.selection.CurrentFontName);
        return;
    }
    if (variedSample->isDrawing() || variedSample->showFace(face.file, face.faceIndex)) {
        variedSample->setPixelSize(samplePixelSize());
        variedSample->setSetting(at, features, system);
    }
    VariationChoice choice;
    choice.family = session.selection.CurrentFontName;
    choice.file = face.file;
    choice.faceIndex = instance >= 0 ? instances[instance].faceIndex : faceInFile(face.faceIndex);
    choice.instanceName = instance >= 0 ? instances[instance].name : QString();
    for (const VariationAxis& axis : std::as_const(variations.axes))
        choice.axisTags << axis.tag;
    choice.coordinates = at;
    choice.features = features;
    if (!ownLanguage) {
        choice.script = system.script;
        choice.language = system.language;
    }
    session.variation.set(choice);
}

// A family drawn as Qt draws it has nothing chosen; another family's choice stays for
// Show All Selected and the printouts.
void LargeSamplePage::forgetChoiceOf(const QString& family)
{
    if (session.variation.appliesTo(family))
        session.variation.set({});
}

// The panel stands at the sample's right, over the room the window gained where it has
// as much, else over the sample's own right part; the box keeps the rest.
void LargeSamplePage::placeVariationPanel()
{
    const int width = layout.scaled(kVariationPanelWidth);
    const bool roomBeside = layout.extraRoom().width() >= width;
    const bool shown = hasFace && (variations.isVariable() || (roomBeside && !systems.isEmpty()));
    QRect box = samplePanel->contentsRect();
    if (shown) {
        const QRect panel = samplePanel->geometry();
        variationPanel->setGeometry(panel.right() + 1 - width, panel.top(), width, panel.height());
        box.setRight(box.right() - width);
    }
    variationPanel->setVisible(shown);
    memLargeSample->setGeometry(box);
}
