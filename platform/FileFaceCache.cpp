// Finds, loads and evicts faces, most recently used first; another size of a face is derived, not reread.
#include "platform/FileFaceCache.h"

QRawFont FileFaceCache::face(const QString& path, int pixelSize)
{
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries[i].pixelSize == pixelSize && entries[i].path == path) {
            entries.move(i, 0);
            return entries.first().font;
        }
    }
    // Another size of a face already read is derived from it rather than read again.
    QRawFont font;
    for (const Entry& entry : std::as_const(entries)) {
        if (entry.path == path) {
            font = entry.font;
            font.setPixelSize(pixelSize);
            break;
        }
    }
    if (!font.isValid())
        font = QRawFont(path, pixelSize);
    entries.prepend({path, pixelSize, font});
    if (entries.size() > capacity)
        entries.removeLast();
    return font;
}
