// A font service over a given list of faces, which counts additions, removals and broadcasts.
#pragma once
#include "platform/FontServices.h"
#include <QHash>
#include <QList>
#include <QMap>
#include <vector>

// A font service with a given list of faces, counting additions and broadcasts.
class FakeFontServices : public FontServices {
public:
    struct Face {
        QString family;
        FaceMetrics metrics;
    };
    std::vector<Face> faces;
    QStringList screenNames; // when empty, "Default" + the faces' families
    int broadcasts = 0;
    int refreshes = 0;
    QStringList addLog; // "+path" and "-path" in call order
    QHash<QString, int> additions;
    // Paths that fail to add (as a missing or garbage file does).
    QStringList unreadable;
    // Faces a file brings when it is added, as the real service reports them.
    QMap<QString, std::vector<Face>> facesOfFile;
    // Full names and the faces they name, found only while their file is added.
    struct FullName {
        QString path;
        FaceName face;
    };
    QMap<QString, FullName> fullNames;
    // Characters of a family's faces by lower-case family name; the style is recorded.
    QHash<QString, std::vector<char32_t>> coverage;
    struct CoverageAsk {
        QString family;
        bool bold = false;
        bool italic = false;
    };
    QList<CoverageAsk> coverageAsks;

    void addFace(const QString& family, const QByteArray& style, quint8 pitch = TMPF_TRUETYPE,
                 quint8 charSet = ANSI_CHARSET)
    {
        faces.push_back({family, {style, pitch, charSet}});
    }

    QStringList installedFamilies() override;
    QStringList screenFontNames() override;
    void enumFontFamilies(const QString& family, const FaceCallback& callback) override;
    std::optional<FaceName> faceOfFullName(const QString& fullName) override;
    std::vector<char32_t> characterCoverage(const QString& family, bool bold, bool italic) override
    {
        coverageAsks.push_back({family, bold, italic});
        return coverage.value(family.toLower());
    }
    // Installed faces by lower-case family name.
    QHash<QString, QList<FaceDetails>> faceDetails;
    QList<FaceDetails> installedFaceDetails(const QString& family) override
    {
        return faceDetails.value(family.toLower());
    }
    // Text drawn straight from face files, by lower-case family: the same raster for any
    // text; every ask is counted.
    QHash<QString, TextRaster> fileTexts;
    int fileTextAsks = 0;
    std::optional<TextRaster> fileFaceText(const QString& family, bool, bool, int, const QString&) override
    {
        ++fileTextAsks;
        const auto it = fileTexts.constFind(family.toLower());
        return it == fileTexts.cend() ? std::nullopt : std::optional<TextRaster>(*it);
    }
    // Why the face at "<path>#<index>" cannot be read; readable when not given.
    QHash<QString, QString> faceRefusals;
    QString faceReadRefusal(const QString& path, int index) override
    {
        return faceRefusals.value(path + "#" + QString::number(index));
    }
    int addFontResource(const QString& path) override;
    int removeFontResource(const QString& path) override;
    int additionCount(const QString& path) const override { return additions.value(path); }
    void broadcastFontChange() override { ++broadcasts; }
    void refresh() override { ++refreshes; }
};
