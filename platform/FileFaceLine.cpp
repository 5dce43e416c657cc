// Draws a centred line with a raw font loaded from the file the face table gives.
#include "platform/FileFaceLine.h"
#include "platform/FaceTable.h"
#include <QFile>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>

bool drawFileFaceLine(QPainter& painter, const QString& family, bool bold, int pixelSize, const QRect& box,
                      const QString& text)
{
    const FaceFile face = FaceTable::shared().resolve(family, FontStyle(bold, false));
    if (face.path.isEmpty() || face.synthesizeBold || face.index != 0)
        return false;
    const QRawFont font(QFile::decodeName(face.path), pixelSize);
    if (!font.isValid())
        return false;
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    qreal width = 0;
    for (const QPointF& advance : advances) {
        positions.append(QPointF(width, 0));
        width += advance.x();
    }
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    // As drawText centres a line: the advance across, the ascent and descent down.
    const qreal ascent = qRound(font.ascent());
    const qreal height = ascent + qRound(font.descent());
    const QPointF origin(box.left() + qRound((box.width() - width) / 2),
                         box.top() + qRound((box.height() - height) / 2) + ascent);
    painter.drawGlyphRun(origin, run);
    return true;
}
