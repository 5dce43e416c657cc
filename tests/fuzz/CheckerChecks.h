// What must hold for the font file check on any input, shared by the fuzz target and the corpus replay.
#pragma once
#include <QByteArrayView>
#include <QString>

// Empty when the check keeps its promises on these bytes: it ends, every reason is a
// non-empty line of text, and it says the same twice. Otherwise what broke.
QString checkFontChecker(QByteArrayView bytes);
