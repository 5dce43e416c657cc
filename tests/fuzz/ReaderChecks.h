// Checks that must hold for the name reader whatever bytes it is given.
#pragma once
#include <QByteArrayView>
#include <QString>

// Runs the name reader over bytes and checks what must hold for any input: a single
// font is read from its start and a collection's face offsets lie inside the file; a
// listed full name has at least 2 characters; no names carry control characters or
// outer blanks; the file name is the one given; face indexes rise and stay below the
// face count; the result does not change on a second run; the detail names are
// trimmed and free of control characters but line breaks; and bytes after a readable
// font do not change what it reads. Empty when all hold; otherwise what failed.
QString checkNameReader(QByteArrayView bytes);
