// Paints the box's lines with VariedText where Qt's layout put them, and keeps itself over the box's viewport.
#include "catalogue/VariedSampleOverlay.h"
#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

namespace {
// lineRaster compares the store with this before each lookup and empties it whole once it is
// exceeded, so at most 257 line rasters are held at a time.
constexpr qsizetype kCachedLines = 256;
}

// As a child of the viewport the overlay shares its coordinates and lies over what the box paints
// there. The text colour is taken here, before setBoxTextVisible can turn the palette's own text
// colour transparent.
VariedSampleOverlay::VariedSampleOverlay(QTextEdit* box_)
    : QWidget(box_->viewport()), box(box_), boxText(box_->palette().color(QPalette::Text))
{
    setObjectName("variedSample");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    box->viewport()->installEventFilter(this);
    connect(box, &QTextEdit::textChanged, this, qOverload<>(&QWidget::update));
    connect(box->verticalScrollBar(), &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
    connect(box->horizontalScrollBar(), &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
    // Without an explicit hide the overlay would appear along with its parent. isDrawing reads
    // this same state.
    hide();
}

bool VariedSampleOverlay::showFace(const QString& file, int faceIndex)
{
    // Rasters are stored by line text alone, so those of the previous face must go before the same
    // text is asked for again. setSetting and setPixelSize clear them for the same reason.
    lines.clear();
    if (!face.open(file, faceIndex)) {
        stop();
        return false;
    }
    setGeometry(box->viewport()->rect());
    setBoxTextVisible(false);
    show();
    update();
    return true;
}

void VariedSampleOverlay::stop()
{
    hide();
    setBoxTextVisible(true);
}

void VariedSampleOverlay::setSetting(const QList<double>& coordinates, const QList<FeatureSetting>& features,
                                     const LanguageFeatures& system)
{
    face.setCoordinates(coordinates);
    face.setFeatures(features);
    face.setLanguage(system.script, system.language);
    lines.clear();
    update();
}

void VariedSampleOverlay::setPixelSize(int pixels)
{
    face.setPixelSize(pixels);
    lines.clear();
    update();
}

void VariedSampleOverlay::setBoxTextVisible(bool visible)
{
    QPalette pal = box->palette();
    pal.setColor(QPalette::Text, visible ? boxText : QColor(Qt::transparent));
    box->setPalette(pal);
}

bool VariedSampleOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == box->viewport() && event->type() == QEvent::Resize)
        setGeometry(box->viewport()->rect());
    return QWidget::eventFilter(watched, event);
}

// The reference points into the hash, which the next call may clear or grow, so a caller must
// finish with it before asking for another line, as paintEvent does.
const BaselineRaster& VariedSampleOverlay::lineRaster(const QString& line)
{
    if (lines.size() > kCachedLines)
        lines.clear();
    auto it = lines.find(line);
    if (it == lines.end()) {
        BaselineRaster raster = face.line(line);
        // The ink takes the box's own text colour, as its text would.
        if (!raster.coverage.isNull()) {
            QImage ink(raster.coverage.size(), QImage::Format_ARGB32_Premultiplied);
            ink.fill(boxText);
            // DestinationIn keeps the solid text colour in proportion to the coverage's alpha, so
            // half covered edge pixels end up half transparent in that colour.
            QPainter mask(&ink);
            mask.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            mask.drawImage(0, 0, raster.coverage);
            mask.end();
            raster.coverage = ink;
        }
        it = lines.insert(line, raster);
    }
    return *it;
}

void VariedSampleOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPointF scroll(box->horizontalScrollBar()->value(), box->verticalScrollBar()->value());
    QAbstractTextDocumentLayout* layout = box->document()->documentLayout();
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        const QRectF blockBox = layout->blockBoundingRect(block).translated(-scroll);
        if (blockBox.bottom() < 0)
            continue;
        // Blocks follow each other downwards, so the first one below the viewport ends the walk.
        if (blockBox.top() > height())
            break;
        const QTextLayout* lineLayout = block.layout();
        for (int i = 0; i < lineLayout->lineCount(); ++i) {
            const QTextLine line = lineLayout->lineAt(i);
            const QString text = block.text().mid(line.textStart(), line.textLength());
            const BaselineRaster& raster = lineRaster(text);
            if (raster.coverage.isNull())
                continue;
            // A line's position is its top left corner within the block; adding the ascent moves
            // down to the baseline, from which the raster's offset is counted.
            const QPointF origin = blockBox.topLeft() + line.position() + QPointF(0, line.ascent());
            painter.drawImage(origin.toPoint() + raster.offset, raster.coverage);
        }
    }
}
