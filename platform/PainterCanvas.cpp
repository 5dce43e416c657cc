// Canvas calls on a QPainter: the face's own glyphs only, rectangle text stepped by the font's height,
// each face added to Qt from its file's bytes under a family of its own.
#include "platform/PainterCanvas.h"
#include "platform/RectText.h"
#include <QCoreApplication>
#include <QFontDatabase>
#include <QPainter>
#include <cmath>

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("PainterCanvas", text);
}
}

PainterCanvas::~PainterCanvas()
{
    releaseFaces();
}

void PainterCanvas::attach(QPainter* p, int x, int y)
{
    painter = p;
    dpiX = x;
    dpiY = y;
    pixelsPerInch = y;
    applyFont();
    painter->setPen(pen);
}

void PainterCanvas::detach()
{
    painter = nullptr;
    fontMetrics.reset();
}

void PainterCanvas::releaseFaces()
{
    currentFileFace = nullptr;
    for (const auto& [key, face] : fileFaces)
        if (face.addedFont >= 0)
            QFontDatabase::removeApplicationFont(face.addedFont);
    fileFaces.clear();
    printFaces.clear();
    namedFaces.clear();
    faceReleased = true;
}

void PainterCanvas::setFont(const QString& n, int s, FontStyle st)
{
    name = n;
    size = s;
    style = st;
    problemShown = false;
    applyFont();
}

int PainterCanvas::pixelSize() const
{
    return qMax(1, int(std::lround(double(size) * pixelsPerInch / 72.0)));
}

// Qt finds faces by family: a face given by its file goes in as a file of its own whose
// family no other face has, so that nothing installed or added stands in for it.
PainterCanvas::FileFace& PainterCanvas::fileFace(const QString& path, int index)
{
    const QString key = path + '\n' + QString::number(index);
    const auto found = fileFaces.find(key);
    if (found != fileFaces.end())
        return found->second;
    FileFace face;
    face.print = printFaces.face(path, index);
    if (face.print->drawable() && !face.print->bitmapsOnly()) {
        // Numbered for the process: another canvas (the print preview's) may hold faces meanwhile.
        static int added = 0;
        const QString family = QString("Glyphara Print Face %1").arg(++added);
        if (const std::optional<QByteArray> renamed = face.print->renamedFile(family)) {
            face.addedFont = QFontDatabase::addApplicationFontFromData(*renamed);
            face.family = family;
        } else {
            // A face without tables to rename (Type 1) goes in as it is, under its own family.
            face.addedFont = QFontDatabase::addApplicationFontFromData(*face.print->drawingBytes());
            face.family = QFontDatabase::applicationFontFamilies(face.addedFont).value(0);
            face.styleName = face.print->styleName();
        }
    }
    return fileFaces.emplace(key, face).first->second;
}

void PainterCanvas::applyFont()
{
    faceReleased = false;
    // Every face is drawn from its file as the job read it: the file given, or the one
    // fontconfig matches for the name and style, as the cairo canvas finds it.
    const FaceFile named = style.file.isEmpty() ? faceNamed() : FaceFile{};
    const QString path = style.file.isEmpty() ? QString::fromLocal8Bit(named.path) : style.file;
    currentFileFace = path.isEmpty() ? nullptr : &fileFace(path, style.file.isEmpty() ? named.index : style.faceIndex);
    // Only the face's own glyphs go on paper: a specimen must never borrow a glyph.
    const QString family = currentFileFace ? currentFileFace->family : name;
    font = QFont(family);
    font.setFamilies({family});
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setPixelSize(pixelSize());
    if (!currentFileFace) {
        font.setBold(style.bold);
        font.setItalic(style.italic);
        if (!style.styleName.isEmpty())
            font.setStyleName(style.styleName);
    } else {
        // The face alone in its family: bold or italic asked of it is made up, as the
        // screen does, and a face given by its file is only ever itself.
        if (!currentFileFace->styleName.isEmpty())
            font.setStyleName(currentFileFace->styleName);
        font.setBold(named.synthesizeBold);
        font.setItalic(named.synthesizeOblique);
    }
    fontMetrics.reset();
    if (painter)
        painter->setFont(font);
}

void PainterCanvas::reloadReleasedFace()
{
    if (faceReleased)
        applyFont();
}

FaceFile PainterCanvas::faceNamed()
{
    const QString key = name.toCaseFolded() + '\n' + QString::number(style.bold) + QString::number(style.italic) +
                        '\n' + style.styleName;
    auto found = namedFaces.find(key);
    if (found == namedFaces.end())
        found = namedFaces.insert(key, matchFaceFile(name, style));
    return *found;
}

const QFontMetrics& PainterCanvas::metrics()
{
    if (!fontMetrics)
        fontMetrics.emplace(font, painter ? painter->device() : nullptr);
    return *fontMetrics;
}

void PainterCanvas::setPenWidth(int width)
{
    // Width 0 is the device's thinnest line.
    pen.setWidth(qMax(0, width));
    if (painter)
        painter->setPen(pen);
}

QStringList PainterCanvas::takeFaceProblems()
{
    return std::exchange(problems, {});
}

bool PainterCanvas::showProblemOnce(int x, int top)
{
    if (!currentFileFace || currentFileFace->print->drawable())
        return false;
    if (problemShown || !painter)
        return true;
    problemShown = true;
    const QString problem = currentFileFace->print->problem();
    if (!problems.contains(problem))
        problems << problem;
    // The line goes in the default face, at the size asked for.
    painter->drawText(QPoint(x, top + metrics().ascent()), tr("This face cannot be printed: %1").arg(problem));
    return true;
}

// A face of bitmaps only: its glyphs as images of the page's own pixels.
void PainterCanvas::showImageLine(int x, int baseline, const QString& text)
{
    const PrintFace& print = *currentFileFace->print;
    print.forEachGlyphImage(print.shape(text, pixelSize(), x, baseline), pixelSize(),
                            [this](const PrintFace::GlyphImage& glyph) {
                                painter->drawImage(QRect(glyph.topLeft, glyph.image.size()), glyph.image);
                            });
}

void PainterCanvas::textOut(int x, int y, const QString& text)
{
    reloadReleasedFace();
    if (!painter || showProblemOnce(x, y))
        return;
    if (currentFileFace && currentFileFace->print->bitmapsOnly()) {
        showImageLine(x, y + currentFileFace->print->metrics(pixelSize()).ascent, text);
        return;
    }
    painter->drawText(QPoint(x, y + metrics().ascent()), text);
}

int PainterCanvas::textWidth(const QString& text)
{
    reloadReleasedFace();
    if (currentFileFace && !currentFileFace->print->drawable())
        return 0;
    if (currentFileFace && currentFileFace->print->bitmapsOnly())
        return int(std::lround(currentFileFace->print->shape(text, pixelSize()).advance));
    return metrics().horizontalAdvance(text);
}

void PainterCanvas::moveTo(int x, int y)
{
    penPosition = QPoint(x, y);
}

void PainterCanvas::lineTo(int x, int y)
{
    if (painter)
        painter->drawLine(penPosition, QPoint(x, y));
    penPosition = QPoint(x, y);
}

int PainterCanvas::drawText(const QRect& rect, const QString& text)
{
    if (!painter)
        return 0;
    reloadReleasedFace();
    if (currentFileFace && currentFileFace->print->bitmapsOnly()) {
        const PrintFace& print = *currentFileFace->print;
        const PrintFace::Metrics m = print.metrics(pixelSize());
        const RectTextLayout layout = layoutRectText(
            [&](const QString& part) { return int(std::lround(print.shape(part, pixelSize()).advance)); },
            m.ascent + m.descent, rect.width(), text);
        painter->save();
        painter->setClipRect(rect);
        for (int i = 0; i < layout.lines.size() && rect.top() + i * layout.lineHeight <= rect.bottom(); ++i)
            showImageLine(rect.left(), rect.top() + i * layout.lineHeight + m.ascent, layout.lines[i].text);
        painter->restore();
        return layout.height();
    }
    // Qt's own rectangle text puts the font's leading between lines; ours steps by the
    // font's height, so paragraphs take the room the page layout counts on.
    const RectTextLayout layout = layoutRectText(font, painter->device(), rect.width(), text);
    if (!showProblemOnce(rect.left(), rect.top()))
        drawRectText(*painter, rect, layout);
    return layout.height();
}
