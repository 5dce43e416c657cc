// Creates each real service and fills the Platform bundle with them.
#include "platform/LinuxPlatform.h"
#include "platform/FileRegistry.h"
#include "platform/FileShell.h"
#include "platform/FontconfigFaceIndexSource.h"
#include "platform/FontconfigFaceInventory.h"
#include "platform/FontconfigFontServices.h"
#include "platform/FontconfigFontSwitches.h"
#include "platform/HelpWindow.h"
#include "platform/IniProfileFile.h"
#include "platform/LinuxSpecialFolders.h"
#include "platform/QtDesktop.h"
#include "platform/QtDialogs.h"
#include "platform/QtEventPump.h"
#include "platform/QtScreen.h"
#include "platform/StorageVolumes.h"
#include "platform/SystemPrinter.h"

// Builds one object per service and hands out plain pointers to them through the bundle. Members
// are constructed in the order the class declares them, whatever the order written here, so the
// fonts and folders exist before the printer built from them, and the pump before the registry
// whose callback captures its pointer. Moving a member in the class can therefore break this
// constructor.
LinuxPlatform::LinuxPlatform()
    : fonts(std::make_unique<FontconfigFontServices>()), folders(std::make_unique<LinuxSpecialFolders>()),
      printer(std::make_unique<SystemPrinter>(*fonts, *folders)), dialogs(std::make_unique<QtDialogs>()),
      pump(std::make_unique<QtEventPump>()), profile(std::make_unique<IniProfileFile>()),
      // While another copy holds the store's lock, the window still paints and answers.
      registry(std::make_unique<FileRegistry>(*folders, FileRegistry::defaultStorePath(), FileRegistry::kLockTimeout,
                                              [events = pump.get()] { events->processMessagesAtMostEvery(20); })),
      shell(std::make_unique<FileShell>()), help(std::make_unique<HelpWindow>()), screen(std::make_unique<QtScreen>()),
      volumes(std::make_unique<StorageVolumes>()), desktop(std::make_unique<QtDesktop>()),
      switches(std::make_unique<FontconfigFontSwitches>()), inventory(std::make_unique<FontconfigFaceInventory>()),
      faceIndex(std::make_unique<FontconfigFaceIndexSource>())
{
    // get() leaves ownership with the members, so the bundle's pointers hold only as long as this
    // object lives. A service added to the class must be entered here too, or the bundle does not
    // receive it.
    bundle.fonts = fonts.get();
    bundle.printer = printer.get();
    bundle.dialogs = dialogs.get();
    bundle.pump = pump.get();
    bundle.profile = profile.get();
    bundle.registry = registry.get();
    bundle.folders = folders.get();
    bundle.shell = shell.get();
    bundle.help = help.get();
    bundle.screen = screen.get();
    bundle.volumes = volumes.get();
    bundle.desktop = desktop.get();
    bundle.switches = switches.get();
    bundle.inventory = inventory.get();
    bundle.faceIndex = faceIndex.get();
}

// Members are destroyed in reverse order of declaration, so the registry goes before the pump its
// callback uses, and the printer before the fonts and folders.
LinuxPlatform::~LinuxPlatform() = default;
