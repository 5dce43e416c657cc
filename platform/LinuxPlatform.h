// Owns the real services the program runs on and bundles them as a Platform.
#pragma once
#include "platform/Platform.h"
#include <memory>

// The program's real services, owned together for the whole run.
class LinuxPlatform {
public:
    LinuxPlatform();
    ~LinuxPlatform();
    Platform& services() { return bundle; }

private:
    std::unique_ptr<FontServices> fonts;
    std::unique_ptr<SpecialFolders> folders;
    std::unique_ptr<Printer> printer;
    std::unique_ptr<Dialogs> dialogs;
    std::unique_ptr<EventPump> pump;
    std::unique_ptr<ProfileFile> profile;
    std::unique_ptr<Registry> registry;
    std::unique_ptr<Shell> shell;
    std::unique_ptr<Help> help;
    std::unique_ptr<Screen> screen;
    std::unique_ptr<Volumes> volumes;
    std::unique_ptr<Desktop> desktop;
    std::unique_ptr<FontSwitches> switches;
    std::unique_ptr<FaceInventory> inventory;
    std::unique_ptr<FaceIndexSource> faceIndex;
    Platform bundle;
};
