// Finds the translation files for a locale and installs the program's and Qt's translators.
#include "platform/Translations.h"
#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

QStringList translationFolders(const QString& appDir)
{
    const QDir dir(appDir);
    return {dir.filePath(QStringLiteral("translations")),
            QDir::cleanPath(dir.filePath(QStringLiteral(GLYPHARA_TRANSLATIONS_FROM_APP)))};
}

bool Translations::install(const QLocale& locale, const QStringList& folders)
{
    // QTranslator walks the locale's languages and drops the country part itself.
    for (const QString& folder : folders) {
        // A catalogue with nothing translated yet (the template copied to start one) is
        // no translation: installing it would bring in Qt's texts around English ones.
        if (!program.load(locale, QStringLiteral("glyphara"), QStringLiteral("_"), folder) || program.isEmpty())
            continue;
        QCoreApplication::installTranslator(&program);
        // Qt's own texts (the standard dialog buttons) only with ours, so that a dialog is
        // never half translated.
        if (qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&qt);
        return true;
    }
    return false;
}
