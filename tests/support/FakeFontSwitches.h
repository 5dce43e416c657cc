// Switched-off fonts kept in memory, with writes that can be made to fail.
#pragma once
#include "platform/FontSwitches.h"
#include <QHash>

class FakeFontSwitches : public FontSwitches {
public:
    QList<SwitchedOffFont> fonts;
    // The faces each file lists; a file not given lists face 0 alone.
    QHash<QString, QList<int>> faces;
    QHash<QString, QString> names; // "file:index" -> its family and style
    QString refusal;               // when set, every write fails with it
    int writes = 0;

    QList<SwitchedOffFont> switchedOff() override { return fonts; }
    bool setSwitchedOff(const QList<SwitchedOffFont>& newFonts, QString* error) override
    {
        if (!refusal.isEmpty()) {
            *error = refusal;
            return false;
        }
        ++writes;
        fonts = newFonts;
        return true;
    }
    QList<int> listedFaces(const QString& file) override { return faces.value(file, {0}); }
    QString faceName(const QString& file, int index) override
    {
        return names.value(file + ":" + QString::number(index), file);
    }
};
