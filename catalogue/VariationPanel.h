// VariationPanel, the Large Sample page's side panel: the family's named instances, the face's axes and its features.
#pragma once
#include "platform/FamilyInstances.h"
#include "platform/FontFeatures.h"
#include "platform/FontVariations.h"
#include <QFrame>
#include <QHash>
#include <QList>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSlider;
class QVBoxLayout;
class QWidget;

// Every control is rebuilt for each face shown: faces differ in their axes and features.
// The panel says what the user changed; the page draws the sample and shares the setting.
class VariationPanel : public QFrame {
    Q_OBJECT
public:
    explicit VariationPanel(QWidget* parent);

    QLabel* instanceCaption = nullptr;
    QComboBox* cboInstance = nullptr;
    QList<QSlider*> axisSliders;
    QList<QDoubleSpinBox*> axisBoxes;
    QLabel* featuresCaption = nullptr;
    QComboBox* cboLanguageSystem = nullptr;
    QList<QCheckBox*> featureBoxes;

    // The family's instances (none for a face that is not variable) with the one shown,
    // and the shown face's file, its axes at the coordinates given, and its features with
    // those set against their default.
    void showFace(const QList<FamilyInstance>& instances, qsizetype shown, const QString& file,
                  const FaceVariations& variations, const QList<double>& coordinates,
                  const QList<LanguageFeatures>& systems, const QList<FeatureSetting>& features);
    QList<double> coordinates() const;
    // The features whose boxes say other than the shaper's default.
    QList<FeatureSetting> features() const;
    // The language system whose features are listed, the sample shaped for it; empty
    // when the face has none.
    LanguageFeatures languageSystem() const;
    void selectLanguageSystem(const QByteArray& script, const QByteArray& language);
    // The named instance the axes stand at, or -1.
    qsizetype instance() const;

signals:
    // The chooser picked another instance (maybe of another file).
    void instanceChosen(qsizetype instance);
    // An axis moved or a feature box changed.
    void settingChanged();

private:
    void clearControls();
    void addAxis(const VariationAxis& axis, double value);
    void showLanguageSystem(int system);
    void axisSliderMoved(qsizetype axis);
    void axisBoxChanged(qsizetype axis);
    void markInstanceOfCoordinates();

    QWidget* content = nullptr;
    QVBoxLayout* rows = nullptr;
    QList<QWidget*> built;
    QWidget* featureList = nullptr;
    QVBoxLayout* featureRows = nullptr;
    QString shownFile;
    FaceVariations shownVariations;
    QList<FamilyInstance> shownInstances;
    QList<LanguageFeatures> shownSystems;
    QList<double> sliderScales;
    QHash<QByteArray, bool> featureStates; // by tag, kept across language systems
};
