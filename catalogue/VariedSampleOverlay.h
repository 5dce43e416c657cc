// VariedSampleOverlay, draws the Large Sample box's text at the chosen axes and features over the box's own lines.
#pragma once
#include "platform/VariedText.h"
#include <QColor>
#include <QHash>
#include <QWidget>

class QTextEdit;

// Qt's fonts cannot move along an axis or switch a feature, so the box keeps its text,
// caret and selection, draws its own text transparent, and this draws each of its lines
// at the line's place, shaped by HarfBuzz at the setting. It takes no input.
class VariedSampleOverlay : public QWidget {
    Q_OBJECT
public:
    explicit VariedSampleOverlay(QTextEdit* box);

    // Draws the face from now on (and shows), or hides when it cannot be opened.
    bool showFace(const QString& file, int faceIndex);
    void setSetting(const QList<double>& coordinates, const QList<FeatureSetting>& features,
                    const LanguageFeatures& system);
    void setPixelSize(int pixels);
    void stop();
    bool isDrawing() const { return !isHidden(); }
    VariedText& text() { return face; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setBoxTextVisible(bool visible);
    const BaselineRaster& lineRaster(const QString& line);

    QTextEdit* box;
    QColor boxText; // the box's own text colour, given back when this stops
    VariedText face;
    QHash<QString, BaselineRaster> lines; // what the present setting draws, in the text's colour, by line text
};
