// The canvas over a QPainter on a printer page, with exact text rectangles.
#pragma once
#include "platform/Canvas.h"
#include "platform/FaceFileMatch.h"
#include "platform/PrintFace.h"
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPen>
#include <QPoint>
#include <map>
#include <memory>
#include <optional>

class QPainter;

// A canvas over a painter on a printer page. Without a painter (no document open)
// it keeps its font and pen but draws nothing.
class PainterCanvas : public Canvas {
public:
    PainterCanvas() = default;
    ~PainterCanvas() override;
    PainterCanvas(const PainterCanvas&) = delete;
    PainterCanvas& operator=(const PainterCanvas&) = delete;

    // Beginning a document: the font's resolution becomes the device's.
    void attach(QPainter* painter, int dpiX, int dpiY);
    void detach();
    // Lets go of the faces given by their files; call it only when no document that drew
    // with them is open.
    void releaseFaces();

    void setFont(const QString& name, int size, FontStyle style) override;
    QString fontName() const override { return name; }
    int fontSize() const override { return size; }
    FontStyle fontStyle() const override { return style; }
    int fontPixelsPerInch() const override { return pixelsPerInch; }
    void setPenWidth(int width) override;
    void textOut(int x, int y, const QString& text) override;
    int textWidth(const QString& text) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    int drawText(const QRect& rect, const QString& text) override;
    int deviceDpiX() const override { return dpiX; }
    int deviceDpiY() const override { return dpiY; }
    QStringList takeFaceProblems() override;

private:
    // A face given by its file: the print face, and the family it was added under for
    // Qt to draw it (none for a face drawn as images or not at all).
    struct FileFace {
        std::shared_ptr<PrintFace> print;
        int addedFont = -1;
        QString family;
        QString styleName; // where the family may hold other faces
    };
    void applyFont();
    // A face given by its file that the job's end let go of is loaded again when drawn with.
    void reloadReleasedFace();
    const QFontMetrics& metrics();
    int pixelSize() const;
    FileFace& fileFace(const QString& path, int index);
    FaceFile faceNamed();
    // In place of the first text of a face that cannot be drawn: a line saying so.
    bool showProblemOnce(int x, int top);
    void showImageLine(int x, int baseline, const QString& text);

    QPainter* painter = nullptr;
    int dpiX = 0;
    int dpiY = 0;
    QString name = "Arial";
    int size = 10;
    FontStyle style;
    int pixelsPerInch = 96;
    QFont font;
    std::optional<QFontMetrics> fontMetrics;
    QPen pen{Qt::black, 1, Qt::SolidLine, Qt::FlatCap};
    QPoint penPosition;
    PrintFaces printFaces;
    std::map<QString, FileFace> fileFaces; // the faces stay where they are as others come
    FileFace* currentFileFace = nullptr;   // while the font is drawn from its file
    QHash<QString, FaceFile> namedFaces;   // by name and style, for the job
    bool faceReleased = false;
    bool problemShown = false;
    QStringList problems;
};
