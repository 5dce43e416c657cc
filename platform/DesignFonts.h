// The stand-ins for the designs' "MS Sans Serif" and "System" faces, chosen once and kept for the run.
#pragma once
#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>

// The window designs name "MS Sans Serif" and "System", which Linux lacks. Both stand
// for the first present face of about the same widths. The face is chosen at the first
// use and kept for the run: a font installed or added meanwhile, even one named like a
// design face, never changes the interface.
inline constexpr const char* kDesignSansSerif = "MS Sans Serif";
inline constexpr const char* kDesignSystem = "System";

// The faces tried, closest in width first.
const QStringList& designFaceCandidates();

// The first candidate that `present` accepts, or empty when there is none.
QString chooseDesignFace(const QStringList& candidates, const std::function<bool(const QString&)>& present);

// The face that stands for a design face name for this run; other names come back as
// they are.
QString designFace(const QString& name);

// The face for a design face name at a height in pixels. The characters it lacks (a
// font's name or a path in another script) come from other fonts, as elsewhere on the
// desktop; Qt looks for those only when a text needs them.
QFont designFont(const QString& name, int pixels, bool bold);
