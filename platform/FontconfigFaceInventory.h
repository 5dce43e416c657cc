// The installed faces and font folders as fontconfig lists them, and what its matching picks.
#pragma once
#include "platform/FaceInventory.h"

class FontconfigFaceInventory : public FaceInventory {
public:
    std::vector<InstalledFace> installedFaces() override;
    std::optional<FileFace> pickedFace(const QString& family, const QString& style) override;
    QStringList fontFolders() override;
};
