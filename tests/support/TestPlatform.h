// TestPlatform, every service faked at 120 pixels per inch, and TestWindow, a main window over it.
#pragma once
#include "FakeDesktop.h"
#include "FakeDialogs.h"
#include "FakeEventPump.h"
#include "FakeFaceInventory.h"
#include "FakeFontServices.h"
#include "FakeFontSwitches.h"
#include "FakeProfileFile.h"
#include "FakeRegistry.h"
#include "FakeScreen.h"
#include "FakeShell.h"
#include "FakeSpecialFolders.h"
#include "RecordingPrinter.h"
#include "app/Mainform.h"
#include "platform/Platform.h"
#include "preview/PreviewInstallPage.h"
#include <memory>

// Every service faked, at 120 pixels per inch so design values are pixels.
struct TestPlatform {
    FakeFontServices fonts;
    RecordingPrinter printer;
    FakeDialogs dialogs;
    FakeEventPump pump;
    FakeProfileFile profile;
    FakeRegistry registry;
    FakeSpecialFolders folders;
    FakeShell shell;
    FakeHelp help;
    FakeScreen screen;
    FakeVolumes volumes;
    FakeDesktop desktop;
    FakeFontSwitches switches;
    FakeFaceInventory inventory;

    TestPlatform();
    Platform bundle();
    // Printer fonts = the fake fonts' families, unless a test set fontLists itself.
    void usePrinterFontsOfFaces();
};

// A main window over a test platform, created and shown as the program does.
struct TestWindow {
    explicit TestWindow(TestPlatform& platform, bool show = true);
    // Over the platform's fakes, with a real printer and font service in their place.
    TestWindow(TestPlatform& platform, Printer& printer, FontServices& fonts);
    // Over services of the test's choosing.
    explicit TestWindow(const Platform& chosen, bool show = true);
    ~TestWindow();
    // Shows the window (FormShow runs) and lets pending events run.
    void show();
    Platform services;
    std::unique_ptr<TfrmMain> window;
    TfrmMain* operator->() const { return window.get(); }

private:
    void create(bool show);
};
