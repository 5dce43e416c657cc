// The Font Details window: the files, formats, names and faces of one installed font.
#pragma once
#include "platform/FontServices.h"
#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

class TfrmFontDetails : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFontDetails(QWidget* parent = nullptr);

    // Shows the family's faces, the face a regular sample uses current; `uninstallNote`
    // says whether and why not the font can be uninstalled.
    void showFont(const QString& family, const QList<FaceDetails>& faces, const QString& uninstallNote);
    // Shows the names and counts of the current face of grdFaces.
    void grdFacesClick();

    QLabel* lblDetailsFont = nullptr;
    QLabel* lblDetailsNote = nullptr;
    QTableWidget* grdFaces = nullptr;
    QLineEdit* txtDetailsFile = nullptr;
    QLineEdit* txtDetailsFormat = nullptr;
    QLineEdit* txtDetailsVersion = nullptr;
    QLineEdit* txtDetailsDesigner = nullptr;
    QLineEdit* txtDetailsVendor = nullptr;
    QLineEdit* txtDetailsCharacters = nullptr;
    QPlainTextEdit* memDetailsCopyright = nullptr;
    QPlainTextEdit* memDetailsLicense = nullptr;
    QLineEdit* txtDetailsLicenseUrl = nullptr;
    QPlainTextEdit* memDetailsVariations = nullptr;
    QPlainTextEdit* memDetailsFeatures = nullptr;
    QLabel* lblDetailsUninstall = nullptr;
    QPushButton* cmdDetailsClose = nullptr;

private:
    QList<FaceDetails> faces;
};

// A variable face's axes and named instances, one a line; empty for another face.
QString variationsText(const QString& path, int index);
// The face's layout features by script and language, one language system a line.
QString featuresText(const QString& path, int index);

// The face whose details show first: the first regular face (a style that names no
// weight or slant) with OpenType names (TrueType or CFF outlines), else the first
// regular face, else the first face.
qsizetype regularFaceIndex(const QList<FaceDetails>& faces);
