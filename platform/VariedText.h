// Lines of a face drawn at any point of its design space and with chosen layout features, shaped by HarfBuzz.
#pragma once
#include "platform/FontFeatures.h"
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <memory>

// A line drawn: its coverage, the image's top-left corner from the line's origin on the
// baseline, and how far the line advances, in pixels.
struct BaselineRaster {
    QImage coverage; // Format_Alpha8; null when the line leaves no ink
    QPoint offset;
    double advance = 0;
};

// One face of a file, opened once, drawn as often as its settings change: Qt's fonts can
// neither move along an axis nor switch a feature. Glyphs are unhinted outlines placed at
// the shaper's fractional positions, as the face's designer drew them.
class VariedText {
public:
    VariedText();
    ~VariedText();
    VariedText(const VariedText&) = delete;
    VariedText& operator=(const VariedText&) = delete;

    // Face faceInFile(faceIndex) of the file at its default instance; false (and nothing
    // drawn) when it cannot be read.
    bool open(const QString& path, int faceIndex);
    bool isOpen() const;
    // Design coordinates, one per axis in the face's order, clamped into each axis.
    void setCoordinates(const QList<double>& design);
    void setFeatures(const QList<FeatureSetting>& features);
    // The OpenType language system the text is shaped for ("TRK " for Turkish forms);
    // empty or "dflt": the script's default.
    void setLanguage(const QByteArray& script, const QByteArray& language);
    void setPixelSize(int pixels);
    // The face's ascent, and its ascent and descent, at the present size in whole pixels,
    // as the screen's metrics give them: where a line's baseline goes beside Qt's lines.
    int ascent() const;
    int lineHeight() const;

    BaselineRaster line(const QString& text) const;
    // The glyphs the shaper picks for the text, in visual order.
    QList<quint32> glyphs(const QString& text) const;
    // The text's advance in the face's units.
    double advanceInUnits(const QString& text) const;
    int unitsPerEm() const;

private:
    struct Face;
    std::unique_ptr<Face> face;
};
