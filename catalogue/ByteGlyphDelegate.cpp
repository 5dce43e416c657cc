// Maps each byte code of a Font Map cell to the character the face keeps it at.
#include "catalogue/ByteGlyphDelegate.h"
#include "platform/Charset.h"

QString ByteGlyphDelegate::displayText(const QVariant& value, const QLocale&) const
{
    QString shown;
    for (char code : Charset::toBytes(value.toString()))
        shown += Charset::byteToChar(static_cast<unsigned char>(code), symbolFace);
    return shown;
}
