// LargeSamplePage, the Large Sample page: the current font in a big box, at the size and style set beside its name.
#pragma once
#include "platform/FamilyInstances.h"
#include "platform/FontFeatures.h"
#include "platform/FontVariations.h"
#include "session/SampleVariation.h"
#include "widgets/Page.h"

class DesignLayout;
class QCheckBox;
class QFrame;
class QLabel;
class QTextEdit;
class SpinEdit;
class VariationPanel;
class VariedSampleOverlay;
struct Session;

// The box keeps what the user types into it across visits; each visit shows it in the
// current font at the page's own size and style. A variable face, or a window wider than
// its design, also shows the side panel: the family's named instances, the face's axes
// and its layout features, drawn into the sample as they change and shared with the
// session for Show All Selected and the printouts.
class LargeSamplePage : public Page {
    Q_OBJECT
public:
    LargeSamplePage(QWidget* tab, Session& session, DesignLayout& layout);

    QLabel* lblLargeSample = nullptr;
    QLabel* sizeCaption = nullptr;
    SpinEdit* spnLargeSample = nullptr;
    QCheckBox* chkLargeBold = nullptr;
    QCheckBox* chkLargeItalic = nullptr;
    QFrame* samplePanel = nullptr;
    QTextEdit* memLargeSample = nullptr;
    VariationPanel* variationPanel = nullptr;
    VariedSampleOverlay* variedSample = nullptr;
    // Says what is shown where the font cannot write the sample text; hidden otherwise.
    QLabel* lblLargeSampleNote = nullptr;

    void entered() override;
    void settingsLoaded() override;
    void spnLargeSampleChange();
    void chkLargeBoldClick();
    void chkLargeItalicClick();

private:
    // The sample text at the end of the box swapped for one the font can write, and back.
    void showWritableSample();
    // The current font's face for the page's style (or, unless picked by style, the one
    // chosen before here or on the Main page), its axes and features, into the panel and
    // the sample.
    void showCurrentFace(bool pickByStyle);
    void showFace(const FamilyInstance& face, qsizetype instance, const QList<double>& coordinates,
                  const QList<FeatureSetting>& features);
    void chooseInstance(qsizetype instance);
    void showInstance(qsizetype instance, const QList<FeatureSetting>& features);
    void applySetting();
    void placeVariationPanel();
    void forgetChoiceOf(const QString& family);
    int samplePixelSize() const;

    Session& session;
    DesignLayout& layout;
    QList<FamilyInstance> instances;
    FamilyInstance face;
    bool hasFace = false;
    FaceVariations variations;
    QList<LanguageFeatures> systems;
    QString shownInstead;
};
