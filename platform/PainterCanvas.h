// The canvas over a QPainter on a printer page, with exact text rectangles.
#pragma once
#include "platform/Canvas.h"
#include <QFont>
#include <QFontMetrics>
#include <QPen>
#include <QPoint>
#include <optional>

class QPainter;

// A canvas over a painter on a printer page. Without a painter (no document open)
// it keeps its font and pen but draws nothing.
class PainterCanvas : public Canvas {
public:
    // Beginning a document: the font's resolution becomes the device's.
    void attach(QPainter* painter, int dpiX, int dpiY);
    void detach();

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

private:
    void applyFont();
    const QFontMetrics& metrics();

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
};
