// The byte-keeping file name codec.
#include "platform/NativeName.h"
#include <QByteArrayView>

namespace {
// Converts file names between raw bytes and QString without losing bytes that are not valid UTF-8.
// Decoding turns each such byte into one code unit above this base, and encoding and display find
// those units again with a shared test.
constexpr char16_t kEscapeBase = 0xDC00;

// A low surrogate after a high one is half of an ordinary character, not an escaped byte.
bool isEscapedByte(const QString& name, qsizetype i)
{
    const char16_t u = name.at(i).unicode();
    const bool pairedLow = i > 0 && name.at(i - 1).isHighSurrogate();
    return u >= 0xDC80 && u <= 0xDCFF && !pairedLow;
}

// Gives 0 for a byte that cannot begin a multibyte sequence; decode handles ASCII before asking.
qsizetype sequenceLength(uchar lead)
{
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}
}

QString NativeName::decode(const QByteArray& bytes)
{
    if (QByteArrayView(bytes).isValidUtf8())
        return QString::fromUtf8(bytes);
    QString name;
    for (qsizetype i = 0; i < bytes.size();) {
        const uchar lead = uchar(bytes.at(i));
        const qsizetype length = lead < 0x80 ? 1 : sequenceLength(lead);
        const QByteArrayView sequence = QByteArrayView(bytes).sliced(i, std::min(length, bytes.size() - i));
        // The size test catches a name that ends mid-character. In 61 E9 62, E9 wants three bytes
        // but two remain, so it becomes U+DCE9 and 62 is read afresh.
        if (length > 0 && sequence.size() == length && sequence.isValidUtf8()) {
            name += QString::fromUtf8(sequence);
            i += length;
        } else {
            name += QChar(char16_t(kEscapeBase + lead));
            ++i;
        }
    }
    return name;
}

QByteArray NativeName::encode(const QString& name)
{
    QByteArray bytes;
    qsizetype plain = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (!isEscapedByte(name, i))
            continue;
        bytes += QStringView(name).sliced(plain, i - plain).toUtf8();
        bytes += char(name.at(i).unicode() - kEscapeBase);
        plain = i + 1;
    }
    return bytes + QStringView(name).sliced(plain).toUtf8();
}

QString NativeName::display(const QString& name)
{
    QString shown = name;
    for (qsizetype i = 0; i < shown.size(); ++i)
        if (isEscapedByte(name, i))
            shown[i] = QChar::ReplacementCharacter;
    return shown;
}
