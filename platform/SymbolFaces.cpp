// Asks the family's faces for a symbol character set, stopping at the first that has one.
#include "platform/SymbolFaces.h"
#include "platform/FontServices.h"

bool isSymbolFace(FontServices& fonts, const QString& family)
{
    bool symbol = false;
    fonts.enumFontFamilies(family, [&symbol](const FaceMetrics& face) {
        symbol = face.charSet == SYMBOL_CHARSET;
        return symbol ? 0 : 1;
    });
    return symbol;
}
