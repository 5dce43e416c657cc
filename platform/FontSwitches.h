// Switching installed fonts off and on without uninstalling them, as a service.
#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// One rule of the program's own reject list: a whole file, or one face of it (FreeType's
// index: face | (named instance + 1) << 16).
struct SwitchedOffFont {
    QString file;
    std::optional<int> index;
    bool operator==(const SwitchedOffFont&) const = default;
};

class FontSwitches {
public:
    virtual ~FontSwitches() = default;
    // What the program has switched off, as its file holds it; none when there is no file.
    virtual QList<SwitchedOffFont> switchedOff() = 0;
    // Replaces the whole list. False with the reason when it could not be kept; the list
    // is then unchanged.
    virtual bool setSwitchedOff(const QList<SwitchedOffFont>& fonts, QString* error) = 0;
    // The index of every face the font list holds from this file, named instances included.
    virtual QList<int> listedFaces(const QString& file) = 0;
    // The face's family and style as its file names them, for a face no longer listed.
    virtual QString faceName(const QString& file, int index) = 0;
    // Every family name of the faces a rule switches off, as their file names them, each
    // once; none when the file cannot be read.
    virtual QStringList families(const SwitchedOffFont& font) = 0;
};
