// RecordingSurface, a sample surface that keeps every line the Show All Selected list draws, and with what.
#pragma once
#include "catalogue/SampleSurface.h"
#include "platform/VariedText.h"
#include <QHash>
#include <QList>
#include <QStringList>
#include <cmath>

// Every line drawn, with the font it was drawn in; a line drawn at a chosen point of a
// face's design space keeps its pixels, drawn at the size the surface's resolution gives.
struct RecordingSurface : SampleSurface {
    struct Line {
        QString face;
        int size = 0;
        FontStyle style;
        int x = 0;
        int y = 0;
        QString text;
        bool varied = false;
        BaselineRaster ink; // a varied line's
        bool borrowing = false;
    };
    QList<Line> lines;
    QString face;
    int size = 0;
    FontStyle style;
    int pixelsPerInch = 120;
    void setFont(const QString& f, int s, FontStyle st) override
    {
        face = f;
        size = s;
        style = st;
    }
    void textOut(int x, int y, const QString& text) override
    {
        lines.push_back({face, size, style, x, y, text, false, {}});
    }
    void borrowingTextOut(int x, int y, const QString& text) override
    {
        lines.push_back({face, size, style, x, y, text, false, {}, true});
    }
    void variedTextOut(int x, int y, VariedText& varied, const QString& text) override
    {
        varied.setPixelSize(int(std::lround(size * pixelsPerInch / 72.0)));
        lines.push_back({face, size, style, x, y, text, true, varied.line(text)});
    }
    // Every character as wide as a test gives; 0: any text fits.
    int characterWidth = 0;
    int textWidth(const QString& text) override { return int(text.size()) * characterWidth; }
    // Each face's ascent and descent in pixels, as a test gives them; 0 for the rest.
    QHash<QString, int> lineHeights;
    int lineHeight() const override { return lineHeights.value(face); }
    QList<int> tops() const
    {
        QList<int> ys;
        for (const Line& l : lines)
            ys << l.y;
        return ys;
    }
    // The first line of each row: the rows of name and sample alone.
    QStringList names() const
    {
        QStringList n;
        for (qsizetype i = 0; i < lines.size(); i += 2)
            n << lines[i].text;
        return n;
    }
};
