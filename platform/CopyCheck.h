// What a caller asks of each file copy before the copy may replace its target.
#pragma once
#include <QString>
#include <QtGlobal>
#include <functional>
#include <limits>

struct CopyCheck {
    // A source larger than this is not copied at all.
    qint64 maxSize = std::numeric_limits<qint64>::max();
    // Looks at the finished temporary copy, by its path, before it is renamed over the
    // target; false refuses the copy, which is then removed.
    std::function<bool(const QString& copyPath)> accepts;
    // Called between parts of a long copy, so that the window stays responsive.
    std::function<void()> progress;
};
