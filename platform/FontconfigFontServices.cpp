// Families and faces from fontconfig, listed lazily; application fonts counted per path; refresh after installs.
#include "platform/FontconfigFontServices.h"
#include "platform/Charset.h"
#include "platform/CharsetCodes.h"
#include "platform/ConfiguredFaces.h"
#include "platform/FaceFileMatch.h"
#include "platform/FaceTable.h"
#include "platform/FontChangeEvent.h"
#include "platform/FontconfigFaceCheck.h"
#include "platform/NativeName.h"
#include "platform/PatternStrings.h"
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QSet>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_set>

namespace {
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
    const QStringList format = patternStrings(pattern, FC_FONTFORMAT);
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
    face.families = patternStrings(pattern, FC_FAMILY);
    face.styles = patternStrings(pattern, FC_STYLE);
    face.fullNames = patternStrings(pattern, FC_FULLNAME);
    face.metrics = metricsOf(pattern);
    const QStringList file = patternStrings(pattern, FC_FILE);
    face.file = file.isEmpty() ? QString() : file.first();
    int index = 0;
    FcPatternGetInteger(pattern, FC_INDEX, 0, &index);
    face.index = index;
    FcPatternGetInteger(pattern, FC_WEIGHT, 0, &face.weight);
    int slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(pattern, FC_SLANT, 0, &slant);
    face.slanted = slant != FC_SLANT_ROMAN;
    const QStringList format = patternStrings(pattern, FC_FONTFORMAT);
    face.fileDrawable = boolValue(pattern, FC_OUTLINE) && !format.isEmpty() && format.first() == "TrueType";
    return face;
}

// The style that goes with the family value at the same position, else the first.
QByteArray styleFor(const FontconfigFontServices::Face& face, qsizetype familyIndex)
{
    const QString style = familyIndex < face.styles.size() ? face.styles[familyIndex]
                          : face.styles.isEmpty()          ? QString()
                                                           : face.styles.first();
    return Charset::toBytes(style).left(kFaceNameSize);
}

std::vector<FontconfigFontServices::Face> facesOfFile(const QString& path)
{
    std::vector<FontconfigFontServices::Face> faces;
    FcFontSet* set = FcFontSetCreate();
    const QByteArray encoded = NativeName::encode(path);
    FcFreeTypeQueryAll(reinterpret_cast<const FcChar8*>(encoded.constData()), -1, nullptr, nullptr, set);
    faces.reserve(set->nfont);
    for (int i = 0; i < set->nfont; ++i)
        faces.push_back(faceOf(set->fonts[i]));
    FcFontSetDestroy(set);
    return faces;
}

// Faces in a fixed order: by file, then by index within the file; a folder the
// configuration names twice brings its faces twice, kept once.
void sortByFile(std::vector<FontconfigFontServices::Face>& faces)
{
    using Face = FontconfigFontServices::Face;
    std::sort(faces.begin(), faces.end(),
              [](const Face& a, const Face& b) { return a.file != b.file ? a.file < b.file : a.index < b.index; });
    faces.erase(std::unique(faces.begin(), faces.end(),
                            [](const Face& a, const Face& b) { return a.file == b.file && a.index == b.index; }),
                faces.end());
}
}

std::vector<FontconfigFontServices::Face> FontconfigFontServices::everyFace()
{
    std::vector<Face> faces;
    forEachConfiguredFace(nullptr, [&](FcPattern* face) { faces.push_back(faceOf(face)); });
    sortByFile(faces);
    return faces;
}

// A family's faces are taken from the face table the first time it is asked for: the
// start needs only the family names, far fewer than every face's details.
const std::vector<FontconfigFontServices::Face>& FontconfigFontServices::installedFacesOf(const QString& family)
{
    const QString key = family.toLower();
    auto it = facesByFamily.find(key);
    // Once every face is listed, every family's faces are in the map: no search is left.
    if (it == facesByFamily.end() && installedListed)
        it = facesByFamily.insert(key, {});
    if (it == facesByFamily.end()) {
        std::vector<Face> faces;
        for (FcPattern* face : FaceTable::shared().facesNamed(family))
            faces.push_back(faceOf(face));
        sortByFile(faces);
        it = facesByFamily.insert(key, faces);
    }
    return *it;
}

const std::vector<FontconfigFontServices::Face>& FontconfigFontServices::allInstalledFaces()
{
    if (!installedListed) {
        installedListed = true;
        installedFaces = everyFace();
        facesByFamily.clear();
        for (const Face& face : installedFaces) {
            QStringList keys;
            for (const QString& family : face.families)
                if (!keys.contains(family.toLower()))
                    keys << family.toLower();
            for (const QString& key : std::as_const(keys))
                facesByFamily[key].push_back(face);
        }
    }
    return installedFaces;
}

QStringList FontconfigFontServices::installedFamilies()
{
    if (!families.isEmpty())
        return families;
    // Most faces repeat a family another face has named: its bytes are recognised before
    // any name is converted. The strings stay in fontconfig's sets meanwhile. Each name is
    // sorted by its case-folded form, made once: folding at every comparison would cost
    // more than the listing. Names that differ in case alone sort by their case too, so
    // the one kept is always the same.
    std::unordered_set<std::string_view> seen;
    std::vector<std::pair<QString, QString>> keyed;
    forEachConfiguredFace(nullptr, [&](FcPattern* face) {
        FcChar8* value = nullptr;
        for (int i = 0; FcPatternGetString(face, FC_FAMILY, i, &value) == FcResultMatch; ++i)
            if (const char* name = reinterpret_cast<const char*>(value); seen.emplace(name).second) {
                const QString family = QString::fromUtf8(name);
                keyed.emplace_back(family.toCaseFolded(), family);
            }
    });
    std::sort(keyed.begin(), keyed.end());
    QStringList names;
    for (size_t i = 0; i < keyed.size(); ++i)
        if (i == 0 || keyed[i].first != keyed[i - 1].first)
            names << keyed[i].second;
    families = names;
    return families;
}

QStringList FontconfigFontServices::screenFontNames()
{
    QStringList names{"Default"};
    for (const QString& family : installedFamilies())
        if (QString::compare(family, names.last(), Qt::CaseInsensitive) != 0)
            names << family;
    return names;
}

namespace {
// False when the style, in any letter case, was seen before.
bool markStyleSeen(QSet<QByteArray>& seen, const QByteArray& style)
{
    const QByteArray key = style.toLower();
    if (seen.contains(key))
        return false;
    seen.insert(key);
    return true;
}
}

void FontconfigFontServices::enumFontFamilies(const QString& family, const FaceCallback& callback)
{
    // An installed family that comes in several files or formats (a Type 1 and an OpenType
    // copy, a variable font's files) names each style once: the first face of it, in file
    // order. Added files join the family whatever it holds.
    QSet<QByteArray> stylesSeen;
    const auto report = [&](const Face& face, bool installed) {
        const qsizetype familyIndex =
            std::find_if(face.families.cbegin(), face.families.cend(),
                         [&](const QString& f) { return QString::compare(f, family, Qt::CaseInsensitive) == 0; }) -
            face.families.cbegin();
        if (familyIndex == face.families.size())
            return true;
        FaceMetrics metrics = face.metrics;
        metrics.styleName = styleFor(face, familyIndex);
        if (installed && !metrics.styleName.isEmpty() && !markStyleSeen(stylesSeen, metrics.styleName))
            return true;
        return callback(metrics) != 0;
    };
    for (const Face& face : installedFacesOf(family))
        if (!report(face, true))
            return;
    for (const auto& faces : std::as_const(addedFaces))
        for (const Face& face : faces)
            if (!report(face, false))
                return;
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
    for (const Face& face : allInstalledFaces())
        if (named(face))
            return faceName(face);
    return std::nullopt;
}

std::optional<FaceName> FontconfigFontServices::faceOfAddedFile(const QString& path, int index)
{
    const auto it = addedFaces.constFind(path);
    if (it == addedFaces.cend())
        return std::nullopt;
    for (const Face& face : *it)
        if (face.index == index && !face.families.isEmpty())
            return FaceName{face.families.first(), face.styles.isEmpty() ? QString() : face.styles.first()};
    return std::nullopt;
}

namespace {
int integerValue(FcPattern* pattern, const char* object, int fallback)
{
    int value = fallback;
    return FcPatternGetInteger(pattern, object, 0, &value) == FcResultMatch ? value : fallback;
}

// How far a face is from the style asked for: slant counts before weight, weight
// before width, so a family's bold face wins over its condensed or light ones.
int styleDistance(FcPattern* face, bool bold, bool italic)
{
    const bool slanted = integerValue(face, FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN;
    const int weight = integerValue(face, FC_WEIGHT, FC_WEIGHT_REGULAR);
    const int width = integerValue(face, FC_WIDTH, FC_WIDTH_NORMAL);
    return (slanted != italic ? 1 << 20 : 0) + std::abs(weight - (bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR)) * 1024 +
           std::abs(width - FC_WIDTH_NORMAL);
}

}

// The face among the family's own that comes nearest the style, as the screen picks it.
std::vector<char32_t> FontconfigFontServices::characterCoverage(const QString& family, bool bold, bool italic)
{
    // Where two versions of the family are installed, the characters are those of the
    // face the screen and the printer draw with.
    const FaceFile drawn = matchFaceFile(family, FontStyle(bold, italic));
    FcPattern* best = nullptr;
    int bestDistance = 0;
    QByteArray bestFile;
    int bestIndex = 0;
    for (FcPattern* face : FaceTable::shared().facesNamed(family)) {
        FcChar8* value = nullptr;
        const QByteArray file =
            FcPatternGetString(face, FC_FILE, 0, &value) == FcResultMatch ? reinterpret_cast<const char*>(value) : "";
        const int index = integerValue(face, FC_INDEX, 0);
        if (file == drawn.path && index == drawn.index) {
            best = face;
            break;
        }
        const int distance = styleDistance(face, bold, italic);
        // Ties go to the first face in file order, so the choice never depends on the
        // order fontconfig lists them in.
        if (!best || distance < bestDistance ||
            (distance == bestDistance && (file < bestFile || (file == bestFile && index < bestIndex)))) {
            best = face;
            bestDistance = distance;
            bestFile = file;
            bestIndex = index;
        }
    }
    FcCharSet* charset = nullptr;
    if (best && FcPatternGetCharSet(best, FC_CHARSET, 0, &charset) == FcResultMatch)
        return charsetCodes(charset);
    return {};
}

// The face nearest to the slope and weight asked for. Where it lacks the slope or the
// boldness asked for, Qt makes them up from it, which only a QFont can do; a face that
// has them where they were not asked for is drawn as it is, as Qt does.
const FontconfigFontServices::Face* FontconfigFontServices::fileFace(const QString& family, bool bold, bool italic)
{
    const int wanted = bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR;
    const auto distance = [&](const Face& face) {
        return (face.slanted != italic ? 1 << 20 : 0) + std::abs(face.weight - wanted);
    };
    const Face* nearest = nullptr;
    const auto consider = [&](const Face& face) {
        if (face.families.contains(family, Qt::CaseInsensitive) && (!nearest || distance(face) < distance(*nearest)))
            nearest = &face;
    };
    for (const auto& faces : std::as_const(addedFaces))
        std::for_each(faces.cbegin(), faces.cend(), consider);
    // A list of pages of faces asks for one family after another: one listing of every
    // face answers them all, where a search per family costs milliseconds each.
    allInstalledFaces();
    if (!nearest)
        for (const Face& face : installedFacesOf(family))
            consider(face);
    if (!nearest || !nearest->fileDrawable || (italic && !nearest->slanted) ||
        (bold && nearest->weight < FC_WEIGHT_DEMIBOLD))
        return nullptr;
    return nearest;
}

std::optional<TextRaster> FontconfigFontServices::fileFaceText(const QString& family, bool bold, bool italic,
                                                               int pixelSize, const QString& text)
{
    const Face* face = fileFace(family, bold, italic);
    if (!face)
        return std::nullopt;
    return fileText.line(NativeName::encode(face->file), face->index, pixelSize, text);
}

namespace {
// Qt opens a font file by a name that must be UTF-8; one that is not is read here, by
// its own bytes, and handed over as data.
int addApplicationFont(const QString& path)
{
    const QByteArray native = NativeName::encode(path);
    if (native == QFile::encodeName(path))
        return QFontDatabase::addApplicationFont(path);
    QFile file;
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat status {};
    if (fd < 0 || ::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    return QFontDatabase::addApplicationFontFromData(file.readAll());
}
}

// Listed when asked for: character sets are large, and only the details need them.
QList<FaceDetails> FontconfigFontServices::installedFaceDetails(const QString& family)
{
    FcPattern* pattern = FcPatternCreate();
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_FILE, FC_INDEX, FC_FONTFORMAT, FC_CHARSET,
                                            FC_VARIABLE, static_cast<char*>(nullptr));
    QList<FaceDetails> faces;
    if (FcFontSet* set = FcFontList(nullptr, pattern, objects)) {
        for (int i = 0; i < set->nfont; ++i) {
            FcPattern* face = set->fonts[i];
            const QStringList faceFamilies = patternStrings(face, FC_FAMILY);
            const auto named = std::find_if(faceFamilies.cbegin(), faceFamilies.cend(), [&](const QString& f) {
                return QString::compare(f, family, Qt::CaseInsensitive) == 0;
            });
            if (named == faceFamilies.cend())
                continue;
            const qsizetype familyIndex = named - faceFamilies.cbegin();
            const QStringList styles = patternStrings(face, FC_STYLE);
            // The file's name as its bytes: one that is not UTF-8 must still open and move.
            FcChar8* file = nullptr;
            const QString path = FcPatternGetString(face, FC_FILE, 0, &file) == FcResultMatch
                                     ? NativeName::decode(reinterpret_cast<const char*>(file))
                                     : QString();
            // A font this run added from memory has no file of its own: its file is listed as well.
            if (!path.startsWith(u'/'))
                continue;
            const QStringList formats = patternStrings(face, FC_FONTFORMAT);
            FcCharSet* charset = nullptr;
            const int characters =
                FcPatternGetCharSet(face, FC_CHARSET, 0, &charset) == FcResultMatch ? int(FcCharSetCount(charset)) : 0;
            const int index = integerValue(face, FC_INDEX, 0);
            // Fontconfig marks a font with variations, and lists its named instances with an
            // instance number above the face's.
            FcBool variable = FcFalse;
            FcPatternGetBool(face, FC_VARIABLE, 0, &variable);
            faces.append({styles.value(familyIndex, styles.value(0)), path, index, formats.value(0), characters,
                          variable || (index >> 16) != 0});
        }
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    std::sort(faces.begin(), faces.end(), [](const FaceDetails& a, const FaceDetails& b) {
        return a.file != b.file ? a.file < b.file : a.index < b.index;
    });
    return faces;
}

int FontconfigFontServices::addFontResource(const QString& path)
{
    const int id = addApplicationFont(path);
    if (id < 0)
        return 0;
    applicationFontIds[path].append(id);
    if (!addedFaces.contains(path)) {
        addedFaces.insert(path, facesOfFile(path));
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
    }
    return 1;
}

int FontconfigFontServices::additionCount(const QString& path) const
{
    return int(applicationFontIds.value(path).size());
}

QString FontconfigFontServices::faceReadRefusal(const QString& path, int index)
{
    return fontconfigFaceRefusal(path, index);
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
    families.clear();
    facesByFamily.clear();
    installedFaces.clear();
    installedListed = false;
    fileText.clear();
    // Qt rebuilds its font list when the set of application fonts changes, so adding
    // and withdrawing any installed file makes it read fontconfig's new state.
    const QStringList names = installedFamilies();
    if (!names.isEmpty()) {
        const std::vector<Face>& faces = installedFacesOf(names.first());
        if (!faces.empty()) {
            const int id = QFontDatabase::addApplicationFont(faces.front().file);
            if (id >= 0)
                QFontDatabase::removeApplicationFont(id);
        }
    }
}
