// The fake font service's look-ups: families ignoring case, faces brought by added files.
#include "FakeFontServices.h"

// Answers font look-ups from lists that a test fills in, and records each request to add or remove
// a font file. The count kept in additions links the two halves: adding a file raises it, removing
// lowers it, and the file's faces and full names are found only while it is above zero. The faces
// in the plain list need no addition, and the family list is drawn from them alone.
QStringList FakeFontServices::installedFamilies()
{
    QStringList names;
    for (const Face& face : faces)
        if (!names.contains(face.family, Qt::CaseInsensitive))
            names << face.family;
    return names;
}

QStringList FakeFontServices::screenFontNames()
{
    if (!screenNames.isEmpty())
        return screenNames;
    return QStringList{"Default"} + installedFamilies();
}

void FakeFontServices::enumFontFamilies(const QString& family, const FaceCallback& callback)
{
    // The loop runs over a copy, so a callback may add or remove files without disturbing it. A
    // callback that returns 0 ends the enumeration.
    std::vector<Face> all = faces;
    for (auto it = facesOfFile.cbegin(); it != facesOfFile.cend(); ++it)
        if (additions.value(it.key()) > 0)
            all.insert(all.end(), it.value().begin(), it.value().end());
    for (const Face& face : all)
        if (QString::compare(face.family, family, Qt::CaseInsensitive) == 0 && callback(face.metrics) == 0)
            return;
}

std::optional<FaceName> FakeFontServices::faceOfFullName(const QString& fullName)
{
    const auto it = fullNames.constFind(fullName);
    if (it == fullNames.cend() || additions.value(it->path) == 0)
        return std::nullopt;
    return it->face;
}

int FakeFontServices::addFontResource(const QString& path)
{
    // Logged before the outcome is known, so refused requests show up too.
    addLog << "+" + path;
    if (unreadable.contains(path))
        return 0;
    ++additions[path];
    return 1;
}

int FakeFontServices::removeFontResource(const QString& path)
{
    addLog << "-" + path;
    if (additions.value(path) == 0)
        return 0;
    // A file added twice must be removed twice before its faces disappear.
    if (--additions[path] == 0)
        additions.remove(path);
    return 1;
}
