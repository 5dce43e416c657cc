// Blank trimming, case-blind names, quote removal and the 1023-character cut of profile values.
#include "platform/ProfileRules.h"

namespace {
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool hasLineBreak(const QString& text)
{
    return text.contains(u'\r') || text.contains(u'\n');
}

bool isQuote(QChar c)
{
    return c == u'"' || c == u'\'';
}

// The size check keeps a lone quote character from being taken for a pair. Both ends must be the
// same character, and only one pair goes, so quotes nested inside remain.
QStringView withoutEnclosingQuotes(QStringView value)
{
    if (value.size() >= 2 && isQuote(value.front()) && value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

// Never split a surrogate pair at the cut.
QStringView cutToMaxLength(QStringView value)
{
    if (value.size() <= ProfileRules::kMaxValueLength)
        return value;
    qsizetype length = ProfileRules::kMaxValueLength;
    // Reading at the cut length is in range because the value is longer than that here. If units
    // 1022 and 1023 form a pair, the cut moves to 1022 and drops both.
    if (value.at(length - 1).isHighSurrogate() && value.at(length).isLowSurrogate())
        --length;
    return value.left(length);
}
}

// Only spaces and tabs go. The second loop stops at begin, so a text of blanks alone gives an
// empty view. The result points into the caller's text.
QStringView ProfileRules::trimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

bool ProfileRules::sameName(QStringView a, QStringView b)
{
    return trimBlanks(a).compare(trimBlanks(b), Qt::CaseInsensitive) == 0;
}

// The order matters: trimming first brings the quotes to the ends, blanks inside the quotes
// survive, and the quotes do not count towards the maximum length.
QString ProfileRules::valueAsRead(QStringView textAfterEquals)
{
    return cutToMaxLength(withoutEnclosingQuotes(trimBlanks(textAfterEquals))).toString();
}

bool ProfileRules::canWrite(const QString& section, const QString& key, const QString& value)
{
    const QStringView sectionName = trimBlanks(section);
    const QStringView keyName = trimBlanks(key);
    if (sectionName.isEmpty() || hasLineBreak(section) || section.contains(u']'))
        return false;
    if (keyName.isEmpty() || hasLineBreak(key) || key.contains(u'=') || keyName.startsWith(u'['))
        return false;
    // A value may be empty or hold "=", since only the first "=" of a line divides it.
    return !hasLineBreak(value);
}
