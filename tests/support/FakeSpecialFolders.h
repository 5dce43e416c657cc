// Special folders that point wherever a test says.
#pragma once
#include "platform/SpecialFolders.h"

// Folders set by the test.
class FakeSpecialFolders : public SpecialFolders {
public:
    QString fontsFolder;
    QString documents;

    QString userFontsFolder() override { return fontsFolder; }
    QString documentsFolder() override { return documents; }
    // Beside the program, as a writable program folder has it.
    QString settingsFile(const QString& appDir) override { return appDir + "GLYPHARA.INI"; }
};
