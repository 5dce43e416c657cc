// The interface's translation for the user's locale, installed when a file for it exists.
#pragma once
#include <QLocale>
#include <QStringList>
#include <QTranslator>

// The folders searched for glyphara_<locale>.qm: beside the program (a build folder)
// and the installed share/glyphara/translations.
QStringList translationFolders(const QString& appDir);

// Holds the program's and Qt's own translators; each leaves the application when this
// goes. Without a file for the locale nothing is installed and the interface stays English.
class Translations {
public:
    // True when the program's own translation for `locale` (or a more general one of its
    // languages, de_AT -> de) was found in one of `folders` and installed; a file that
    // translates nothing counts as none, and Qt's own translation comes only with ours.
    bool install(const QLocale& locale, const QStringList& folders);

private:
    QTranslator program;
    QTranslator qt;
};
