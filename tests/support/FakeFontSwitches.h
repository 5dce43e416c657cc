// Switched-off fonts kept in memory, with writes that can be made to fail.
#pragma once
#include "platform/FontSwitches.h"
#include <QHash>
#include <QStringList>
#include <functional>

class FakeFontSwitches : public FontSwitches {
public:
    QList<SwitchedOffFont> fonts;
    // The faces each file lists; a file not given lists face 0 alone.
    QHash<QString, QList<int>> faces;
    QHash<QString, QString> names;        // "file:index" -> its family and style
    QHash<QString, QStringList> familyOf; // "file:index" -> its family names
    // Called with every list written, as fontconfig takes it in at its next reload.
    std::function<void(const QList<SwitchedOffFont>&)> onWrite;
    QString refusal; // when set, every write fails with it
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
        if (onWrite)
            onWrite(fonts);
        return true;
    }
    QList<int> listedFaces(const QString& file) override { return faces.value(file, {0}); }
    QString faceName(const QString& file, int index) override
    {
        return names.value(file + ":" + QString::number(index), file);
    }
    // A whole file's rule names the families of every face the file lists.
    QStringList families(const SwitchedOffFont& font) override
    {
        QStringList found;
        for (int index : font.index ? QList<int>{*font.index} : listedFaces(font.file))
            for (const QString& family : familyOf.value(font.file + ":" + QString::number(index)))
                if (!found.contains(family, Qt::CaseInsensitive))
                    found << family;
        return found;
    }
};
