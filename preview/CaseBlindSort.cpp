// Case-blind order from keys of lower-cased ASCII bytes kept side by side in one buffer.
#include "preview/CaseBlindSort.h"
#include "platform/CaseBlindOrder.h"
#include <QByteArray>
#include <algorithm>
#include <cstring>

namespace {
// A text's key: where its lower-cased bytes lie in the buffer, or no bytes for a text
// that is not plain ASCII, which is compared as a text.
struct Key {
    qsizetype text;
    qsizetype start;
    qsizetype length; // -1 when not plain ASCII
};

qsizetype appendLowerAscii(QByteArray& folded, const QString& text)
{
    const qsizetype start = folded.size();
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit >= 0x80) {
            folded.truncate(start);
            return -1;
        }
        folded.append(char(unit >= u'A' && unit <= u'Z' ? unit + (u'a' - u'A') : unit));
    }
    return folded.size() - start;
}
}

QList<qsizetype> caseBlindOrder(const QStringList& texts)
{
    // With tens of thousands of names held in as many places in memory, a sort comparing
    // the texts themselves spends most of its time fetching them.
    qsizetype total = 0;
    for (const QString& text : texts)
        total += text.size();
    QByteArray folded;
    folded.reserve(total);
    QList<Key> keys;
    keys.reserve(texts.size());
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const qsizetype start = folded.size();
        keys.append({i, start, appendLowerAscii(folded, texts[i])});
    }
    const char* bytes = folded.constData();
    // For plain ASCII, comparing lower-cased bytes, then lengths, is what caseBlindLess does.
    std::stable_sort(keys.begin(), keys.end(), [&](const Key& a, const Key& b) {
        if (a.length < 0 || b.length < 0)
            return caseBlindLess(texts[a.text], texts[b.text]);
        const int order = std::memcmp(bytes + a.start, bytes + b.start, size_t(std::min(a.length, b.length)));
        return order != 0 ? order < 0 : a.length < b.length;
    });
    QList<qsizetype> order;
    order.reserve(keys.size());
    for (const Key& key : keys)
        order.append(key.text);
    return order;
}

void sortCaseBlind(QStringList& texts)
{
    QStringList sorted;
    sorted.reserve(texts.size());
    for (const qsizetype i : caseBlindOrder(texts))
        sorted.append(texts[i]);
    texts = std::move(sorted);
}
