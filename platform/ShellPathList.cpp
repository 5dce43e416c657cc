// Reads paths out of a zero-separated shell list, their bytes decoded as the file system holds them.
#include "platform/ShellPathList.h"
#include "platform/NativeName.h"

QStringList ShellPathList::paths(const QByteArray& list)
{
    QStringList result;
    for (const QByteArray& name : list.split('\0')) {
        if (name.isEmpty())
            break;
        result.append(NativeName::decode(name));
    }
    return result;
}
