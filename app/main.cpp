// Start-up: help and version without a display, a clear message when there is none, then the windows.
#include "app/About.h"
#include "app/CommandLine.h"
#include "app/Mainform.h"
#include "app/Splash.h"
#include "platform/LinuxPlatform.h"
#include "platform/Translations.h"
#include "printing/Printmsg.h"
#include <QApplication>
#include <cstdio>
#include <memory>

namespace {
// Without a display Qt aborts with a long message; say in one line what to do instead.
bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}
}

int main(int argc, char** argv)
{
    // Help and the version need no display: answered before Qt looks for one.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine early = parseCommandLine(arguments);
    if (early.action == CommandLine::Action::Version) {
        std::fputs(versionText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (early.action == CommandLine::Action::Help) {
        // An application object without a display is enough to translate the help.
        QCoreApplication core(argc, argv);
        Translations translations;
        translations.install(QLocale::system(), translationFolders(QCoreApplication::applicationDirPath()));
        std::fputs(commandLineHelp().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (!hasDisplay()) {
        std::fprintf(stderr,
                     "Glyphara needs a display and found none (DISPLAY is not set); "
                     "to run it without one, start it as: xvfb-run -a %s\n",
                     argv[0]);
        return 1;
    }
    QApplication app(argc, argv);
    Translations translations;
    translations.install(QLocale::system(), translationFolders(QCoreApplication::applicationDirPath()));
    // Qt has taken its own options (-style, -platform, ...) out of the arguments by now.
    const CommandLine line = parseCommandLine(app.arguments().mid(1));
    if (line.action == CommandLine::Action::Wrong) {
        const QString text =
            QCoreApplication::translate("CommandLine", "glyphara: %1\nTry 'glyphara --help' for more information.\n");
        std::fputs(text.arg(line.problem).toLocal8Bit().constData(), stderr);
        return 2;
    }
    app.setApplicationName("Glyphara");
    app.setApplicationVersion(GLYPHARA_FILE_VERSION);
    app.setDesktopFileName("org.glyphara.glyphara");

    LinuxPlatform platform;
    const double ppi = platform.services().screen->pixelsPerInch();
    auto* splash = new TfrmSplash(ppi);
    splash->show();
    splash->repaint();
    QCoreApplication::processEvents();

    TfrmMain main(platform.services(), nullptr, TfrmMain::PageBuilding::LaterPagesAfterFirstPaint);
    main.splash = splash;
    if (!main.frmPrinting)
        main.frmPrinting = new TfrmPrinting(&main, main.designLayout);
    // Nothing the first picture shows needs the About box: it is built just after, with
    // the pages the first picture does not show.
    std::unique_ptr<TfrmAbout> about;
    QObject::connect(&main, &TfrmMain::laterPagesBuilt, &main, [&] {
        about = std::make_unique<TfrmAbout>(ppi, &main);
        main.frmAbout = about.get();
    });
    main.show();
    if (!line.paths.isEmpty())
        main.openFontPathsLater(line.paths);
    return app.exec();
}
