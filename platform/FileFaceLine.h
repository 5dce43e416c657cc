// A line of text drawn straight from a face's file, for a picture that must not wait for Qt's font database.
#pragma once
#include <QRect>
#include <QString>

class QPainter;

// Draws the text centred in the box, in the painter's pen colour, in the family's face of
// that weight as the face table finds it, at a size in pixels. Qt would list every
// installed face the first time it draws text through a font; this reads one file. False,
// drawing nothing, when no face file can be read; draw through a QFont then.
bool drawFileFaceLine(QPainter& painter, const QString& family, bool bold, int pixelSize, const QRect& box,
                      const QString& text);
