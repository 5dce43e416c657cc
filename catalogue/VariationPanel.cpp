// The side panel's controls: instance chooser, a slider and number box per axis, feature boxes by language system.
#include "catalogue/VariationPanel.h"
#include "fontfiles/VisibleText.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {
// Builds the controls for one face and reads their state back as coordinates, feature settings and
// a language system. showFace replaces the previous face's controls and keeps the lists that the
// later handlers work from. An axis has the same index in the sliders, the boxes and the scales;
// the box holds the value that is read back, and the slider is its coarser partner. Moving either
// one updates the other with signals blocked, marks the matching instance and then emits
// settingChanged once. Choosing an instance just emits instanceChosen and leaves the axes alone.
bool wholeNumber(double value)
{
    return std::abs(value - std::round(value)) < 1e-9;
}

// Slider steps per axis unit: whole steps for an axis of whole numbers, hundredths otherwise.
double stepsPerUnit(const VariationAxis& axis)
{
    // An axis from 100 to 900 gets 800 steps of 1. One from 0 to 10 is whole but too short for
    // that, and gets 1000 steps of a hundredth.
    return wholeNumber(axis.minimum) && wholeNumber(axis.maximum) && axis.maximum - axis.minimum >= 20 ? 1 : 100;
}

bool sameCoordinates(const QList<double>& a, const QList<double>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (std::abs(a[i] - b[i]) > 0.005)
            return false;
    return true;
}
}

VariationPanel::VariationPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName("pnlVariations");
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAutoFillBackground(true);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName("scrVariations");
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The panel keeps its width: long names are cut rather than scrolled sideways.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    outer->addWidget(scroll);
    content = new QWidget;
    rows = new QVBoxLayout(content);
    rows->setAlignment(Qt::AlignTop);
    // The content widget was made without a parent; the scroll area takes ownership of it here.
    scroll->setWidget(content);

    instanceCaption = new QLabel(tr("I&nstance"), content);
    instanceCaption->setObjectName("lblInstance");
    cboInstance = new QComboBox(content);
    cboInstance->setObjectName("cboInstance");
    cboInstance->setAccessibleName(tr("Instance"));
    // Shown while the axes stand between the named instances.
    cboInstance->setPlaceholderText(tr("Between instances"));
    instanceCaption->setBuddy(cboInstance);
    rows->addWidget(instanceCaption);
    rows->addWidget(cboInstance);
    // activated comes from the user's choice and not from setCurrentIndex, so marking an instance
    // in code is not reported as choosing one.
    connect(cboInstance, &QComboBox::activated, this, [this](int index) { emit instanceChosen(index); });

    featuresCaption = new QLabel(tr("Fea&tures"), content);
    featuresCaption->setObjectName("lblFeatures");
    cboLanguageSystem = new QComboBox(content);
    cboLanguageSystem->setObjectName("cboLanguageSystem");
    cboLanguageSystem->setAccessibleName(tr("Script and language"));
    featuresCaption->setBuddy(cboLanguageSystem);
    for (QComboBox* box : {cboInstance, cboLanguageSystem}) {
        // Sized by a minimum of eight characters and not by the longest item, so a long instance
        // name cannot push the panel wider.
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(8);
    }
    // This also fires for changes made in code, so selectLanguageSystem() gets its feature boxes
    // rebuilt through here. showFace() blocks it and calls showLanguageSystem() itself.
    connect(cboLanguageSystem, &QComboBox::currentIndexChanged, this, [this](int system) {
        showLanguageSystem(system);
        emit settingChanged();
    });
    featureList = new QWidget(content);
    featureRows = new QVBoxLayout(featureList);
    featureRows->setContentsMargins(0, 0, 0, 0);
    rows->addWidget(featuresCaption);
    rows->addWidget(cboLanguageSystem);
    rows->addWidget(featureList);
}

void VariationPanel::clearControls()
{
    // The list holds each axis's caption and row. A row deletes its slider and box as its
    // children, so the lists of those are just cleared below; deleting their entries as well would
    // free them twice.
    for (QWidget* widget : std::as_const(built))
        delete widget;
    built.clear();
    axisSliders.clear();
    axisBoxes.clear();
    sliderScales.clear();
    qDeleteAll(featureBoxes);
    featureBoxes.clear();
}

void VariationPanel::showFace(const QList<FamilyInstance>& instances, qsizetype shown, const QString& file,
                              const FaceVariations& variations, const QList<double>& coordinates,
                              const QList<LanguageFeatures>& systems, const QList<FeatureSetting>& features)
{
    clearControls();
    shownFile = file;
    // Features that were passed in get an entry; the others take their default when their box is
    // built.
    featureStates.clear();
    for (const FeatureSetting& feature : features)
        featureStates.insert(feature.tag, feature.on);
    shownInstances = instances;
    shownVariations = variations;
    shownSystems = systems;
    {
        const QSignalBlocker quiet(cboInstance);
        cboInstance->clear();
        for (const FamilyInstance& instance : instances)
            cboInstance->addItem(visibleText(instance.name));
        // Filling an empty chooser selects its first item, so the index has to be set even when it
        // is -1, which brings up the placeholder.
        cboInstance->setCurrentIndex(int(shown));
    }
    instanceCaption->setVisible(!instances.isEmpty());
    cboInstance->setVisible(!instances.isEmpty());
    // One value per axis has to come back, since the loop below reads values[a] for each axis.
    const QList<double> values = clampedCoordinates(variations.axes, coordinates);
    for (qsizetype a = 0; a < variations.axes.size(); ++a)
        addAxis(variations.axes[a], values[a]);
    // The axes stand between the chooser and the features.
    int at = rows->indexOf(cboInstance) + 1;
    // addAxis() leaves its widgets out of the layout. They lie in axis order, and the rising
    // position keeps it: two axes give caption, row, caption, row.
    for (QWidget* widget : std::as_const(built))
        rows->insertWidget(at++, widget);
    {
        const QSignalBlocker quiet(cboLanguageSystem);
        cboLanguageSystem->clear();
        for (const LanguageFeatures& system : systems)
            cboLanguageSystem->addItem(QStringLiteral("%1 / %2").arg(QString::fromLatin1(system.script).trimmed(),
                                                                     QString::fromLatin1(system.language).trimmed()));
    }
    featuresCaption->setVisible(!systems.isEmpty());
    cboLanguageSystem->setVisible(!systems.isEmpty());
    // The blocker above also silenced the selection of the first system, so its boxes are built
    // here; -1 leaves the list empty.
    showLanguageSystem(systems.isEmpty() ? -1 : 0);
}

void VariationPanel::addAxis(const VariationAxis& axis, double value)
{
    // Taken before the lists grow, so it is the place this axis is about to get. The two handlers
    // below capture it by value.
    const qsizetype index = axisSliders.size();
    auto* caption = new QLabel(tr("%1 (%2): %3 to %4")
                                   .arg(visibleText(axis.name), QString::fromLatin1(axis.tag).trimmed())
                                   .arg(axis.minimum)
                                   .arg(axis.maximum),
                               content);
    caption->setObjectName(QStringLiteral("lblAxis_%1").arg(QString::fromLatin1(axis.tag).trimmed()));
    caption->setTextFormat(Qt::PlainText);
    caption->setWordWrap(true);
    auto* row = new QWidget(content);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    const double scale = stepsPerUnit(axis);
    auto* slider = new QSlider(Qt::Horizontal, row);
    slider->setObjectName(QStringLiteral("sldAxis_%1").arg(QString::fromLatin1(axis.tag).trimmed()));
    slider->setAccessibleName(axis.name);
    // The slider counts whole steps: at scale 100 an axis from 0 to 1 runs from 0 to 100. Rounding
    // matters, because 0.29 * 100 comes out just under 29 and would be cut to 28.
    slider->setRange(int(std::lround(axis.minimum * scale)), int(std::lround(axis.maximum * scale)));
    slider->setValue(int(std::lround(value * scale)));
    auto* box = new QDoubleSpinBox(row);
    box->setObjectName(QStringLiteral("spnAxis_%1").arg(QString::fromLatin1(axis.tag).trimmed()));
    box->setAccessibleName(axis.name);
    box->setDecimals(scale == 1 ? 0 : 2);
    box->setRange(axis.minimum, axis.maximum);
    box->setValue(value);
    // Typing 650 then reports one change when the entry is finished, not one each for 6, 65 and
    // 650.
    box->setKeyboardTracking(false);
    caption->setBuddy(box);
    line->addWidget(slider, 1);
    line->addWidget(box);
    built << caption << row;
    axisSliders << slider;
    axisBoxes << box;
    sliderScales << scale;
    // Connected after the starting values are set, so building the controls emits no
    // settingChanged.
    connect(slider, &QSlider::valueChanged, this, [this, index] { axisSliderMoved(index); });
    connect(box, &QDoubleSpinBox::valueChanged, this, [this, index] { axisBoxChanged(index); });
}

void VariationPanel::showLanguageSystem(int system)
{
    qDeleteAll(featureBoxes);
    featureBoxes.clear();
    if (system < 0 || system >= shownSystems.size())
        return;
    for (const FontFeature& feature : shownSystems[system].features) {
        // A name from the font shows as written: its "&" is no accelerator.
        const QString name = visibleText(feature.name).replace('&', QStringLiteral("&&"));
        auto* box =
            new QCheckBox(QStringLiteral("%1 (%2)").arg(name, QString::fromLatin1(feature.tag).trimmed()), featureList);
        box->setObjectName(QStringLiteral("chkFeature_%1").arg(QString::fromLatin1(feature.tag)));
        // The name's width is ignored in the layout, so a long one is cut at the panel's edge; the
        // tooltip shows it in full.
        box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        box->setToolTip(
            QStringLiteral("%1 (%2)").arg(visibleText(feature.name), QString::fromLatin1(feature.tag).trimmed()));
        // The states are kept by tag across language systems, so a feature switched under one
        // system has the same state where another lists it.
        box->setChecked(featureStates.value(feature.tag, featureOnByDefault(feature.tag)));
        featureRows->addWidget(box);
        featureBoxes << box;
        // The handler keeps its own copy of the tag, because the loop's reference points into
        // shownSystems, which the next showFace() replaces.
        const QByteArray tag = feature.tag;
        connect(box, &QCheckBox::toggled, this, [this, tag](bool on) {
            featureStates[tag] = on;
            emit settingChanged();
        });
    }
}

void VariationPanel::axisSliderMoved(qsizetype axis)
{
    {
        // Without the blocker the box would answer through axisBoxChanged() and settingChanged
        // would be emitted twice for one move.
        const QSignalBlocker quiet(axisBoxes[axis]);
        axisBoxes[axis]->setValue(axisSliders[axis]->value() / sliderScales[axis]);
    }
    // Comes after the box is set, because instance() compares the coordinates read from the boxes.
    markInstanceOfCoordinates();
    emit settingChanged();
}

void VariationPanel::axisBoxChanged(qsizetype axis)
{
    {
        // The slider takes the nearest step to the typed value. Blocking it also keeps that
        // rounded step from being written back over the box.
        const QSignalBlocker quiet(axisSliders[axis]);
        axisSliders[axis]->setValue(int(std::lround(axisBoxes[axis]->value() * sliderScales[axis])));
    }
    markInstanceOfCoordinates();
    emit settingChanged();
}

// The chooser names the instance the axes stand at, and none once they leave it.
void VariationPanel::markInstanceOfCoordinates()
{
    const QSignalBlocker quiet(cboInstance);
    cboInstance->setCurrentIndex(int(instance()));
}

QList<double> VariationPanel::coordinates() const
{
    QList<double> values;
    for (const QDoubleSpinBox* box : axisBoxes)
        values << box->value();
    return values;
}

QList<FeatureSetting> VariationPanel::features() const
{
    QList<FeatureSetting> settings;
    // Lists the features that differ from their default, including any whose tag the chosen
    // language system does not offer.
    for (auto it = featureStates.cbegin(); it != featureStates.cend(); ++it)
        if (it.value() != featureOnByDefault(it.key()))
            settings.append({it.key(), it.value()});
    // The same settings give the same list, whatever order the states are stored in.
    std::sort(settings.begin(), settings.end(),
              [](const FeatureSetting& a, const FeatureSetting& b) { return a.tag < b.tag; });
    return settings;
}

LanguageFeatures VariationPanel::languageSystem() const
{
    const int system = cboLanguageSystem->currentIndex();
    // With no system chosen the result is a default-constructed one.
    return system >= 0 && system < shownSystems.size() ? shownSystems[system] : LanguageFeatures{};
}

void VariationPanel::selectLanguageSystem(const QByteArray& script, const QByteArray& language)
{
    for (qsizetype i = 0; i < shownSystems.size(); ++i)
        if (shownSystems[i].script == script && shownSystems[i].language == language)
            cboLanguageSystem->setCurrentIndex(int(i));
}

qsizetype VariationPanel::instance() const
{
    const QList<double> at = coordinates();
    const qsizetype current = cboInstance->currentIndex();
    // An instance of the face shown, by its place; the one chosen first when two share it.
    const auto standsAt = [&](qsizetype i) {
        const FamilyInstance& candidate = shownInstances[i];
        // Instance numbers count from 1 here: number 1 is place 0, and 0 becomes -1, which the
        // range test below turns down.
        const int named = namedInstanceOf(candidate.faceIndex) - 1;
        // Equal coordinates are not enough: an entry from another file, or one whose name differs
        // from the face's own instance, does not match.
        return candidate.file == shownFile && named >= 0 && named < shownVariations.instances.size() &&
               candidate.name == shownVariations.instances[named].name &&
               sameCoordinates(shownVariations.instances[named].coordinates, at);
    };
    // The current entry is tried first: if entries 2 and 5 share their coordinates and 5 is
    // chosen, a search from the start would jump to 2.
    if (current >= 0 && current < shownInstances.size() && standsAt(current))
        return current;
    for (qsizetype i = 0; i < shownInstances.size(); ++i)
        if (standsAt(i))
            return i;
    return -1;
}
