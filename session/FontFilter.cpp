// Matching faces against a filter, and the filter's form in a file.
#include "session/FontFilter.h"
#include "session/FontIndex.h"
#include <QJsonArray>
#include <QSet>
#include <algorithm>
#include <optional>

namespace {
// Indexed by the enum's value, so the order must follow FaceClass. The words are written to files:
// change one, and filters saved with the old word lose that class when read.
const char* const kClassKeys[kFaceClassCount] = {"unknown",   "serif",  "sans-serif", "slab-serif",
                                                 "monospace", "script", "display",    "symbol"};
// Indexed by FaceFormat's value, under the same rules as the class words.
const char* const kFormatKeys[kFaceFormatCount] = {"other", "truetype", "cff", "type1", "bitmap"};

// The tag and the percentage must fit in the same share: with "de" asked for at 90, a face with
// "de" at 95 passes, while one with "de" at 80 and "fr" at 100 does not.
bool coversLanguage(const IndexedFace& face, const FontFilter& filter)
{
    return std::any_of(face.languages.cbegin(), face.languages.cend(), [&](const LanguageShare& share) {
        return share.percent >= filter.minimumCoverage && filter.languages.contains(share.tag);
    });
}

template <typename T>
bool allows(const QList<T>& values, const T& value)
{
    return values.isEmpty() || values.contains(value);
}
}

// minimumCoverage is left out, as it has no effect without a language.
bool FontFilter::isEmpty() const
{
    return languages.isEmpty() && classes.isEmpty() && formats.isEmpty() && variable.isEmpty() &&
           userInstalled.isEmpty() && switchedOff.isEmpty() && families.isEmpty();
}

// Tests the kinds that concern a face and leaves out families and switchedOff. The class is passed
// in because the user's choice may replace the face's own.
bool faceMeets(const IndexedFace& face, FaceClass faceClass, const FontFilter& filter)
{
    return (filter.languages.isEmpty() || coversLanguage(face, filter)) && allows(filter.classes, faceClass) &&
           allows(filter.formats, face.format) && allows(filter.variable, face.variable) &&
           allows(filter.userInstalled, face.userInstalled);
}

// A choice wins even when it is Unknown; otherwise faces of unknown class are passed over until
// one has a class.
FaceClass familyClass(const QString& family, const FontIndex& index, const ClassChoices& choices)
{
    if (const auto chosen = choices.constFind(family.toCaseFolded()); chosen != choices.cend())
        return *chosen;
    for (const IndexedFace* face : index.facesOf(family))
        if (face->faceClass != FaceClass::Unknown)
            return face->faceClass;
    return FaceClass::Unknown;
}

QStringList filterFamilies(const QStringList& families, const FontIndex& index, const FontFilter& filter,
                           const ClassChoices& choices)
{
    if (filter.isEmpty())
        return families;
    // A copy without the family-level kinds, made to learn whether anything is asked of faces.
    // minimumCoverage stays in it but does not count.
    FontFilter faces = filter;
    faces.families.clear();
    faces.switchedOff.clear();
    const bool facesFiltered = !faces.isEmpty();
    // Runs parallel to families: rows[i] belongs to families[i]. The reference is to the index's
    // own cache, so nothing in the loop may ask the index for another list.
    const std::vector<const std::vector<int>*>& rows = index.faceRowsOfEach(families);
    QStringList kept;
    for (qsizetype i = 0; i < families.size(); ++i) {
        const QString& family = families[i];
        if (!filter.families.isEmpty() && !filter.families.contains(family, Qt::CaseInsensitive))
            continue;
        // Kept without looking at rows, so a family the index does not know can pass on its name
        // alone.
        if (!facesFiltered) {
            kept << family;
            continue;
        }
        // Looked up once per family, since a choice holds for its faces alike; with no choices the
        // name need not be folded.
        const auto chosen = choices.isEmpty() ? choices.cend() : choices.constFind(family.toCaseFolded());
        for (const int row : *rows[size_t(i)]) {
            const IndexedFace& face = index.faces()[size_t(row)];
            // Without a choice each face is judged by its own class, so a family with a serif and
            // a script face passes a filter for either.
            const FaceClass faceClass = chosen != choices.cend() ? *chosen : face.faceClass;
            // A single face must meet the kinds together: a variable TrueType face beside a static
            // CFF one does not satisfy "variable" with "cff". The break keeps the family from
            // being added again for another face.
            if (faceMeets(face, faceClass, filter)) {
                kept << family;
                break;
            }
        }
    }
    return kept;
}

QSet<QString> caseFoldedNames(const QStringList& names)
{
    QSet<QString> keys;
    for (const QString& name : names)
        keys.insert(name.toCaseFolded());
    return keys;
}

// Example: Arial and Calibri are listed, "arial" and Wingdings switched off. States {true} gives
// Arial, Wingdings; {false} or none gives Arial, Calibri; both give Arial, Calibri, Wingdings.
QStringList familiesInState(const QStringList& listed, const QStringList& switchedOff, const QList<bool>& states)
{
    const QSet<QString> listedKeys = caseFoldedNames(listed);
    const QSet<QString> offKeys = caseFoldedNames(switchedOff);
    QStringList kept;
    // Only when true is the sole state must a listed family also have a face switched off.
    for (const QString& family : listed)
        if (states.isEmpty() || states.contains(false) || offKeys.contains(family.toCaseFolded()))
            kept << family;
    // Families that are also listed were dealt with above and would otherwise appear twice.
    if (states.contains(true))
        for (const QString& family : switchedOff)
            if (!listedKeys.contains(family.toCaseFolded()))
                kept << family;
    return kept;
}

QString faceClassKey(FaceClass faceClass)
{
    return QString::fromLatin1(kClassKeys[int(faceClass)]);
}

// The match is exact, case included; an unknown word gives nullopt, which lets readers leave the
// value out.
std::optional<FaceClass> faceClassFromKey(const QString& key)
{
    for (int i = 0; i < kFaceClassCount; ++i)
        if (key == QLatin1String(kClassKeys[i]))
            return FaceClass(i);
    return std::nullopt;
}

QString faceFormatKey(FaceFormat format)
{
    return QString::fromLatin1(kFormatKeys[int(format)]);
}

std::optional<FaceFormat> faceFormatFromKey(const QString& key)
{
    for (int i = 0; i < kFaceFormatCount; ++i)
        if (key == QLatin1String(kFormatKeys[i]))
            return FaceFormat(i);
    return std::nullopt;
}

namespace {
QJsonArray boolArray(const QList<bool>& values)
{
    QJsonArray array;
    for (const bool value : values)
        array.append(value);
    return array;
}

// Items that are not booleans and repeats are dropped, so the list holds at most true and false,
// in the file's order.
QList<bool> boolList(const QJsonValue& value)
{
    QList<bool> values;
    for (const QJsonValue item : value.toArray())
        if (item.isBool() && !values.contains(item.toBool()))
            values << item.toBool();
    return values;
}
}

QJsonObject filterToJson(const FontFilter& filter)
{
    QJsonObject json;
    json["languages"] = QJsonArray::fromStringList(filter.languages);
    json["minimumCoverage"] = filter.minimumCoverage;
    QJsonArray classes;
    for (const FaceClass faceClass : filter.classes)
        classes.append(faceClassKey(faceClass));
    json["classes"] = classes;
    QJsonArray formats;
    for (const FaceFormat format : filter.formats)
        formats.append(faceFormatKey(format));
    json["formats"] = formats;
    json["variable"] = boolArray(filter.variable);
    json["userInstalled"] = boolArray(filter.userInstalled);
    json["switchedOff"] = boolArray(filter.switchedOff);
    // Written only for a filter that names families; filterFromJson reads a missing key as an
    // empty list.
    if (!filter.families.isEmpty())
        json["families"] = QJsonArray::fromStringList(filter.families);
    return json;
}

// Values a file holds that this program does not know are left out, not guessed at.
FontFilter filterFromJson(const QJsonObject& json)
{
    FontFilter filter;
    for (const QJsonValue tag : json["languages"].toArray())
        if (tag.isString() && !tag.toString().isEmpty())
            filter.languages << tag.toString();
    // A missing value or one that is not a whole number gives 90; others are brought into range, 0
    // to 1 and 250 to 100. With at least 1, a share of 0 percent does not count as coverage.
    filter.minimumCoverage = std::clamp(json["minimumCoverage"].toInt(90), 1, 100);
    // An absent key leaves its kind empty, so that kind asks nothing.
    for (const QJsonValue key : json["classes"].toArray())
        if (const auto faceClass = faceClassFromKey(key.toString()))
            filter.classes << *faceClass;
    for (const QJsonValue key : json["formats"].toArray())
        if (const auto format = faceFormatFromKey(key.toString()))
            filter.formats << *format;
    filter.variable = boolList(json["variable"]);
    filter.userInstalled = boolList(json["userInstalled"]);
    filter.switchedOff = boolList(json["switchedOff"]);
    for (const QJsonValue family : json["families"].toArray())
        if (family.isString() && !family.toString().isEmpty())
            filter.families << family.toString();
    return filter;
}
