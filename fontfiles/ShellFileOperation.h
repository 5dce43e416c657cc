// The classic shell file operation over delimited lists of names, as the installation calls it.
#pragma once
#include "platform/Shell.h"
#include <QChar>
#include <QString>

// Names in the lists that ShellFileOperation takes are separated by this character.
inline constexpr QChar kShellListDelimiter = u',';
// A list of one whole name: no file name holds a zero character, so a comma or any
// other character stays part of the name.
inline constexpr QChar kSingleNameList = u'\0';

// Replaces every OldChar in S by NewChar.
void ReplaceChar(QString& S, QChar OldChar, QChar NewChar);

// One shell file operation (Func FO_MOVE to FO_RENAME, Flags the FOF_ bits) on lists of
// names separated by Delimiter. The shell gets each list as names ended by a zero byte
// with a second zero after the last; an empty ToList stays empty. False, without
// calling the shell, for a Func outside 1 to 4 or an empty FromList; otherwise whether
// the operation succeeded with nothing aborted. Every copy made meets `check`.
bool ShellFileOperation(Shell& shell, const QString& FromList, const QString& ToList, int Func, int Flags,
                        QChar Delimiter = kShellListDelimiter, const CopyCheck& check = CopyCheck());
