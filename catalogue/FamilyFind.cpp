// Folding names for finding and going round the list from the current entry.
#include "catalogue/FamilyFind.h"

QString foldedForFind(const QString& text)
{
    // Decomposed, an accented letter is its base letter and combining marks: the marks go.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString kept;
    kept.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing && c.category() != QChar::Mark_Enclosing)
            kept.append(c);
    // Qt folds one character to one: the sharp s, which folds to two, is done by hand.
    return kept.toCaseFolded().replace(QChar(0x00DF), QLatin1String("ss"));
}

void FamilyFinder::setNames(const QStringList& names)
{
    folded.clear();
    folded.reserve(size_t(names.size()));
    for (const QString& name : names)
        folded.push_back(foldedForFind(name));
}

int FamilyFinder::find(const QString& text, int start, FindDirection direction) const
{
    const QString wanted = foldedForFind(text);
    const int count = size();
    if (wanted.isEmpty() || count == 0)
        return -1;
    start = ((start % count) + count) % count;
    const int step = direction == FindDirection::Forward ? 1 : count - 1;
    for (int i = 0, index = start; i < count; ++i, index = (index + step) % count)
        if (folded[size_t(index)].contains(wanted))
            return index;
    return -1;
}
