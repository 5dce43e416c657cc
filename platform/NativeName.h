// File names as the file system holds them: bytes, which need not be UTF-8.
#pragma once
#include <QByteArray>
#include <QString>

// A name's bytes are kept whole from the directory listing to open(): valid UTF-8 reads
// as its characters, and every byte of anything else as a lone low surrogate U+DC80 to
// U+DCFF, which no UTF-8 name can hold, so encode(decode(bytes)) == bytes for every name.
// For names that are valid UTF-8 both agree with QFile::encodeName and decodeName.
namespace NativeName {
QString decode(const QByteArray& bytes);
QByteArray encode(const QString& name);
// For showing in a list: each byte that is not UTF-8 shows as U+FFFD.
QString display(const QString& name);
}
