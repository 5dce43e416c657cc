// Checking many font files off the GUI thread: structure, FreeType, and ots-sanitize's opinion on the damaged ones.
#pragma once
#include <QSet>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

class FreeTypeFaceCheck;

// Why the file is damaged, each reason a sentence; none for a sound file. Only regular
// files are read: a FIFO named like a font would block.
QStringList fontFileProblems(const QString& path, FreeTypeFaceCheck& freetype);

// Every file under the folders (their subfolders included) whose name ends like a font
// file's, sorted, each once.
QStringList fontFilesIn(const QStringList& folders);

// Checks the files one after another, telling `progress` after each and `problem` of each
// damaged one (its reasons one per line, and ots-sanitize's verdict where it is installed);
// a file listed as skipped is reported even when sound, as the font list left it out.
// Stops before the next file once `stop` is set. Safe on any thread.
void checkFontFiles(
    const QStringList& files, const QSet<QString>& skipped, const std::atomic<bool>& stop,
    const std::function<void(int done, int total)>& progress,
    const std::function<void(const QString& path, const QString& reasons, const QString& ots)>& problem);
