// Names the characters a font lacks by code and Unicode name, as the Unicode page names them.
#include "catalogue/MissingCharactersLine.h"
#include "catalogue/UnicodeSearch.h"
#include "platform/UnicodeData.h"
#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace {
// More would run past the list's width at every size.
constexpr size_t kNamed = 8;

QString lineNaming(const std::vector<char32_t>& missing, size_t named)
{
    QStringList names;
    for (size_t i = 0; i < named; ++i)
        names << unicodeCodeText(missing[i]) + ' ' + UnicodeData::characterName(missing[i]);
    const QString list = names.join(QStringLiteral(", "));
    if (named == missing.size())
        return QCoreApplication::translate("ShowAllSelectedPage", "Missing: %1").arg(list);
    return QCoreApplication::translate("ShowAllSelectedPage", "Missing: %1 and %n more", nullptr,
                                       int(missing.size() - named))
        .arg(list);
}
}

QString missingCharactersLine(const std::vector<char32_t>& missing, const std::function<bool(const QString&)>& fits)
{
    for (size_t named = std::min(missing.size(), kNamed); named > 1; --named)
        if (const QString line = lineNaming(missing, named); fits(line))
            return line;
    return lineNaming(missing, std::min<size_t>(missing.size(), 1));
}
