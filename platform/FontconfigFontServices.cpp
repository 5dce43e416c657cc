#include "platform/FontconfigFontServices.h"
#include "platform/Charset.h"
#include "platform/FontChangeEvent.h"
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QWidget>
#include <algorithm>
#include <fontconfig/fontconfig.h>

namespace {
QStringList stringValues(FcPattern* pattern, const char* object)
{
    QStringList values;
    FcChar8* value = nullptr;
    for (int i = 0; FcPatternGetString(pattern, object, i, &value) == FcResultMatch; ++i)
        values << QString::fromUtf8(reinterpret_cast<const char*>(value));
    return values;
}

bool boolValue(FcPattern* pattern, const char* object)
{
    FcBool value = FcFalse;
    return FcPatternGetBool(pattern, object, 0, &value) == FcResultMatch && value;
}

// TrueType outlines report as TrueType; Type 1 and CFF outlines as vector fonts; a face
// without outlines is a raster face, which the OEM character set marks.
FaceMetrics metricsOf(FcPattern* pattern)
{
    FaceMetrics m;
    const QStringList format = stringValues(pattern, FC_FONTFORMAT);
    const QString kind = format.isEmpty() ? QString() : format.first();
    const bool outline = boolValue(pattern, FC_OUTLINE);
    const bool symbol = boolValue(pattern, FC_SYMBOL);
    if (outline && kind == "TrueType")
        m.pitchAndFamily = TMPF_TRUETYPE | TMPF_VECTOR;
    else if (outline && (kind == "Type 1" || kind == "CFF"))
        m.pitchAndFamily = TMPF_VECTOR;
    m.charSet = symbol ? SYMBOL_CHARSET : outline ? ANSI_CHARSET : OEM_CHARSET;
    return m;
}

FontconfigFontServices::Face faceOf(FcPattern* pattern)
{
    FontconfigFontServices::Face face;
    face.families = stringValues(pattern, FC_FAMILY);
    face.styles = stringValues(pattern, FC_STYLE);
    face.fullNames = stringValues(pattern, FC_FULLNAME);
    face.metrics = metricsOf(pattern);
    const QStringList file = stringValues(pattern, FC_FILE);
    face.file = file.isEmpty() ? QString() : file.first();
    int index = 0;
    FcPatternGetInteger(pattern, FC_INDEX, 0, &index);
    face.index = index;
    return face;
}

FcObjectSet* faceObjects()
{
    return FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_FONTFORMAT, FC_OUTLINE, FC_SYMBOL, FC_FILE, FC_INDEX, FC_FULLNAME,
                            static_cast<char*>(nullptr));
}

// The style that goes with the family value at the same position, else the first.
QByteArray styleFor(const FontconfigFontServices::Face& face, qsizetype familyIndex)
{
    const QString style = familyIndex < face.styles.size() ? face.styles[familyIndex]
                          : face.styles.isEmpty()          ? QString()
                                                           : face.styles.first();
    return Charset::toBytes(style).left(32);
}

std::vector<FontconfigFontServices::Face> facesOfFile(const QString& path)
{
    std::vector<FontconfigFontServices::Face> faces;
    FcFontSet* set = FcFontSetCreate();
    const QByteArray encoded = QFile::encodeName(path);
    FcFreeTypeQueryAll(reinterpret_cast<const FcChar8*>(encoded.constData()), -1, nullptr, nullptr, set);
    for (int i = 0; i < set->nfont; ++i)
        faces.push_back(faceOf(set->fonts[i]));
    FcFontSetDestroy(set);
    return faces;
}
}

void FontconfigFontServices::indexFace(const Face& face)
{
    const int position = int(allFaces.size());
    allFaces.push_back(face);
    for (const QString& family : face.families) {
        QList<int>& list = facesByFamily[family.toLower()];
        if (!list.contains(position))
            list.append(position);
    }
}

void FontconfigFontServices::ensureLoaded()
{
    if (!installedListed)
        listInstalledFaces();
    if (!indexed)
        indexFaces();
}

void FontconfigFontServices::listInstalledFaces()
{
    installedListed = true;
    indexed = false;
    installedFaces.clear();
    FcPattern* all = FcPatternCreate();
    FcObjectSet* objects = faceObjects();
    FcFontSet* set = FcFontList(nullptr, all, objects);
    if (set) {
        for (int i = 0; i < set->nfont; ++i)
            installedFaces.push_back(faceOf(set->fonts[i]));
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(all);
    std::sort(installedFaces.begin(), installedFaces.end(), [](const Face& a, const Face& b) {
        return a.file != b.file ? a.file < b.file : a.index < b.index;
    });

    QStringList names;
    for (const Face& face : installedFaces)
        names << face.families;
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    names.erase(std::unique(names.begin(), names.end(),
                            [](const QString& a, const QString& b) {
                                return QString::compare(a, b, Qt::CaseInsensitive) == 0;
                            }),
                names.end());
    families = names;
}

// Adding or withdrawing a file changes only the index: the installed faces stay listed.
void FontconfigFontServices::indexFaces()
{
    indexed = true;
    allFaces.clear();
    facesByFamily.clear();
    for (const Face& face : installedFaces)
        indexFace(face);
    for (const auto& faces : std::as_const(addedFaces))
        for (const Face& face : faces)
            indexFace(face);
}

QStringList FontconfigFontServices::installedFamilies()
{
    ensureLoaded();
    return families;
}

QStringList FontconfigFontServices::screenFontNames()
{
    ensureLoaded();
    QStringList names{"Default"};
    for (const QString& family : families)
        if (QString::compare(family, names.last(), Qt::CaseInsensitive) != 0)
            names << family;
    return names;
}

void FontconfigFontServices::enumFontFamilies(const QString& family, const FaceCallback& callback)
{
    ensureLoaded();
    const QList<int> faces = facesByFamily.value(family.toLower());
    for (int position : faces) {
        const Face& face = allFaces[position];
        const qsizetype familyIndex = std::find_if(face.families.cbegin(), face.families.cend(),
                                                   [&](const QString& f) {
                                                       return QString::compare(f, family, Qt::CaseInsensitive) == 0;
                                                   }) -
                                      face.families.cbegin();
        FaceMetrics metrics = face.metrics;
        metrics.styleName = styleFor(face, familyIndex);
        if (callback(metrics) == 0)
            return;
    }
}

std::optional<FaceName> FontconfigFontServices::faceOfFullName(const QString& fullName)
{
    const auto named = [&](const Face& face) {
        return !face.families.isEmpty() && face.fullNames.contains(fullName, Qt::CaseInsensitive);
    };
    const auto faceName = [](const Face& face) {
        return FaceName{face.families.first(), face.styles.isEmpty() ? QString() : face.styles.first()};
    };
    for (const auto& faces : std::as_const(addedFaces))
        for (const Face& face : faces)
            if (named(face))
                return faceName(face);
    ensureLoaded();
    for (const Face& face : installedFaces)
        if (named(face))
            return faceName(face);
    return std::nullopt;
}

int FontconfigFontServices::addFontResource(const QString& path)
{
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0)
        return 0;
    applicationFontIds[path].append(id);
    if (!addedFaces.contains(path)) {
        addedFaces.insert(path, facesOfFile(path));
        indexed = false;
    }
    return int(QFontDatabase::applicationFontFamilies(id).size());
}

int FontconfigFontServices::removeFontResource(const QString& path)
{
    auto it = applicationFontIds.find(path);
    if (it == applicationFontIds.end() || it->isEmpty())
        return 0;
    // Ids are reused once removed, so only an id this path still holds is removed.
    QFontDatabase::removeApplicationFont(it->takeLast());
    if (it->isEmpty()) {
        applicationFontIds.erase(it);
        addedFaces.remove(path);
        indexed = false;
    }
    return 1;
}

int FontconfigFontServices::additionCount(const QString& path) const
{
    return int(applicationFontIds.value(path).size());
}

void FontconfigFontServices::broadcastFontChange()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        FontChangeEvent event;
        QCoreApplication::sendEvent(window, &event);
    }
}

void FontconfigFontServices::refresh()
{
    FcInitReinitialize();
    // Qt rebuilds its font list when the set of application fonts changes, so adding
    // and withdrawing any installed file makes it read fontconfig's new state.
    ensureLoaded();
    if (!installedFaces.empty()) {
        const int id = QFontDatabase::addApplicationFont(installedFaces.front().file);
        if (id >= 0)
            QFontDatabase::removeApplicationFont(id);
    }
    installedListed = false;
}
