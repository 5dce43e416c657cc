// How switching faces off and on changes the list of reject rules, and which families the rules reach.
#pragma once
#include "platform/FontSwitches.h"
#include <QList>
#include <QStringList>
#include <functional>

// The index of every face the font list still holds from a file.
using ListedFaces = std::function<QList<int>(const QString& file)>;

// The rules with these faces switched off as well: a file whose every listed face is
// among them goes by one rule for the whole file (named instances and faces fontconfig
// adds later included), the faces of other files each by a rule of their own.
QList<SwitchedOffFont> withFacesSwitchedOff(QList<SwitchedOffFont> rules, const QList<SwitchedOffFont>& faces,
                                            const ListedFaces& listedFaces);

// The rules without these, which are switched on again.
QList<SwitchedOffFont> withRulesSwitchedOn(QList<SwitchedOffFont> rules, const QList<SwitchedOffFont>& switchedOn);

// The family names of the faces the rules switch off, each once ignoring case, in rule order.
QStringList switchedOffFamilies(const QList<SwitchedOffFont>& rules, FontSwitches& switches);

// The rules that switch off a face of one of these families.
QList<SwitchedOffFont> rulesOfFamilies(const QList<SwitchedOffFont>& rules, const QStringList& families,
                                       FontSwitches& switches);
