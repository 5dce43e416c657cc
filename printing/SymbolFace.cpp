/*
 * Tells symbol faces by charset: the callback returns 0 to stop at the first face, and false
 * stands when none is reported.
 */
#include "printing/SymbolFace.h"
#include "platform/FontServices.h"

bool isSymbolFace(FontServices& fonts, const QString& family)
{
    bool symbol = false;
    fonts.enumFontFamilies(family, [&symbol](const FaceMetrics& face) {
        symbol = face.charSet == SYMBOL_CHARSET;
        return 0;
    });
    return symbol;
}
