// The order the font lists keep: names compared ignoring letter case.
#pragma once
#include <QString>

// QString::compare(a, b, Qt::CaseInsensitive) < 0, decided without case folding while
// both names are plain ASCII: lists of thousands of family names are checked for their
// order at every refill, and the folding comparison is most of that cost.
bool caseBlindLess(const QString& a, const QString& b);
