// The drawing calls the Show All Selected list makes, so it can be drawn on screen or recorded.
#pragma once
#include "platform/Canvas.h"
#include <QString>

class VariedText;

// What the Show All Selected list draws on: a font, then text by its top-left corner.
class SampleSurface {
public:
    virtual ~SampleSurface() = default;
    virtual void setFont(const QString& face, int pointSize, FontStyle style) = 0;
    virtual void textOut(int x, int y, const QString& text) = 0;
    // The text in the font last set, with the characters its face lacks in other fonts'
    // glyphs, as the interface's own captions show them: a name in another script.
    virtual void borrowingTextOut(int x, int y, const QString& text) = 0;
    // The text in a face at a chosen point of its design space and with chosen features,
    // at the size the last font was set at; the face's ascent puts it on its baseline.
    virtual void variedTextOut(int x, int y, VariedText& face, const QString& text) = 0;
    // The width in pixels of the text in the font last set.
    virtual int textWidth(const QString& text) = 0;
    // The ascent and descent in pixels of the font the last text was drawn in.
    virtual int lineHeight() const = 0;
};
