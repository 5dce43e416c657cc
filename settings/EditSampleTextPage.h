// EditSampleTextPage, the Edit Sample Text page: the sample texts' boxes, shared through the session and kept in the settings file.
#pragma once
#include "settings/SampleTextSettings.h"
#include "widgets/Page.h"
#include <array>

class DesignLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
struct Session;

// The boxes hold the texts the printouts and samples use; the session's texts follow
// them as they change, saved or not. Save writes them to the settings file and reads
// them back, so the boxes show what the file keeps.
class EditSampleTextPage : public Page {
    Q_OBJECT
public:
    EditSampleTextPage(QWidget* tab, Session& session, DesignLayout& layout);

    QLineEdit* txt8Pt = nullptr;
    QLineEdit* txt9Pt = nullptr;
    QLineEdit* txt10Pt = nullptr;
    QLineEdit* txt11Pt = nullptr;
    QLineEdit* txt12Pt = nullptr;
    QLineEdit* txt14Pt = nullptr;
    QLineEdit* txt16Pt = nullptr;
    QLineEdit* txt18pt = nullptr;
    QLineEdit* txt24Pt = nullptr;
    QLineEdit* txt36pt = nullptr;
    QLineEdit* txt48Pt = nullptr;
    QLineEdit* txt60pt = nullptr;
    QLineEdit* txtSample = nullptr;
    QLineEdit* txtTitle = nullptr;
    QPlainTextEdit* txtPara = nullptr;
    // The grey text that says where each box's text is used.
    QPlainTextEdit* usageNotes = nullptr;
    QPushButton* cmdSaveText = nullptr;

    // The twelve size lines of the Full Page Sample, 8 to 60 points.
    std::array<QLineEdit*, 12> fullPageSizeBoxes() const;

    // Each of these throws the settings file's PlatformError when it cannot be written.
    void WriteDefaultSettings();
    void SaveSettings();
    void saveHeadingFont(const QString& face);
    // Puts the default values into the boxes, for a start whose file cannot be written.
    void ShowDefaultSettings();
    void LoadSettings();
    void cmdSaveTextClick();

private:
    void createTextBoxes();
    void createParagraphBox();
    void createUsageNotes();
    void createSaveButton();
    // Keeps the session's sample texts as the boxes hold them, and stores a chosen heading font.
    void shareSampleTexts();
    // The boxes that hold the keys' values, in the keys' order.
    std::array<QWidget*, SettingsKeys::kHeadingFontIndex> settingBoxes() const;
    void showStored(const StoredTexts& stored);
    SampleTextSettings settingsFile() const;
    void showError(const QString& message);

    Session& session;
    DesignLayout& layout;
};
