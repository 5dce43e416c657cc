// FamilyFind, which family of a list a typed text finds: names compared ignoring case and accents.
#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// The text as names are compared when finding: accents dropped, case folded.
QString foldedForFind(const QString& text);

enum class FindDirection { Forward, Backward };

// Finds the next name that contains a text, going round the end of the list. The names
// are folded once when set, so each key costs a scan and no conversions.
class FamilyFinder {
public:
    void setNames(const QStringList& names);
    int size() const { return int(folded.size()); }
    // The first index from `start` on (or back from it) whose name contains the text;
    // -1 when none does or the text is empty.
    int find(const QString& text, int start, FindDirection direction) const;

private:
    std::vector<QString> folded;
};
