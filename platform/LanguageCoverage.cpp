// Language shares from fontconfig's orthographies, names from ICU's locale data.
#include "platform/LanguageCoverage.h"
#include "platform/CharsetCodes.h"
#include <QByteArray>
#include <algorithm>
#include <fontconfig/fontconfig.h>
#include <memory>
#include <unicode/uloc.h>

namespace {
struct Orthography {
    QString tag;
    const FcCharSet* characters = nullptr; // owned by fontconfig for the run
    FcChar32 count = 0;
};

// Read once: the orthographies are fontconfig's static data.
const std::vector<Orthography>& orthographies()
{
    static const std::vector<Orthography> all = [] {
        std::vector<Orthography> list;
        FcStrSet* langs = FcGetLangs();
        FcStrList* walk = FcStrListCreate(langs);
        while (FcChar8* tag = FcStrListNext(walk))
            if (const FcCharSet* set = FcLangGetCharSet(tag); set && FcCharSetCount(set) > 0)
                list.push_back({QString::fromUtf8(reinterpret_cast<const char*>(tag)), set, FcCharSetCount(set)});
        FcStrListDone(walk);
        FcStrSetDestroy(langs);
        return list;
    }();
    return all;
}
}

std::vector<LanguageShare> languageCoverage(const FcCharSet* characters)
{
    std::vector<LanguageShare> shares;
    if (!characters)
        return shares;
    for (const Orthography& language : orthographies()) {
        const FcChar32 covered = FcCharSetIntersectCount(language.characters, characters);
        const int percent = int(covered * 100 / language.count);
        if (percent >= 50)
            shares.push_back({language.tag, percent});
    }
    std::stable_sort(shares.begin(), shares.end(),
                     [](const LanguageShare& a, const LanguageShare& b) { return a.percent > b.percent; });
    return shares;
}

std::vector<LanguageShare> languageCoverage(const std::vector<char32_t>& characters)
{
    const std::unique_ptr<FcCharSet, void (*)(FcCharSet*)> set(FcCharSetCreate(), FcCharSetDestroy);
    for (const char32_t code : characters)
        FcCharSetAddChar(set.get(), code);
    return languageCoverage(set.get());
}

std::vector<char32_t> languageCharacters(const QString& tag)
{
    const QByteArray name = tag.toUtf8();
    const FcCharSet* set = FcLangGetCharSet(reinterpret_cast<const FcChar8*>(name.constData()));
    if (!set)
        return {};
    return charsetCodes(set);
}

QString languageName(const QString& tag)
{
    QByteArray locale = tag.toLatin1();
    locale.replace('-', '_');
    UChar name[128];
    UErrorCode status = U_ZERO_ERROR;
    // ICU gives back the code of a language it does not know: the tag is shown instead.
    const int32_t languageLength = uloc_getDisplayLanguage(locale.constData(), nullptr, name, 128, &status);
    const QString language =
        U_SUCCESS(status) ? QString::fromUtf16(reinterpret_cast<const char16_t*>(name), qMin(languageLength, 127))
                          : QString();
    if (language.isEmpty() ||
        language.compare(QString::fromLatin1(locale.left(locale.indexOf('_'))), Qt::CaseInsensitive) == 0)
        return tag;
    status = U_ZERO_ERROR;
    const int32_t length = uloc_getDisplayName(locale.constData(), nullptr, name, 128, &status);
    return U_SUCCESS(status) && length > 0
               ? QString::fromUtf16(reinterpret_cast<const char16_t*>(name), qMin(length, 127))
               : language;
}
