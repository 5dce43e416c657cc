#include "platform/ShellPathList.h"
#include <QFile>

QStringList ShellPathList::paths(const QByteArray& list)
{
    QStringList result;
    for (const QByteArray& name : list.split('\0')) {
        if (name.isEmpty())
            break;
        result.append(QFile::decodeName(name));
    }
    return result;
}
