// FontconfigFaceIndexSource, the index's facts as fontconfig lists them, and its per-user files.
#pragma once
#include "platform/FaceIndex.h"

// Faces from fontconfig's configuration with their character sets; the cache in
// $XDG_CACHE_HOME/glyphara, the collections in $XDG_DATA_HOME/glyphara. Safe to list from
// a thread of its own: the configuration is held while it is read, and each face holds
// its own reference to its character set.
class FontconfigFaceIndexSource : public FaceIndexSource {
public:
    std::vector<FaceFacts> installedFaceFacts() override;
    void listInstalledFaces(const std::function<void(std::vector<FaceFacts>)>& take) override;
    QString cacheFile() override;
    QString collectionsFile() override;
};
