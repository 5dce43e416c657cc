// Names the characters a font lacks by code and Unicode name, as the Unicode page names them.
#include "catalogue/MissingCharactersLine.h"
#include "catalogue/UnicodeSearch.h"
#include "platform/UnicodeData.h"
#include <QCoreApplication>
#include <QStringList>

namespace {
// More would run past the list's width at every size.
constexpr size_t kNamed = 8;
}

QString missingCharactersLine(const std::vector<char32_t>& missing)
{
    QStringList named;
    for (size_t i = 0; i < missing.size() && i < kNamed; ++i)
        named << unicodeCodeText(missing[i]) + ' ' + UnicodeData::characterName(missing[i]);
    const QString list = named.join(QStringLiteral(", "));
    if (missing.size() <= kNamed)
        return QCoreApplication::translate("ShowAllSelectedPage", "Missing: %1").arg(list);
    return QCoreApplication::translate("ShowAllSelectedPage", "Missing: %1 and %n more", nullptr,
                                       int(missing.size() - kNamed))
        .arg(list);
}
