// Canvas, the drawing calls every printout makes, and FontStyle, the style a font is asked for in.
#pragma once
#include <QRect>
#include <QString>
#include <QStringList>

struct FontStyle {
    FontStyle() = default;
    FontStyle(bool isBold, bool isItalic, QString faceStyleName = {})
        : bold(isBold), italic(isItalic), styleName(std::move(faceStyleName))
    {}
    bool bold = false;
    bool italic = false;
    // A face named by its style ("ExtraLight", "Condensed Bold") where bold and italic
    // alone cannot pick it; empty otherwise.
    QString styleName;
    // A face named by its font file and FreeType's face index (the named instance + 1 in
    // the high 16 bits): drawn in that very face whatever is installed, the name being
    // only what the canvas reports. Empty: the face is found by name and style.
    QString file;
    int faceIndex = 0;
    bool operator==(const FontStyle&) const = default;

    static FontStyle ofFile(QString path, int index)
    {
        FontStyle style;
        style.file = std::move(path);
        style.faceIndex = index;
        return style;
    }
};

// The drawing surface of an open printer document, in device pixels from the corner
// of the printable area.
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void setFont(const QString& name, int size, FontStyle style) = 0;
    virtual QString fontName() const = 0;
    virtual int fontSize() const = 0;
    virtual FontStyle fontStyle() const = 0;
    // The font's own resolution; beginning a document sets it to the printer's LOGPIXELSY.
    virtual int fontPixelsPerInch() const = 0;
    virtual void setPenWidth(int width) = 0;
    // Places the text by the top-left corner of its text cell.
    virtual void textOut(int x, int y, const QString& text) = 0;
    virtual int textWidth(const QString& text) = 0;
    virtual void moveTo(int x, int y) = 0;
    virtual void lineTo(int x, int y) = 0;
    // Word-wrapped text in the rectangle, "&" marking a mnemonic, CR LF ending a line,
    // clipped at the rectangle; returns the height of all formatted lines.
    virtual int drawText(const QRect& rect, const QString& text) = 0;
    // GetDeviceCaps LOGPIXELSX and LOGPIXELSY.
    virtual int deviceDpiX() const = 0;
    virtual int deviceDpiY() const = 0;
    // The faces that could not be drawn since the last call, each as its file and the
    // cause; the canvas printed a line saying so in their place.
    virtual QStringList takeFaceProblems() { return {}; }
};
