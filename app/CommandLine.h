// What the command line asks for: help, the version, or a start with paths to open.
#pragma once
#include <QString>
#include <QStringList>

struct CommandLine {
    enum class Action { Start, Help, Version, Wrong };
    Action action = Action::Start;
    // Font files or folders to open on the Preview/Install page, in the given order.
    QStringList paths;
    // For Wrong: what was wrong, for the user.
    QString problem;
};

// `arguments` without the program's name. "--" ends the options.
CommandLine parseCommandLine(const QStringList& arguments);
QString commandLineHelp();
QString versionText();
