// Picks the first present candidate for each design face once, and builds the interface fonts from it.
#include "platform/DesignFonts.h"
#include <QFontInfo>

namespace {
// Whether Qt draws the family with a face of its own rather than a stand-in.
bool qtHasFace(const QString& family)
{
    QFont font(family);
    font.setFamilies({family});
    font.setStyleStrategy(QFont::NoFontMerging);
    return QFontInfo(font).family().compare(family, Qt::CaseInsensitive) == 0;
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
    // Captions are Latin text: with per-glyph fallback on, Qt would ask fontconfig for
    // every font that might stand in, a search that grows with each installed face.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}
