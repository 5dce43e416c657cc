// PreviewInstallPage, the Preview/Install page: browsing folders, loading their fonts, the two lists, installing.
#pragma once
#include "fontfiles/FontData.h"
#include "fontfiles/TrueTypeNames.h"
#include "platform/Canvas.h"
#include "platform/CopyCheck.h"
#include "platform/FontServices.h"
#include "widgets/Page.h"
#include <QHash>
#include <QSet>
#include <QString>

class CheckResultsDialog;
class DesignLayout;
class DirectoryList;
class FolderHandle;
class ListBox;
class PrintJobHost;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTextEdit;
class SpinEdit;
class TfrmInstalling;
struct Platform;
struct Session;

class PreviewInstallPage : public Page {
    Q_OBJECT
public:
    // Its Print runs a print job, which shows the window's progress and errors: the host.
    PreviewInstallPage(QWidget* tab, Session& session, DesignLayout& layout, PrintJobHost& printHost);

    // Leaving the page empties the lists and withdraws every font it added.
    void leaving() override;
    void settingsLoaded() override;
    void closing() override;

    // Browsing and loading (preview/PreviewLoading.cpp)
    QLabel* pageTitle = nullptr;
    QLabel* folderCaption = nullptr;
    QComboBox* driveBox = nullptr;
    DirectoryList* folderTree = nullptr;
    // The font files of the folder, by name; never shown, only counted.
    QStringList fontFileList;
    QLabel* lblFontFiles = nullptr;
    QPushButton* cmdPreview = nullptr;
    QFrame* pnlLoading = nullptr;
    QLabel* lblLoading = nullptr;
    QProgressBar* gaugeLoading = nullptr;
    QPushButton* cmdPreviewCancel = nullptr;
    // The entries as a loading reads them, in file order; never shown.
    QList<PreviewEntry> loadedEntries;
    QLabel* lblPAvailable = nullptr;
    QLabel* lblPSelected = nullptr;
    QString PreviewDir;
    bool PreviewLoading = false;
    // Counts the loadings and changes of folder, so a loading knows when it is stale.
    int previewLoadRun = 0;
    void UpdatePreviewCounts();
    void Drive1Change();
    void Dir1Change();
    void cmdPreviewClick();
    void cmdPreviewCancelClick();
    // Reads the file of the previewed folder, held open for the loading.
    void LoadPreviewFile(const FolderHandle& folder, const QString& FileName, const TrueTypeRecordSizes& sizes);
    // Why the font file gave no entry: the system's reason it cannot be opened, or that
    // its contents are no font.
    static QString whyUnread(const QString& path);
    // The files of the loading in progress that gave no entry, each with its reason.
    QStringList unreadFiles;
    // The path of a file of the previewed folder.
    QString previewFilePath(const QString& fileName) const;

    // The two lists and the sample (preview/PreviewLists.cpp)
    ListBox* lstPreview = nullptr;
    ListBox* lstSelected = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdAddAll = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdRemoveAll = nullptr;
    QLabel* lblPreviewSample = nullptr;
    QTextEdit* memDispPreview = nullptr;
    QLabel* sampleSizeCaption = nullptr;
    SpinEdit* spnPreviewSize = nullptr;
    QLabel* printSizeCaption = nullptr;
    SpinEdit* spnPreviewPrintSize = nullptr;
    // The file added for the sample shown; empty when none is.
    QString TempFontFile;
    // The entries the last preview printout added, and the folder they lie in.
    QListWidget* PreviewFonts = nullptr;
    QString PreviewFontsDir;
    bool EnumBold = false;
    bool EnumItalic = false;
    void setPreviewSampleVisible(bool visible);
    void RemoveTempFont();
    void UnloadPreviewFonts();
    void lstPreviewClick();
    void lstSelectedClick();
    void ShowPreviewSample(ListBox* List);
    int StyleEnumProc(const FaceMetrics& face);
    void spnPreviewSizeChange();
    void cmdAddClick();
    void cmdRemoveClick();
    void cmdAddAllClick();
    void cmdRemoveAllClick();
    int FirstSelectedIndex(const ListBox* List) const;
    void MoveSelectedItems(ListBox* Source, ListBox* Destination);
    void FocusListItem(ListBox* List, int Index);
    void UpdatePreviewButtons();

    // Installation (preview/FontInstallation.cpp)
    QPushButton* cmdInstall = nullptr;
    TfrmInstalling* frmInstalling = nullptr;
    bool InstallCancelled = false;
    void cmdInstallClick();
    // Whether the face's value (InstalledValueName) is registered.
    bool IsFontInstalled(const QString& Name, const TFontData& Data);
    // The value a face is registered under: Name + " (True Type)" for a *.ttf file; for
    // the other kinds as the desktop names them, " (TrueType)" or " (OpenType)" by the
    // face's outlines.
    QString InstalledValueName(const QString& Name, const TFontData& Data);
    // Files of the running installation already copied and added: a collection is
    // copied once, and each of its faces registered.
    struct InstallRun {
        // The entry's file name and the name it was installed under.
        QHash<QString, QString> copied;
        QSet<QString> added;
        // Each face handled, by its file and name: a collection that lists one face
        // several times is installed, or reported, once.
        QSet<QString> handled;
    };
    // The name a file is installed under: its own, unless another installed face is
    // registered with another file of that name; then the first free "name-2.ttf", "name-3.ttf"...
    QString installedFileName(const QString& fileName, const QString& valueName);
    bool InstallFontFile(const QString& Name, const TFontData& Data, InstallRun& Run);
    // Empty when the font list will read the entry's face once it is installed;
    // otherwise the reason, naming the file.
    QString faceRefusal(const QString& Name, const TFontData& Data);
    // What the copy of an entry's file must meet before it replaces anything.
    CopyCheck installCopyCheck(const QString& Name, const QString& FileName);

    // The preview printout (preview/PreviewPrint.cpp)
    QPushButton* cmdPreviewPrint = nullptr;
    void cmdPreviewPrintClick();
    // Prints the Selected list's samples, or shows them on screen first.
    void PrintPreviewPrintout(bool preview);
    // The style a preview entry's samples print in, from the faces its full name names.
    FontStyle PreviewPrintStyle(const QString& fullName);

    // Checking the folder's font files for damage (preview/PreviewCheck.cpp)
    QPushButton* cmdCheckFiles = nullptr;
    CheckResultsDialog* dlgCheckFiles = nullptr;
    void createCheckButton();
    void cmdCheckFilesClick();

    // Font files and folders from outside (preview/OpenFontPaths.cpp): opens the folder
    // of the first path that exists, loads its fonts and, for files, chooses the entries
    // of those in that folder, the first one current; missing paths are told, and so are
    // the paths elsewhere, which are not opened.
    void OpenFontPaths(const QStringList& paths);
    // Selects the entries of the available list read from these files, the first named current.
    void chooseEntriesOf(const QStringList& fileNames);

signals:
    // The page is to be shown without the events of leaving and entering pages.
    void wantsToBeShown();

private:
    void createFolderControls();
    void createLoadingPanel();
    void CreatePreviewLists();
    void createCommandButtons();
    // Whether the page is the one shown: a tab widget hides the others.
    bool isCurrentPage() const;
    Session& session;
    Platform& platform;
    DesignLayout& layout;
    PrintJobHost& printHost;
};
