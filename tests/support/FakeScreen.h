// Fakes of the screen, the help window and the drives.
#pragma once
#include "platform/Help.h"
#include "platform/Screen.h"
#include "platform/Volumes.h"
#include <QDir>

// Answers screen, help and drive queries from public fields read at each call, so a test can
// change them midway; help calls are only recorded.
class FakeScreen : public Screen {
public:
    int screenWidth = 1280;
    double ppi = 120;
    int width() override { return screenWidth; }
    double pixelsPerInch() override { return ppi; }
    // Kept apart from screenWidth: changing one leaves the other as it was.
    QRect available{0, 0, 1280, 1024};
    QRect availableGeometry() override { return available; }
};

class FakeHelp : public Help {
public:
    QStringList opened;
    int closes = 0;
    void showContents(const QString& helpFile) override { opened << helpFile; }
    void closeWindow() override { ++closes; }
};

// Volumes named by root folders of the test's choice.
class FakeVolumes : public Volumes {
public:
    QStringList roots{"/"};
    QString current = "/";
    QStringList unreadable;
    QStringList drives() override { return roots; }
    QString currentDrive() override { return current; }
    // A root must also exist as a real folder, so a made-up one counts as unreadable.
    bool isReadable(const QString& drive) override { return !unreadable.contains(drive) && QDir(drive).exists(); }
};
