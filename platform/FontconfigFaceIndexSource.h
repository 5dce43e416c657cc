// FontconfigFaceIndexSource, the index's facts as fontconfig lists them, and its per-user files.
#pragma once
#include "platform/FaceIndex.h"

// Faces from one fontconfig listing with their character sets; the cache in
// $XDG_CACHE_HOME/glyphara, the collections in $XDG_DATA_HOME/glyphara. Safe to list from
// a thread of its own: the listing holds its own copy of every pattern.
class FontconfigFaceIndexSource : public FaceIndexSource {
public:
    std::vector<FaceFacts> installedFaceFacts() override;
    QString cacheFile() override;
    QString collectionsFile() override;
};
