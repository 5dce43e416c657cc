// Platform, the bundle of service pointers TfrmMain is built with.
#pragma once
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/EventPump.h"
#include "platform/FaceIndex.h"
#include "platform/FaceInventory.h"
#include "platform/FontServices.h"
#include "platform/FontSwitches.h"
#include "platform/Help.h"
#include "platform/PlatformError.h"
#include "platform/Printer.h"
#include "platform/ProfileFile.h"
#include "platform/Registry.h"
#include "platform/Screen.h"
#include "platform/Shell.h"
#include "platform/SpecialFolders.h"
#include "platform/Volumes.h"

// The services the main window is built with: the real ones in the program, fakes in tests.
struct Platform {
    FontServices* fonts = nullptr;
    Printer* printer = nullptr;
    Dialogs* dialogs = nullptr;
    EventPump* pump = nullptr;
    ProfileFile* profile = nullptr;
    Registry* registry = nullptr;
    SpecialFolders* folders = nullptr;
    Shell* shell = nullptr;
    Help* help = nullptr;
    Screen* screen = nullptr;
    Volumes* volumes = nullptr;
    Desktop* desktop = nullptr;
    FontSwitches* switches = nullptr;
    FaceInventory* inventory = nullptr;
    // The face index's facts and the user's files for it; none leaves the filters nothing to go on.
    FaceIndexSource* faceIndex = nullptr;
};
