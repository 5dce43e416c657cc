#include "platform/Locale.h"
#include <QLocale>

QString Locale::decimalSeparator()
{
    return QLocale::system().decimalPoint();
}
