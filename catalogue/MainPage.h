// MainPage, the Main page: the font list, its current font's sample and style, the print options and commands.
#pragma once
#include "platform/FamilyInstances.h"
#include "widgets/Page.h"
#include <QString>

class DesignLayout;
class FilterPanel;
class FindBar;
class FontPrefetch;
class ListBox;
class PrintJobHost;
class PrintOptionsPanel;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTextEdit;
class SpinEdit;
struct FaceMetrics;
struct Session;

// The list of the printer's fonts with the selection the reports print, the current
// font's sample, styles and type, and the print options and commands. It writes the
// session's selection and sample style and raises their signals; it reads the fonts
// again when the session says they changed.
class MainPage : public Page {
    Q_OBJECT
public:
    // Print runs its job through the window's progress dialog and error box: the host.
    MainPage(QWidget* tab, Session& session, DesignLayout& layout, PrintJobHost& printHost);

    QLabel* lblFonts = nullptr;
    QLabel* lblSelected = nullptr;
    QLabel* lblSample = nullptr;
    QFrame* fontListPanel = nullptr;
    ListBox* lstFonts = nullptr;
    // Over the bottom of the list while open; hidden otherwise.
    FindBar* findBar = nullptr;
    // Beside the list where the window has room for it (none at the design size).
    FilterPanel* filterPanel = nullptr;
    // Loads, while the program is idle, the fonts next to the current one in the list.
    FontPrefetch* neighbourPrefetch = nullptr;
    QFrame* samplePanel = nullptr;
    QTextEdit* memDispFont = nullptr;
    // Over the bottom of the sample, shown only when the font cannot write the sample text.
    QLabel* lblSampleNote = nullptr;
    // In the sample, shown only while the current family is switched off wholly.
    QPushButton* cmdEnableFont = nullptr;
    QLabel* lblFontType = nullptr;
    QLabel* lblStyles = nullptr;
    // A variable family's named instances, which are its styles: listed and chosen here.
    QComboBox* cboStyles = nullptr;
    QGroupBox* sampleStyleBox = nullptr;
    QLabel* sizeCaption = nullptr;
    SpinEdit* spnPointSize = nullptr;
    QCheckBox* chkSampleBold = nullptr;
    QCheckBox* chkSampleItalic = nullptr;
    QGroupBox* commandBox = nullptr;
    QPushButton* cmdHeadingFont = nullptr;
    QPushButton* cmdSelectAll = nullptr;
    QPushButton* cmdPrintSetup = nullptr;
    QPushButton* cmdPrint = nullptr;
    // Stands beside the list and under the sample, and moves as they grow.
    PrintOptionsPanel* printOptions = nullptr;

    // The start's part: the list filled, the screen's fonts known, and the sample box
    // laid out in the face the first pick will show (any other would be loaded for
    // that layout alone).
    void loadAtStart();
    // The first show's part, once the settings are read: the current font described
    // and the list focused.
    void showFirstFont();
    void entered() override;
    // What leaving the Preview/Install page does to the list: the printer's fonts read
    // afresh, every listed font taken as one the screen has, the current font described.
    void reloadAfterPreview();

    void LoadFontList();
    // The list read again, keeping its selection where the fonts are still there, and
    // its current font described: fonts came or went.
    void reloadFontList();
    // What the end of an installation does to the font list: its first entry marked, the count shown.
    void markFirstFontAfterInstall();
    void lstFontsClick();
    // The find bar opened over the list and focused.
    void openFindBar();
    // The face index built off the GUI thread, and again whenever fonts come or go.
    void startFaceIndex();
    // The list read again through the filter, its current family kept where it is listed.
    void applyFilter();
    // The face the sample box shows the list entry at this index in.
    QString sampleFace(int listIndex) const;
    // The entry names a family with no face left switched on: listed only by the State filter.
    bool isWhollySwitchedOff(int listIndex) const;
    int FontInfoEnumProc(const FaceMetrics& face);
    void cboStylesChange(int instance);
    void chkSampleBoldClick();
    void chkSampleItalicClick();
    void spnPointSizeChange();
    void cmdSelectAllClick();
    // Tells the other pages the sample's size and style.
    void shareSampleStyle();

    void cmdPrintClick();
    // The reports' print job, printed at once or shown in the print preview first.
    void PrintReports(bool preview);
    void cmdPrintSetupClick();
    void cmdHeadingFontClick();

private:
    void showInstanceStyles(bool listed);
    bool mayHaveInstances(const QString& family) const;
    void prefetchNeighbourSamples(int focused);
    void createFontList();
    void placeListArea();
    // The entries with faces switched off marked as such, those wholly off greyed and left
    // out of the selection (no report can print them): listed are fontconfig's families.
    void markSwitchedOff(const QStringList& listed, const QStringList& switchedOff);
    int whollySwitchedOffEntries = 0;
    // "Fonts: N", or "Fonts: N of M" while a filter leaves some out.
    void showFontCount();
    void showSelectedCount();
    int totalFonts = 0;
    bool faceIndexStarted = false;
    void createSample();
    void createSampleStyleBox();
    void createCommandBox();
    Session& session;
    DesignLayout& layout;
    PrintJobHost& printHost;
    QList<FamilyInstance> styleInstances;
};
