// The locale's decimal separator for the paragraph size labels.
#pragma once
#include <QString>

// The user's locale settings, as far as the printouts use them.
namespace Locale {
QString decimalSeparator();
}
