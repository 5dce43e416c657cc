// The decimal separator from the system's locale.
#include "platform/Locale.h"
#include <QLocale>

QString Locale::decimalSeparator()
{
    return QLocale::system().decimalPoint();
}
