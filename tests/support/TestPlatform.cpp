// Wires the fakes into a Platform and builds, shows and tears down a test main window.
#include "TestPlatform.h"
#include "printing/Printmsg.h"
#include <QCoreApplication>

TestPlatform::TestPlatform()
{
    folders.fontsFolder = "/tmp/glyphara-test-fonts";
    folders.documents = "/tmp/glyphara-test-documents";
    registry.addKey(RegistryRoot::LocalMachine, "Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts");
    const QString shellFolders = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
    registry.addKey(RegistryRoot::CurrentUser, shellFolders);
    // The registry names the same folder as the special folders fake, so code that asks either one
    // gets the same answer. A test that changes one must change the other.
    registry.writeString(RegistryRoot::CurrentUser, shellFolders, "Fonts", folders.fontsFolder);
    fonts.addFace("Arial", "Regular");
    fonts.addFace("Arial", "Bold");
    fonts.addFace("Arial", "Italic");
    fonts.addFace("Arial", "Bold Italic");
    fonts.addFace("Courier New", "Regular");
    fonts.addFace("Times New Roman", "Regular");
}

// The bundle holds pointers into this object and owns nothing. The TestPlatform must outlive each
// window built from it, and changes a test makes to a fake afterwards are seen through the bundle.
Platform TestPlatform::bundle()
{
    Platform p;
    p.fonts = &fonts;
    p.printer = &printer;
    p.dialogs = &dialogs;
    p.pump = &pump;
    p.profile = &profile;
    p.registry = &registry;
    p.folders = &folders;
    p.shell = &shell;
    p.help = &help;
    p.screen = &screen;
    p.volumes = &volumes;
    p.desktop = &desktop;
    p.switches = &switches;
    p.inventory = &inventory;
    return p;
}

void TestPlatform::usePrinterFontsOfFaces()
{
    // One list, so only printer index 0 has fonts. It is taken now: faces added later are missing
    // until this is called again.
    printer.fontLists = {fonts.installedFamilies()};
}

TestWindow::TestWindow(TestPlatform& platform, bool show) : services(platform.bundle())
{
    create(show);
}

TestWindow::TestWindow(TestPlatform& platform, Printer& printer, FontServices& fonts) : services(platform.bundle())
{
    // Replaced before create, because the window is constructed from services.
    services.printer = &printer;
    services.fonts = &fonts;
    create(true);
}

TestWindow::TestWindow(const Platform& chosen, bool show) : services(chosen)
{
    create(show);
}

void TestWindow::create(bool show)
{
    window = std::make_unique<TfrmMain>(services);
    // Owned by the window, as in the program.
    window->frmPrinting = new TfrmPrinting(window.get(), window->designLayout);
    if (show)
        this->show();
}

void TestWindow::show()
{
    window->show();
    QCoreApplication::processEvents();
}

// Members go in reverse order of declaration, so the window is destroyed while services still
// exists.
TestWindow::~TestWindow() = default;
