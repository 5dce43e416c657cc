// The file of a face name and style, as the printer canvas asks, answered by the face table.
#include "platform/FaceFileMatch.h"
#include "platform/FaceTable.h"

FaceFile matchFaceFile(const QString& name, const FontStyle& style)
{
    return FaceTable::shared().resolve(name, style);
}
