// Sorting long lists of names ignoring letter case, without waiting on memory.
#pragma once
#include <QList>
#include <QStringList>

// The positions of the texts in the order caseBlindLess gives them, texts that compare
// equal keeping the order they came in.
QList<qsizetype> caseBlindOrder(const QStringList& texts);

// Sorts the texts as caseBlindOrder orders them.
void sortCaseBlind(QStringList& texts);
