// The window's size, place and maximised state, kept in the settings file's [Window] section between runs.
#pragma once
#include <QRect>
#include <optional>

class ProfileFile;

struct WindowPlacement {
    QRect geometry;
    bool maximized = false;
};

// The placement the last run kept, if any whole one was kept.
std::optional<WindowPlacement> readWindowPlacement(ProfileFile& profile, const QString& path);
// False when the file could not be written: the next start then opens at the design place.
bool writeWindowPlacement(ProfileFile& profile, const QString& path, const WindowPlacement& placement);
// The kept geometry made to fit the screen found now: no smaller than the design size,
// no larger than the screen's free area, and wholly on it.
QRect fitToScreen(const QRect& kept, const QRect& available, const QSize& minimum);
