// Case-blind order with an ASCII fast path.
#include "platform/CaseBlindOrder.h"
#include <algorithm>

namespace {
char16_t asciiLower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}
}

bool caseBlindLess(const QString& a, const QString& b)
{
    const qsizetype common = std::min(a.size(), b.size());
    const QChar* x = a.constData();
    const QChar* y = b.constData();
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t p = x[i].unicode();
        const char16_t q = y[i].unicode();
        // The part already passed is equal ignoring case, so comparing both names again from their
        // start cannot change the result.
        if (p >= 0x80 || q >= 0x80)
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        // Lowering puts "_" (0x5F) before "B", taken as 0x62 and not 0x42.
        if (asciiLower(p) != asciiLower(q))
            return asciiLower(p) < asciiLower(q);
    }
    return a.size() < b.size();
}
