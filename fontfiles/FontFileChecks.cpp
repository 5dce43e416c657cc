// The structure check and FreeType for every file, ots-sanitize only for the damaged ones, which keeps the run fast.
#include "fontfiles/FontFileChecks.h"
#include "fontfiles/FileByteSource.h"
#include "fontfiles/FontFileCheck.h"
#include "platform/FreeTypeFaceCheck.h"
#include "platform/OtsSanitizer.h"
#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>

namespace {
// Gathers the font files under some folders by name ending into a sorted list of absolute paths,
// and checks such a list one file after another. Each check puts the findings from the file's own
// bytes before FreeType's, and one FreeTypeFaceCheck serves the whole run. The skipped set is
// matched by exact string, so its paths must be spelled as in the list. Both callbacks run on the
// calling thread, which waits for them.
bool hasFontFileName(const QString& name)
{
    // Keep the endings in lower case, as the name is lowered before the comparison: "A.PCF.GZ"
    // matches ".pcf.gz", a plain "a.gz" matches nothing.
    static const QStringList endings = {".ttf", ".otf",    ".ttc", ".otc",  ".pfb",   ".pfa",   ".t1",
                                        ".pcf", ".pcf.gz", ".bdf", ".woff", ".woff2", ".dfont", ".pfr"};
    const QString lower = name.toLower();
    return std::any_of(endings.cbegin(), endings.cend(), [&](const QString& end) { return lower.endsWith(end); });
}
}

QStringList fontFileProblems(const QString& path, FreeTypeFaceCheck& freetype)
{
    const QFileInfo info(path);
    // A symbolic link is followed, so one whose target is gone counts as missing.
    if (!info.exists())
        return {QCoreApplication::translate("FontFileChecks", "the file is missing")};
    if (!info.isFile())
        return {QCoreApplication::translate("FontFileChecks", "not a regular file")};
    FileByteSource source(path);
    if (!source.isOpen())
        return {QCoreApplication::translate("FontFileChecks", "the file cannot be read")};
    QStringList problems = checkFontFile(source);
    // FreeType is asked even after structural problems, so one file can report both.
    if (const QString opening = freetype.problem(path); !opening.isEmpty())
        problems << opening;
    return problems;
}

QStringList fontFilesIn(const QStringList& folders)
{
    // The set drops a path met twice, as when one folder lies inside another.
    QSet<QString> found;
    for (const QString& folder : folders) {
        QDirIterator entries(folder, QDir::Files, QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
        while (entries.hasNext()) {
            const QString path = entries.next();
            if (hasFontFileName(entries.fileName()))
                found.insert(QFileInfo(path).absoluteFilePath());
        }
    }
    QStringList files(found.cbegin(), found.cend());
    // A QSet has no defined order; sorting gives the same list on each run.
    files.sort();
    return files;
}

void checkFontFiles(const QStringList& files, const QSet<QString>& skipped, const std::atomic<bool>& stop,
                    const std::function<void(int done, int total)>& progress,
                    const std::function<void(const QString& path, const QString& reasons, const QString& ots)>& problem)
{
    FreeTypeFaceCheck freetype;
    const int total = int(files.size());
    for (int i = 0; i < total && !stop; ++i) {
        const QString& path = files[i];
        QStringList problems = fontFileProblems(path, freetype);
        // A sound file left out was most likely refused by the configuration on purpose.
        if (skipped.contains(path))
            problems.prepend(problems.isEmpty()
                                 ? QCoreApplication::translate("FontFileChecks",
                                                               "the system's font list leaves it out, though it opens: "
                                                               "its configuration may refuse such fonts (bitmap "
                                                               "fonts, say)")
                                 : QCoreApplication::translate("FontFileChecks", "the system's font list skipped it"));
        // A sound but skipped file has a reason by now too, so it also gets a verdict; no verdict
        // becomes an empty string.
        if (!problems.isEmpty())
            problem(path, problems.join('\n'), OtsSanitizer::verdict(path).value_or(QString()));
        // Comes after the file's problem report; three files give 1, 2 and 3 of 3.
        progress(i + 1, total);
    }
}
