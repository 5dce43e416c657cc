// Captions read as words.
#include "widgets/CaptionText.h"
#include <QRegularExpression>

// Turns "&x" into "x", trims so that a colon before trailing blanks is found, then drops that one
// colon.
QString captionText(const QString& caption)
{
    static const QRegularExpression mnemonic(QStringLiteral("&(.)"));
    QString words = QString(caption).replace(mnemonic, QStringLiteral("\\1")).trimmed();
    if (words.endsWith(QLatin1Char(':')))
        words.chop(1);
    return words.trimmed();
}
