// Byte codes 32 to 255 as the characters a face shows for them, and text back to byte codes.
#pragma once
#include <QChar>
#include <QString>

// Byte codes as the program's fonts see them: Windows-1252 characters for ordinary
// faces, U+F000 + code for faces with a symbol character set.
namespace Charset {
QChar byteToChar(unsigned char code, bool symbolFace = false);
// Characters that have no byte code become '?'.
QByteArray toBytes(const QString& text);
QString fromBytes(const QByteArray& bytes);
}
