// Case-blind order from keys of lower-cased ASCII bytes kept side by side in one buffer.
#include "platform/CaseBlindSort.h"
#include "platform/CaseBlindOrder.h"
#include <QByteArray>
#include <algorithm>
#include <cstring>

namespace {
constexpr qsizetype kHeadBytes = 8;

// A text's key: its first lower-cased bytes as one number, which settles most comparisons
// alone, and where all of them lie in the buffer; no bytes for a text that is not plain
// ASCII, which is compared as a text.
struct Key {
    quint64 head;
    qsizetype text;
    qsizetype start;
    qsizetype length; // -1 when not plain ASCII
};

// The first bytes, the first one highest, and zeros after a shorter text's end.
quint64 headOf(const char* bytes, qsizetype length)
{
    quint64 head = 0;
    for (qsizetype i = 0; i < kHeadBytes; ++i)
        head = (head << 8) | (i < length ? uchar(bytes[i]) : 0);
    return head;
}

// Writes the text's lower-cased bytes at out; -1 when it is not plain ASCII.
qsizetype writeLowerAscii(char* out, const QString& text)
{
    const QChar* units = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = units[i].unicode();
        if (unit >= 0x80)
            return -1;
        out[i] = char(unit >= u'A' && unit <= u'Z' ? unit + (u'a' - u'A') : unit);
    }
    return text.size();
}
}

QList<qsizetype> caseBlindOrder(const QStringList& texts)
{
    // With tens of thousands of names held in as many places in memory, a sort comparing
    // the texts themselves spends most of its time fetching them.
    qsizetype total = 0;
    for (const QString& text : texts)
        total += text.size();
    QByteArray folded(total, Qt::Uninitialized);
    QList<Key> keys;
    keys.reserve(texts.size());
    qsizetype start = 0;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const qsizetype length = writeLowerAscii(folded.data() + start, texts[i]);
        keys.append({length < 0 ? 0 : headOf(folded.constData() + start, length), i, start, length});
        start += texts[i].size();
    }
    const char* bytes = folded.constData();
    // For plain ASCII, comparing lower-cased bytes, then lengths, is what caseBlindLess does.
    // Equal heads mean equal bytes up to the shorter text's end or the head's: a zero after
    // a text's end is no byte of it, and the lengths then decide.
    std::stable_sort(keys.begin(), keys.end(), [&](const Key& a, const Key& b) {
        if (a.length < 0 || b.length < 0)
            return caseBlindLess(texts[a.text], texts[b.text]);
        if (a.head != b.head)
            return a.head < b.head;
        const qsizetype common = std::min(a.length, b.length);
        if (common > kHeadBytes) {
            const int order =
                std::memcmp(bytes + a.start + kHeadBytes, bytes + b.start + kHeadBytes, size_t(common - kHeadBytes));
            if (order != 0)
                return order < 0;
        }
        return a.length < b.length;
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
