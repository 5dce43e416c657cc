// Listing every face with the objects the index reads; a face's coverage worked out only when asked.
#include "platform/FontconfigFaceIndexSource.h"
#include "platform/LanguageCoverage.h"
#include "platform/PatternStrings.h"
#include <QDir>
#include <QStandardPaths>
#include <fontconfig/fontconfig.h>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace {
// Faces that share one character set have their coverage worked out once, by whichever
// thread asks first: fontconfig keeps a single copy of equal sets, as a family's styles
// often are.
struct SharedCoverage {
    explicit SharedCoverage(FcCharSet* set) : characters(FcCharSetCopy(set)) {}
    ~SharedCoverage() { FcCharSetDestroy(characters); }
    SharedCoverage(const SharedCoverage&) = delete;
    SharedCoverage& operator=(const SharedCoverage&) = delete;
    std::vector<LanguageShare> shares()
    {
        std::call_once(counted, [this] { counts = languageCoverage(characters); });
        return counts;
    }

private:
    FcCharSet* characters;
    std::once_flag counted;
    std::vector<LanguageShare> counts;
};
using CoverageBySet = std::unordered_map<const FcCharSet*, std::shared_ptr<SharedCoverage>>;

FaceFormat formatOf(FcPattern* pattern)
{
    FcBool outline = FcFalse;
    FcPatternGetBool(pattern, FC_OUTLINE, 0, &outline);
    if (!outline)
        return FaceFormat::Bitmap;
    const QString format = patternString(pattern, FC_FONTFORMAT);
    if (format == "TrueType")
        return FaceFormat::TrueType;
    if (format == "CFF")
        return FaceFormat::OpenTypeCff;
    if (format == "Type 1")
        return FaceFormat::Type1;
    return FaceFormat::Other;
}

FaceFacts factsOf(FcPattern* pattern, const QString& home, CoverageBySet& coverages)
{
    FaceFacts facts;
    facts.file = patternString(pattern, FC_FILE);
    FcPatternGetInteger(pattern, FC_INDEX, 0, &facts.index);
    facts.families = patternStrings(pattern, FC_FAMILY);
    facts.format = formatOf(pattern);
    int spacing = FC_PROPORTIONAL;
    facts.monoSpacing = FcPatternGetInteger(pattern, FC_SPACING, 0, &spacing) == FcResultMatch &&
                        (spacing == FC_MONO || spacing == FC_CHARCELL);
    FcBool variable = FcFalse;
    FcPatternGetBool(pattern, FC_VARIABLE, 0, &variable);
    // The named instances of a variable font are variable too.
    facts.variable = variable || (facts.index >> 16) != 0;
    facts.userInstalled = facts.file.startsWith(home);
    FcCharSet* charset = nullptr;
    if (FcPatternGetCharSet(pattern, FC_CHARSET, 0, &charset) == FcResultMatch) {
        std::shared_ptr<SharedCoverage>& coverage = coverages[charset];
        if (!coverage)
            coverage = std::make_shared<SharedCoverage>(charset);
        facts.languages = [coverage] { return coverage->shares(); };
    }
    return facts;
}
}

std::vector<FaceFacts> FontconfigFaceIndexSource::installedFaceFacts()
{
    std::vector<FaceFacts> faces;
    const QString home = QDir::homePath() + "/";
    FcPattern* all = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_FAMILY, FC_FONTFORMAT, FC_OUTLINE, FC_SPACING,
                                            FC_VARIABLE, FC_CHARSET, static_cast<char*>(nullptr));
    if (FcFontSet* set = FcFontList(nullptr, all, objects)) {
        faces.reserve(size_t(set->nfont));
        CoverageBySet coverages;
        for (int i = 0; i < set->nfont; ++i)
            faces.push_back(factsOf(set->fonts[i], home, coverages));
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(all);
    return faces;
}

QString FontconfigFaceIndexSource::cacheFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/glyphara/face-index";
}

QString FontconfigFaceIndexSource::collectionsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/glyphara/collections.json";
}
