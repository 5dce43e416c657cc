// Reads, writes and fits to the screen the window placement kept between runs.
#include "app/WindowPlacement.h"
#include "platform/ProfileFile.h"
#include <QStringList>

namespace {
const QString kSection = QStringLiteral("Window");
// The order matters: readWindowPlacement() takes the values by position, the four numbers first
// and the flag at index 4.
const QStringList kKeys = {"Left", "Top", "Width", "Height", "Maximized"};
}

std::optional<WindowPlacement> readWindowPlacement(ProfileFile& profile, const QString& path)
{
    const QStringList values = profile.readStrings(path, kSection, kKeys, QString());
    int numbers[4] = {};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        // An empty or non-numeric entry fails here, and one such number discards the whole
        // placement.
        numbers[i] = values.value(i).toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    // Only the size must be positive; a negative left or top is accepted, as a screen can lie left
    // of or above the primary one.
    if (numbers[2] <= 0 || numbers[3] <= 0)
        return std::nullopt;
    // Anything but "1" reads as not maximised.
    return WindowPlacement{QRect(numbers[0], numbers[1], numbers[2], numbers[3]), values.value(4) == "1"};
}

bool writeWindowPlacement(ProfileFile& profile, const QString& path, const WindowPlacement& placement)
{
    const QRect& g = placement.geometry;
    return profile.writeStrings(path, kSection,
                                {{"Left", QString::number(g.left())},
                                 {"Top", QString::number(g.top())},
                                 {"Width", QString::number(g.width())},
                                 {"Height", QString::number(g.height())},
                                 {"Maximized", placement.maximized ? "1" : "0"}},
                                nullptr);
}

QRect fitToScreen(const QRect& kept, const QRect& available, const QSize& minimum)
{
    QRect fitted = kept;
    // The minimum is applied to both sides, so it wins over a smaller screen. Kept 3000x200 with a
    // minimum of 800x600 on 1920x1080 becomes 1920x600.
    fitted.setSize(kept.size().expandedTo(minimum).boundedTo(available.size().expandedTo(minimum)));
    if (fitted.right() > available.right())
        fitted.moveRight(available.right());
    if (fitted.bottom() > available.bottom())
        fitted.moveBottom(available.bottom());
    // Left and top are corrected last, so a window larger than the free area keeps its top left
    // corner on the screen and runs over at the right and bottom.
    if (fitted.left() < available.left())
        fitted.moveLeft(available.left());
    if (fitted.top() < available.top())
        fitted.moveTop(available.top());
    return fitted;
}
