// Reading every configured face's objects the index needs; a face's coverage worked out only when asked.
#include "platform/FontconfigFaceIndexSource.h"
#include "platform/ConfiguredFaces.h"
#include "platform/LanguageCoverage.h"
#include "platform/PatternStrings.h"
#include <QDir>
#include <QStandardPaths>
#include <fontconfig/fontconfig.h>
#include <iterator>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>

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

// The configuration's own sets, read in place while the configuration is held; a face
// keeps only its character set, by reference. A batch ends between files, so that a
// file's faces, which fontconfig keeps together, are handed over together.
void FontconfigFaceIndexSource::listInstalledFaces(const std::function<void(std::vector<FaceFacts>)>& take)
{
    constexpr size_t kBatch = 256;
    const QString home = QDir::homePath() + "/";
    FcInitBringUptoDate();
    FcConfig* config = FcConfigReference(nullptr);
    CoverageBySet coverages;
    std::vector<FaceFacts> batch;
    forEachConfiguredFace(config, [&](FcPattern* face) {
        FaceFacts facts = factsOf(face, home, coverages);
        if (batch.size() >= kBatch && facts.file != batch.back().file)
            take(std::exchange(batch, {}));
        batch.push_back(std::move(facts));
    });
    if (!batch.empty())
        take(std::move(batch));
    FcConfigDestroy(config);
}

std::vector<FaceFacts> FontconfigFaceIndexSource::installedFaceFacts()
{
    std::vector<FaceFacts> faces;
    listInstalledFaces(
        [&](std::vector<FaceFacts> batch) { std::move(batch.begin(), batch.end(), std::back_inserter(faces)); });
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
