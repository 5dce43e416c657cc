// A given list of installed faces, the face each family and style picks, and the font folders.
#pragma once
#include "platform/FaceInventory.h"
#include <QHash>

class FakeFaceInventory : public FaceInventory {
public:
    std::vector<InstalledFace> faces;
    QHash<QString, FileFace> picks; // "family\nstyle" -> the face picked
    QStringList folders;

    std::vector<InstalledFace> installedFaces() override { return faces; }
    std::optional<FileFace> pickedFace(const QString& family, const QString& style) override
    {
        const auto it = picks.constFind(family + "\n" + style);
        return it == picks.cend() ? std::nullopt : std::optional<FileFace>(*it);
    }
    QStringList fontFolders() override { return folders; }
};
