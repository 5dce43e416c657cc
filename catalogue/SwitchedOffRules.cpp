// Merging faces into file rules where a whole file goes, taking rules out again, and the families they hold.
#include "catalogue/SwitchedOffRules.h"
#include <QSet>
#include <QStringList>
#include <algorithm>

namespace {
// Tells whether a rule without an index, which stands for the whole file, is present. Rules for
// single faces of the file don't count, however many there are.
bool coversFile(const QList<SwitchedOffFont>& rules, const QString& file)
{
    return std::any_of(rules.cbegin(), rules.cend(),
                       [&](const SwitchedOffFont& rule) { return rule.file == file && !rule.index; });
}
}

// Works file by file, in the order the files first appear in the faces. Say the list still holds
// faces 0, 1 and 2 of a file: choosing 0 and 2 appends two rules, choosing all three appends one
// rule without an index.
QList<SwitchedOffFont> withFacesSwitchedOff(QList<SwitchedOffFont> rules, const QList<SwitchedOffFont>& faces,
                                            const ListedFaces& listedFaces)
{
    QStringList files;
    for (const SwitchedOffFont& face : faces)
        if (!files.contains(face.file))
            files << face.file;
    for (const QString& file : files) {
        if (coversFile(rules, file))
            continue;
        QSet<int> chosen;
        for (const SwitchedOffFont& face : faces)
            if (face.file == file && face.index)
                chosen.insert(*face.index);
        const QList<int> listed = listedFaces(file);
        // True as well for a file with no listed faces. A face the list no longer holds needn't be
        // chosen: with a rule for face 0 and only face 1 listed, choosing 1 takes the whole file.
        const bool wholeFile =
            std::all_of(listed.cbegin(), listed.cend(), [&](int index) { return chosen.contains(index); });
        if (wholeFile) {
            // The whole-file rule takes the place of the file's single-face rules, so these go
            // first.
            rules.removeIf([&](const SwitchedOffFont& rule) { return rule.file == file; });
            rules.append({file, std::nullopt});
            continue;
        }
        QList<int> indexes(chosen.cbegin(), chosen.cend());
        // A QSet has no fixed order; sorting appends the rules the same way each time.
        std::sort(indexes.begin(), indexes.end());
        for (int index : indexes)
            if (!rules.contains(SwitchedOffFont{file, index}))
                rules.append({file, index});
    }
    return rules;
}

// Takes out rules equal to a given one, so a caller passes the rules themselves, as
// rulesOfFamilies returns them.
QList<SwitchedOffFont> withRulesSwitchedOn(QList<SwitchedOffFont> rules, const QList<SwitchedOffFont>& switchedOn)
{
    rules.removeIf([&](const SwitchedOffFont& rule) { return switchedOn.contains(rule); });
    return rules;
}

// The spelling met first stays: "Sans" followed by "SANS" gives "Sans".
QStringList switchedOffFamilies(const QList<SwitchedOffFont>& rules, FontSwitches& switches)
{
    QStringList families;
    for (const SwitchedOffFont& rule : rules)
        for (const QString& family : switches.families(rule))
            if (!families.contains(family, Qt::CaseInsensitive))
                families << family;
    return families;
}

// One matching family is enough, so a rule found here may also hold families that weren't asked
// for.
QList<SwitchedOffFont> rulesOfFamilies(const QList<SwitchedOffFont>& rules, const QStringList& families,
                                       FontSwitches& switches)
{
    QList<SwitchedOffFont> found;
    for (const SwitchedOffFont& rule : rules) {
        const QStringList named = switches.families(rule);
        if (std::any_of(families.cbegin(), families.cend(),
                        [&](const QString& family) { return named.contains(family, Qt::CaseInsensitive); }))
            found << rule;
    }
    return found;
}
