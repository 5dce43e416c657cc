#include "app/About.h"
#include "app/Mainform.h"
#include "app/Splash.h"
#include "platform/LinuxPlatform.h"
#include "preview/Instmsg.h"
#include "printing/Printmsg.h"
#include <QApplication>
#include <cstdio>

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
    if (!hasDisplay()) {
        std::fprintf(stderr,
                     "Glyphara needs a display and found none (DISPLAY is not set); "
                     "to run it without one, start it as: xvfb-run -a %s\n",
                     argv[0]);
        return 1;
    }
    QApplication app(argc, argv);
    app.setApplicationName("Glyphara");
    app.setApplicationVersion(GLYPHARA_FILE_VERSION);
    app.setApplicationDisplayName("Glyphara");
    app.setDesktopFileName("glyphara");

    LinuxPlatform platform;
    const double ppi = platform.services().screen->pixelsPerInch();
    auto* splash = new TfrmSplash(ppi);
    splash->show();
    splash->repaint();
    QCoreApplication::processEvents();

    TfrmMain main(platform.services());
    main.splash = splash;
    new TfrmPrinting(main); // owned by the main window
    TfrmAbout about(ppi, &main);
    new TfrmInstalling(main); // owned by the main window
    main.frmAbout = &about;
    main.show();
    return app.exec();
}
