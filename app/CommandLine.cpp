// Reads the command line's options and paths, and the help and version texts it prints.
#include "app/CommandLine.h"
#include <QCoreApplication>

// Sorts the arguments into options and paths in one pass, and supplies the texts that answer help
// and version requests. The first help, version or unknown option ends the pass: later arguments
// go unread, while paths already gathered stay in the result. Paths are taken as written, with no
// check that they exist.
CommandLine parseCommandLine(const QStringList& arguments)
{
    CommandLine line;
    bool options = true;
    for (const QString& argument : arguments) {
        // After this, "--help" or even a second "--" counts as a path.
        if (options && argument == "--") {
            options = false;
        } else if (options && (argument == "--help" || argument == "-h")) {
            line.action = CommandLine::Action::Help;
            return line;
        } else if (options && argument == "--version") {
            line.action = CommandLine::Action::Version;
            return line;
        } else if (options && argument.startsWith('-') && argument != "-") {
            line.action = CommandLine::Action::Wrong;
            line.problem = QCoreApplication::translate("CommandLine", "unknown option %1").arg(argument);
            return line;
        } else {
            line.paths << argument;
        }
    }
    return line;
}

QString commandLineHelp()
{
    return QCoreApplication::translate(
        "CommandLine", "Usage: glyphara [FILE-OR-FOLDER...]\n"
                       "View, print and install fonts.\n"
                       "\n"
                       "Given a font file or a folder, Glyphara starts on its Preview/Install page with\n"
                       "the fonts of that folder (a font file's folder, with that file's entry chosen).\n"
                       "\n"
                       "  -h, --help   show this help and leave\n"
                       "  --version    show the version and leave\n");
}

QString versionText()
{
    // Adjacent literals join at compile time, so the version macro must be a string literal.
    return "Glyphara " GLYPHARA_VERSION_TEXT "\n";
}
