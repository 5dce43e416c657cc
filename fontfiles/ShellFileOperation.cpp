// Turns delimited name lists into the shell's zero-separated form and hands them to the copy.
#include "fontfiles/ShellFileOperation.h"
#include "platform/NativeName.h"

namespace {
QByteArray zeroSeparated(QString list, QChar delimiter)
{
    if (!list.endsWith(delimiter))
        list += delimiter;
    ReplaceChar(list, delimiter, QChar(u'\0'));
    // The list's own terminating zero follows the zero that ends the last name.
    return NativeName::encode(list) + '\0';
}
}

void ReplaceChar(QString& S, QChar OldChar, QChar NewChar)
{
    if (S.isEmpty() || OldChar == NewChar)
        return;
    S.replace(OldChar, NewChar);
}

bool ShellFileOperation(Shell& shell, const QString& FromList, const QString& ToList, int Func, int Flags,
                        QChar Delimiter, const CopyCheck& check)
{
    if (Func < FO_MOVE || Func > FO_RENAME)
        return false;
    if (FromList.isEmpty())
        return false;
    const QByteArray from = zeroSeparated(FromList, Delimiter);
    const QByteArray to = ToList.isEmpty() ? QByteArray() : zeroSeparated(ToList, Delimiter);
    // A name-mapping handle would have to be freed by the caller; nobody asks for one.
    return shell.fileOperation(Func, from, to, Flags & ~FOF_WANTMAPPINGHANDLE, check);
}
