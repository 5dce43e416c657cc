// The Edit Sample Text page and the settings file: defaults, loading and saving in one replace.
#include "app/Mainform.h"
#include "platform/DesignFonts.h"
#include "settings/OneLineBox.h"
#include "settings/ParagraphBox.h"
#include "settings/SettingsKeys.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString kSection = QStringLiteral("Glyphara");

QFont pixelFont(int pixels, bool bold)
{
    return designFont(kDesignSansSerif, pixels, bold);
}
}

QString TfrmMain::settingsPath() const
{
    return session.places.SettingsFile;
}

void TfrmMain::CreateEditPage()
{
    QWidget* page = tabEdit;
    struct Row {
        const char* label;
        const char* caption;
        int left, top, width, height;
        QLineEdit** box;
        const char* boxName;
        int boxTop;
    };
    const Row rows[] = {
        {"Label5", QT_TR_NOOP("8 point"), 28, 20, 79, 21, &txt8Pt, "txt8Pt", 16},
        {"Label6", QT_TR_NOOP("9 point"), 28, 46, 79, 21, &txt9Pt, "txt9Pt", 42},
        {"Label7", QT_TR_NOOP("10 point"), 8, 72, 99, 21, &txt10Pt, "txt10Pt", 68},
        {"Label8", QT_TR_NOOP("11 point"), 8, 98, 99, 23, &txt11Pt, "txt11Pt", 94},
        {"Label9", QT_TR_NOOP("12 point"), 4, 124, 103, 21, &txt12Pt, "txt12Pt", 120},
        {"Label10", QT_TR_NOOP("14 point"), 8, 150, 99, 23, &txt14Pt, "txt14Pt", 146},
        {"Label12", QT_TR_NOOP("16 point"), 12, 176, 95, 21, &txt16Pt, "txt16Pt", 172},
        {"Label16", QT_TR_NOOP("18 point"), 12, 202, 95, 23, &txt18pt, "txt18pt", 198},
        {"Label11", QT_TR_NOOP("24 point"), 12, 228, 95, 23, &txt24Pt, "txt24Pt", 224},
        {"Label13", QT_TR_NOOP("36 point"), 12, 254, 95, 23, &txt36pt, "txt36pt", 250},
        {"Label14", QT_TR_NOOP("48 point"), 12, 280, 95, 23, &txt48Pt, "txt48Pt", 276},
        {"Label15", QT_TR_NOOP("60 point"), 16, 306, 91, 21, &txt60pt, "txt60pt", 302},
        {"Label17", QT_TR_NOOP("Sample Text"), 0, 332, 108, 21, &txtSample, "txtSample", 328},
        {"Label18", QT_TR_NOOP("Sample Title"), 4, 358, 105, 21, &txtTitle, "txtTitle", 354},
    };
    QWidget* previous = nullptr;
    for (const Row& row : rows) {
        auto* label = new QLabel(tr(row.caption), page);
        label->setObjectName(row.label);
        label->setFont(pixelFont(scaled(13), true));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        place(label, row.left, row.top, row.width, row.height);
        auto* box = new OneLineBox(page);
        box->setObjectName(row.boxName);
        box->setFont(pixelFont(scaled(13), false));
        box->setAccessibleName(tr(row.caption));
        label->setBuddy(box);
        // The one-line boxes take as much as a stored value can hold.
        box->setMaxLength(32767);
        place(box, 116, row.boxTop, 390, 24);
        *row.box = box;
        if (previous)
            setTabOrder(previous, box);
        previous = box;
    }
    auto* paraLabel = new QLabel(tr("Paragraph Text"), page);
    paraLabel->setObjectName("Label23");
    paraLabel->setFont(pixelFont(scaled(13), true));
    paraLabel->move(scaled(524), scaled(16));
    auto* paraLimit = new QLabel(tr("(Maximum of 600 characters)"), page);
    paraLimit->setObjectName("Label25");
    paraLimit->setFont(pixelFont(scaled(13), true));
    paraLimit->move(scaled(524), scaled(35));
    txtPara = new ParagraphBox(600, page);
    txtPara->setObjectName("txtPara");
    txtPara->setAccessibleName(tr("Paragraph Text"));
    paraLabel->setBuddy(txtPara);
    txtPara->setFont(pixelFont(scaled(13), false));
    place(txtPara, 520, 64, 241, 313);
    setTabOrder(previous, txtPara);

    Memo1 = new QPlainTextEdit(page);
    Memo1->setObjectName("Memo1");
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setFont(pixelFont(scaled(13), false));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setEnabled(false);
    Memo1->setFocusPolicy(Qt::NoFocus);
    QPalette memoPalette = Memo1->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        memoPalette.setColor(group, QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
        memoPalette.setColor(group, QPalette::Text, Qt::black);
    }
    Memo1->setPalette(memoPalette);
    Memo1->setPlainText(
        tr("The lines specified for the different point sizes are used on the Full Page Sample printout.  \n"
           "The line labeled 'Sample Text' is used in the screen display and on the Sample Text printout.  \n"
           "The line labeled 'Sample Title' is used as the page heading on the Sample Text printout.\n"
           "The text in the 'Paragraph Text' box is used on the Text Paragraphs printout.\n"
           "Changes will take effect when the Save button is clicked."));
    place(Memo1, 20, 388, 553, 85);

    cmdSaveText = new QPushButton(tr("&Save"), page);
    cmdSaveText->setObjectName("cmdSaveText");
    cmdSaveText->setFont(pixelFont(scaled(13), true));
    place(cmdSaveText, 673, 449, 89, 33);
    setTabOrder(txtPara, cmdSaveText);
    connect(cmdSaveText, &QPushButton::clicked, this, &TfrmMain::cmdSaveTextClick);
    shareSampleTexts();
}

void TfrmMain::shareSampleTexts()
{
    SampleTexts& texts = session.texts;
    const auto sizes = fullPageSizeBoxes();
    for (size_t i = 0; i < sizes.size(); ++i)
        connect(sizes[i], &QLineEdit::textChanged, this, [&texts, i](const QString& text) {
            texts.fullPageLines[i] = text;
            texts.notifyChanged();
        });
    connect(txtSample, &QLineEdit::textChanged, this, [&texts](const QString& text) {
        texts.sample = text;
        texts.notifyChanged();
    });
    connect(txtTitle, &QLineEdit::textChanged, this, [&texts](const QString& text) {
        texts.title = text;
        texts.notifyChanged();
    });
    connect(&texts, &SampleTexts::headingFontChosen, this, [this](const QString& face) {
        try {
            saveHeadingFont(face);
        } catch (const PlatformError& error) {
            showError(error.text);
        }
    });
    connect(txtPara, &QPlainTextEdit::textChanged, this, [this, &texts] {
        texts.paragraphs = txtPara->toPlainText();
        texts.notifyChanged();
    });
}

std::array<QLineEdit*, 12> TfrmMain::fullPageSizeBoxes() const
{
    return {txt8Pt, txt9Pt, txt10Pt, txt11Pt, txt12Pt, txt14Pt, txt16Pt, txt18pt, txt24Pt, txt36pt, txt48Pt, txt60pt};
}

namespace {
// The boxes that hold the keys' values, in the keys' order (HeadingFont has no box).
std::array<QWidget*, 14> settingBoxes(TfrmMain& w)
{
    std::array<QWidget*, 14> boxes{};
    const auto sizes = w.fullPageSizeBoxes();
    std::copy(sizes.begin(), sizes.end(), boxes.begin());
    boxes[12] = w.txtSample;
    boxes[13] = w.txtPara;
    return boxes;
}

QString boxValue(QWidget* box)
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return line->text();
    return SettingsKeys::encodeLineBreaks(static_cast<QPlainTextEdit*>(box)->toPlainText());
}

void setBoxValue(QWidget* box, const QString& value)
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setText(value);
    else
        static_cast<QPlainTextEdit*>(box)->setPlainText(SettingsKeys::decodeLineBreaks(value));
}
}

// All keys go into the file in one replace, so that it is never left with some of them.
void TfrmMain::writeSettings(const QList<ProfileValue>& values)
{
    QString cause;
    if (!platform.profile->writeStrings(settingsPath(), kSection, values, &cause))
        throw PlatformError(tr("Unable to write to %1").arg(settingsPath()) +
                            (cause.isEmpty() ? QString() : "\n\n" + cause));
}

void TfrmMain::saveHeadingFont(const QString& face)
{
    writeSettings({ProfileValue{SettingsKeys::kHeadingFont, face}});
}

void TfrmMain::WriteDefaultSettings()
{
    QList<ProfileValue> values;
    for (const SettingsKeys::Key& key : SettingsKeys::keys())
        values.append(ProfileValue{key.name, key.defaultValue});
    writeSettings(values);
}

void TfrmMain::ShowDefaultSettings()
{
    const auto boxes = settingBoxes(*this);
    const auto& keys = SettingsKeys::keys();
    for (size_t i = 0; i < boxes.size(); ++i)
        setBoxValue(boxes[i], keys[i].defaultValue);
    session.texts.HeadingFontName = keys[SettingsKeys::kHeadingFontIndex].defaultValue;
}

void TfrmMain::LoadSettings()
{
    const auto boxes = settingBoxes(*this);
    const auto& keys = SettingsKeys::keys();
    QStringList names;
    for (size_t i = 0; i < boxes.size(); ++i)
        names << keys[i].name;
    names << SettingsKeys::kHeadingFont;
    const QStringList values = platform.profile->readStrings(settingsPath(), kSection, names, QString());
    for (size_t i = 0; i < boxes.size(); ++i)
        setBoxValue(boxes[i], values[qsizetype(i)]);
    session.texts.HeadingFontName = values.last();
}

void TfrmMain::SaveSettings()
{
    const auto boxes = settingBoxes(*this);
    const auto& keys = SettingsKeys::keys();
    QList<ProfileValue> values;
    for (size_t i = 0; i < boxes.size(); ++i)
        values.append(ProfileValue{keys[i].name, boxValue(boxes[i])});
    writeSettings(values);
}

void TfrmMain::cmdSaveTextClick()
{
    try {
        SaveSettings();
    } catch (const PlatformError& error) {
        showError(error.text);
        return;
    }
    LoadSettings();
}
