// Switching fonts off through a fontconfig file of the program's own in the user's conf.d.
#pragma once
#include "platform/FontSwitches.h"

// Keeps the rules in $XDG_CONFIG_HOME/fontconfig/conf.d/, which every fontconfig program
// of this user reads at its next reload; nothing else there is ever written.
class FontconfigFontSwitches : public FontSwitches {
public:
    // The file the rules are kept in.
    static QString rulesFile();
    QList<SwitchedOffFont> switchedOff() override;
    bool setSwitchedOff(const QList<SwitchedOffFont>& fonts, QString* error) override;
    QList<int> listedFaces(const QString& file) override;
    QString faceName(const QString& file, int index) override;
    QStringList families(const SwitchedOffFont& font) override;
};
