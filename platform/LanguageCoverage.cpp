// Language shares from fontconfig's orthographies, names from ICU's locale data.
#include "platform/LanguageCoverage.h"
#include "platform/CharsetCodes.h"
#include <QByteArray>
#include <algorithm>
#include <array>
#include <bit>
#include <fontconfig/fontconfig.h>
#include <memory>
#include <unicode/uloc.h>

namespace {
using PageMap = std::array<FcChar32, FC_CHARSET_MAP_SIZE>;
constexpr int kPages = 0x110000 >> 8;

// An orthography by its 256-character pages: a face is measured against every language
// fontconfig knows, and a page's bits counted directly cost far less than a walk over
// both sets for each language.
struct OrthographyPage {
    int slot = 0;
    PageMap characters{};
    int count = 0;
};

struct Orthography {
    QString tag;
    std::vector<OrthographyPage> pages;
    FcChar32 count = 0;
};

struct Orthographies {
    std::vector<Orthography> languages;
    std::array<int, kPages> slotOfPage{}; // -1 for a page no orthography uses
    int pageSlots = 0;
};

template <typename Visit>
void forEachPage(const FcCharSet* set, Visit visit)
{
    PageMap map{};
    FcChar32 next = 0;
    for (FcChar32 base = FcCharSetFirstPage(set, map.data(), &next); base != FC_CHARSET_DONE;
         base = FcCharSetNextPage(set, map.data(), &next))
        if ((base >> 8) < FcChar32(kPages))
            visit(int(base >> 8), map);
}

// Read once: the orthographies are fontconfig's static data.
const Orthographies& orthographies()
{
    static const Orthographies all = [] {
        Orthographies known;
        known.slotOfPage.fill(-1);
        FcStrSet* langs = FcGetLangs();
        FcStrList* walk = FcStrListCreate(langs);
        while (FcChar8* tag = FcStrListNext(walk)) {
            const FcCharSet* set = FcLangGetCharSet(tag);
            if (!set || FcCharSetCount(set) == 0)
                continue;
            Orthography language{QString::fromUtf8(reinterpret_cast<const char*>(tag)), {}, FcCharSetCount(set)};
            forEachPage(set, [&](int page, const PageMap& map) {
                if (known.slotOfPage[size_t(page)] < 0)
                    known.slotOfPage[size_t(page)] = known.pageSlots++;
                int count = 0;
                for (const FcChar32 word : map)
                    count += std::popcount(word);
                language.pages.push_back({known.slotOfPage[size_t(page)], map, count});
            });
            known.languages.push_back(std::move(language));
        }
        FcStrListDone(walk);
        FcStrSetDestroy(langs);
        return known;
    }();
    return all;
}

// The processor is not assumed to count bits in one instruction: summed in place, the
// bits cost a few operations, where a call per word cost more than the rest of the count.
int bitCount(quint64 bits)
{
    bits -= (bits >> 1) & 0x5555555555555555;
    bits = (bits & 0x3333333333333333) + ((bits >> 2) & 0x3333333333333333);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0F;
    return int((bits * 0x0101010101010101) >> 56);
}

// A page the face holds whole, as it mostly does where it covers a language at all, is
// not counted again.
int commonCount(const PageMap& face, const OrthographyPage& page)
{
    FcChar32 missing = 0;
    for (size_t i = 0; i < face.size(); ++i)
        missing |= page.characters[i] & ~face[i];
    if (!missing)
        return page.count;
    int count = 0;
    for (size_t i = 0; i < face.size(); i += 2)
        count += bitCount(quint64(face[i] & page.characters[i]) << 32 | (face[i + 1] & page.characters[i + 1]));
    return count;
}
}

std::vector<LanguageShare> languageCoverage(const FcCharSet* characters)
{
    std::vector<LanguageShare> shares;
    if (!characters)
        return shares;
    const Orthographies& known = orthographies();
    // The face's pages that some orthography uses, by slot; the others count for nothing.
    std::vector<PageMap> facePages(size_t(known.pageSlots));
    std::vector<bool> present(size_t(known.pageSlots), false);
    forEachPage(characters, [&](int page, const PageMap& map) {
        if (const int slot = known.slotOfPage[size_t(page)]; slot >= 0) {
            facePages[size_t(slot)] = map;
            present[size_t(slot)] = true;
        }
    });
    for (const Orthography& language : known.languages) {
        FcChar32 covered = 0;
        for (const OrthographyPage& page : language.pages)
            if (present[size_t(page.slot)])
                covered += FcChar32(commonCount(facePages[size_t(page.slot)], page));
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
