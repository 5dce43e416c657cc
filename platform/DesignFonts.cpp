#include "platform/DesignFonts.h"
#include <QFont>
#include <QStringList>

void useDesignFontSubstitutes()
{
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "Arimo", "DejaVu Sans"});
    QFont::insertSubstitutions("System", {"Liberation Sans", "Arimo", "DejaVu Sans"});
}
