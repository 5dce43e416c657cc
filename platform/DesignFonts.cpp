// Picks the first present candidate for each design face once, and builds the interface fonts from it.
#include "platform/DesignFonts.h"
#include <QFontDatabase>
#include <QFontInfo>
#include <algorithm>

namespace {
// Whether Qt lists the family as one of its own, by its name alone: asking Qt which
// face it would draw would load that face at a size nothing else uses.
bool qtHasFace(const QString& family)
{
    const QStringList families = QFontDatabase::families();
    const QString foundryForm = family + QLatin1String(" [");
    return std::any_of(families.cbegin(), families.cend(), [&](const QString& listed) {
        return listed.compare(family, Qt::CaseInsensitive) == 0 || listed.startsWith(foundryForm, Qt::CaseInsensitive);
    });
}

bool isDesignFaceName(const QString& name)
{
    return name.compare(QLatin1String(kDesignSansSerif), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String(kDesignSystem), Qt::CaseInsensitive) == 0;
}

const QString& pinnedFace()
{
    // Without any candidate, the face the system offers now is kept, named by its family,
    // so a later installation cannot change what the name falls back to.
    static const QString face = [] {
        const QString chosen = chooseDesignFace(designFaceCandidates(), qtHasFace);
        return chosen.isEmpty() ? QFontInfo(QFont(QStringLiteral("Sans Serif"))).family() : chosen;
    }();
    return face;
}
}

const QStringList& designFaceCandidates()
{
    static const QStringList candidates = {"Liberation Sans", "Arimo", "DejaVu Sans"};
    return candidates;
}

QString chooseDesignFace(const QStringList& candidates, const std::function<bool(const QString&)>& present)
{
    for (const QString& candidate : candidates)
        if (present(candidate))
            return candidate;
    return {};
}

QString designFace(const QString& name)
{
    return isDesignFaceName(name) ? pinnedFace() : name;
}

QFont designFont(const QString& name, int pixels, bool bold)
{
    const QString face = designFace(name);
    QFont font(face);
    font.setFamilies({face});
    font.setPixelSize(qMax(1, pixels));
    font.setBold(bold);
    return font;
}
