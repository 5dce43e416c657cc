// Runs the check twice over the bytes and looks at every reason it gives.
#include "CheckerChecks.h"
#include "fontfiles/FontFileCheck.h"
#include "fontfiles/MemoryByteSource.h"
#include <QStringList>

QString checkFontChecker(QByteArrayView bytes)
{
    MemoryByteSource first(bytes);
    const QStringList problems = checkFontFile(first);
    MemoryByteSource second(bytes);
    if (checkFontFile(second) != problems)
        return "two checks of the same bytes disagree";
    for (const QString& problem : problems) {
        if (problem.trimmed().isEmpty())
            return "an empty reason";
        for (const QChar c : problem)
            if (c.unicode() < 0x20)
                return "a reason holds a control character: " + problem;
    }
    // A file too small for any font's header is never sound.
    if (bytes.size() < 12 && problems.isEmpty())
        return "a file of " + QString::number(bytes.size()) + " bytes passed";
    return {};
}
