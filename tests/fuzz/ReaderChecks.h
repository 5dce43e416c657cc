#pragma once
#include <QByteArrayView>
#include <QString>

// Runs the name reader over bytes and checks what must hold for any input: a listed
// full name has at least 2 characters, no names carry control characters or outer
// blanks, the file name is the one given, the result does not change on a second
// run, and bytes after a readable font do not change what it reads. Empty when all
// hold; otherwise what failed.
QString checkNameReader(QByteArrayView bytes);
