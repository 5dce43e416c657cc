#pragma once
#include <QString>

// "7.5 point": one decimal, with the given decimal separator.
QString paragraphSizeLabel(float size, const QString& decimalSeparator);
