// The drawing calls of one printed page, kept so the page can be drawn again elsewhere.
#pragma once
#include "platform/Canvas.h"
#include <QList>

struct PageRecording {
    struct Op {
        enum Kind { Font, Pen, Text, Move, Line, Rect } kind;
        QRect rect; // Text, Move and Line use its top-left corner
        QString text;
        int size = 0; // font size, pen width
        FontStyle style;
    };
    QList<Op> ops;

    // Makes the same calls on the canvas, in the same order.
    void replay(Canvas& canvas) const;
    // The texts drawn, in drawing order.
    QStringList texts() const;
};

// A canvas that passes every call on and records the drawing calls into the page, when
// there is one.
class PageRecorder final : public Canvas {
public:
    explicit PageRecorder(Canvas& passedTo) : inner(passedTo) {}
    // Records from here into the page (none: stops recording), beginning with the font
    // and pen in force, which earlier pages set.
    void recordInto(PageRecording* page);

    void setFont(const QString& name, int size, FontStyle style) override;
    QString fontName() const override { return inner.fontName(); }
    int fontSize() const override { return inner.fontSize(); }
    FontStyle fontStyle() const override { return inner.fontStyle(); }
    int fontPixelsPerInch() const override { return inner.fontPixelsPerInch(); }
    void setPenWidth(int width) override;
    void textOut(int x, int y, const QString& text) override;
    int textWidth(const QString& text) override { return inner.textWidth(text); }
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    int drawText(const QRect& rect, const QString& text) override;
    int deviceDpiX() const override { return inner.deviceDpiX(); }
    int deviceDpiY() const override { return inner.deviceDpiY(); }
    QStringList takeFaceProblems() override { return inner.takeFaceProblems(); }

private:
    void record(PageRecording::Op op);
    Canvas& inner;
    PageRecording* page = nullptr;
    int penWidth = 1;
};
