// Choosing between the user's text, the face's own sample and a sentence per language.
#include "session/WritableSample.h"
#include "platform/FontServices.h"
#include "platform/LanguageCoverage.h"
#include "session/FontIndex.h"
#include <QCoreApplication>
#include <algorithm>

namespace {
// One sentence per language, in the language's own script.
const struct {
    const char* tag;
    // UTF-8 bytes, converted to a QString only once the row's tag has matched.
    const char* sentence;
} kSentences[] = {
    {"en", "The quick brown fox jumps over the lazy dog."},
    {"el", "Ξεσκεπάζω την ψυχοφθόρα βδελυγμία."},
    {"ru", "Съешь же ещё этих мягких французских булок, да выпей чаю."},
    {"uk", "Чуєш їх, доцю, га? Кумедна ж ти, прощайся без ґольфів!"},
    {"bg", "Жълтата дюля беше щастлива, че пухът, който цъфна, замръзна като гьон."},
    {"he", "דג סקרן שט בים מאוכזב ולפתע מצא חברה"},
    {"ar", "نص حكيم له سر قاطع وذو شأن عظيم مكتوب على ثوب أخضر ومغلف بجلد أزرق"},
    {"hi", "ऋषियों को सताने वाले दुष्ट राक्षसों के राजा रावण का सर्वनाश करने वाले विष्णुवतार भगवान श्रीराम थे।"},
    {"th", "เป็นมนุษย์สุดประเสริฐเลิศคุณค่า"},
    {"ja", "いろはにほへと ちりぬるを わかよたれそ つねならむ"},
    {"zh-cn", "我能吞下玻璃而不伤身体。"},
    {"zh-tw", "我能吞下玻璃而不傷身體。"},
    {"ko", "다람쥐 헌 쳇바퀴에 타고파"},
};

// A free function has no class of its own to translate for, so the lookup names its context by
// hand; translations of the notes below must be filed under that same context.
QString tr(const char* text)
{
    return QCoreApplication::translate("WritableSample", text);
}

// Says whether a face can be expected to map the character. Beyond plain blanks this leaves out
// spaces such as U+00A0 and format characters such as the joiner U+200D, so a text holding them
// does not count as unwritable for their sake.
bool asked(char32_t code)
{
    return code > 0x20 && !QChar::isSpace(code) && QChar::category(code) != QChar::Other_Control &&
           QChar::category(code) != QChar::Other_Format;
}

// Also true for a text with nothing to ask for, such as one of blanks only.
bool writes(const QString& text, const std::vector<char32_t>& coverage)
{
    return missingCharacters(text, coverage).empty();
}
}

// The binary search needs the coverage in ascending order. An empty coverage would make every
// visible character missing, so a caller has to deal with "not known" beforehand.
std::vector<char32_t> missingCharacters(const QString& text, const std::vector<char32_t>& coverage)
{
    std::vector<char32_t> missing;
    // Going through UCS-4 makes a surrogate pair one character. The second search drops repeats
    // while keeping the text's order: "abca" against a coverage of b alone gives a, c.
    for (const char32_t code : text.toUcs4())
        if (asked(code) && !std::binary_search(coverage.cbegin(), coverage.cend(), code) &&
            std::find(missing.cbegin(), missing.cend(), code) == missing.cend())
            missing.push_back(code);
    return missing;
}

WritableSample sampleTheFontCanWrite(const QString& wanted, const std::vector<char32_t>& coverage,
                                     const std::vector<const IndexedFace*>& faces)
{
    // Without this exit an unknown coverage would read as a face that lacks everything.
    if (coverage.empty())
        return {wanted, {}, {}};
    std::vector<char32_t> missing = missingCharacters(wanted, coverage);
    if (missing.empty())
        return {wanted, {}, {}};
    // The faces' order decides: the first whose own sample is covered completely wins. The missing
    // characters handed back are still those of the wanted text, not of the substitute.
    for (const IndexedFace* face : faces)
        if (!face->sampleText.isEmpty() && writes(face->sampleText, coverage))
            return {face->sampleText, tr("This font cannot write the sample text: shown is the font's own sample."),
                    missing};
    std::vector<LanguageShare> languages;
    for (const IndexedFace* face : faces)
        languages.insert(languages.end(), face->languages.cbegin(), face->languages.cend());
    // Being stable, the sort leaves equal shares in the order of the faces: 90, 100, 90 becomes
    // 100, first 90, second 90.
    std::stable_sort(languages.begin(), languages.end(),
                     [](const LanguageShare& a, const LanguageShare& b) { return a.percent > b.percent; });
    // A high share does not promise every letter of the sentence, so each one is checked, and a
    // language without a row or with an uncovered sentence gives way to the next. Tags must match
    // the table's lower-case spelling exactly.
    for (const LanguageShare& language : languages)
        for (const auto& row : kSentences)
            if (language.tag == QLatin1String(row.tag))
                if (const QString sentence = QString::fromUtf8(row.sentence); writes(sentence, coverage))
                    return {sentence,
                            tr("This font cannot write the sample text: shown is a sentence in %1.")
                                .arg(languageName(language.tag)),
                            missing};
    // Reached too when no faces are given, since both searches then find nothing.
    return {wanted, tr("This font lacks characters of the sample text."), missing};
}

WritableSample sampleFamilyCanWrite(const QString& wanted, const QString& family, bool bold, bool italic,
                                    FontServices& fonts, const FontIndex& index)
{
    // The coverage is that of the one face drawn, while the index offers all faces of the family;
    // whatever those propose is still checked against this coverage.
    return sampleTheFontCanWrite(wanted, fonts.characterCoverage(family, bold, italic), index.facesOf(family));
}
