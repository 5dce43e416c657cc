// Lists a face's layout features through HarfBuzz, named from the registry or the face's naming table.
#include "platform/FontFeatures.h"
#include "platform/NativeName.h"
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <cctype>
#include <hb-ot.h>
#include <hb.h>
#include <map>
#include <utility>

namespace {
// Turns the substitution and positioning tables of a font face into a sorted list of features for
// each script and language. readFontFeatures walks GSUB and then GPOS, and addLanguageFeatures
// merges both into one map per language system, so a tag found in both appears once. A name
// carried by the face wins; registeredFeatureName fills the gaps only after both tables have been
// read. allFeatures folds the systems into one list, while featureOnByDefault answers from a fixed
// set without looking at a face.
const QHash<QByteArray, QString>& registeredNames()
{
    // Built on the first call and shared from then on; the language makes this initialisation
    // thread-safe, and nothing changes the map afterwards.
    static const QHash<QByteArray, QString> names{
        {"aalt", "Access All Alternates"},
        {"abvf", "Above-base Forms"},
        {"abvm", "Above-base Mark Positioning"},
        {"abvs", "Above-base Substitutions"},
        {"afrc", "Alternative Fractions"},
        {"akhn", "Akhand"},
        {"blwf", "Below-base Forms"},
        {"blwm", "Below-base Mark Positioning"},
        {"blws", "Below-base Substitutions"},
        {"c2pc", "Petite Capitals From Capitals"},
        {"c2sc", "Small Capitals From Capitals"},
        {"calt", "Contextual Alternates"},
        {"case", "Case-Sensitive Forms"},
        {"ccmp", "Glyph Composition / Decomposition"},
        {"cfar", "Conjunct Form After Ro"},
        {"chws", "Contextual Half-width Spacing"},
        {"cjct", "Conjunct Forms"},
        {"clig", "Contextual Ligatures"},
        {"cpct", "Centered CJK Punctuation"},
        {"cpsp", "Capital Spacing"},
        {"cswh", "Contextual Swash"},
        {"curs", "Cursive Positioning"},
        {"dist", "Distances"},
        {"dlig", "Discretionary Ligatures"},
        {"dnom", "Denominators"},
        {"dtls", "Dotless Forms"},
        {"expt", "Expert Forms"},
        {"falt", "Final Glyph on Line Alternates"},
        {"fin2", "Terminal Forms #2"},
        {"fin3", "Terminal Forms #3"},
        {"fina", "Terminal Forms"},
        {"flac", "Flattened Accent Forms"},
        {"frac", "Fractions"},
        {"fwid", "Full Widths"},
        {"half", "Half Forms"},
        {"haln", "Halant Forms"},
        {"halt", "Alternate Half Widths"},
        {"hist", "Historical Forms"},
        {"hkna", "Horizontal Kana Alternates"},
        {"hlig", "Historical Ligatures"},
        {"hngl", "Hangul"},
        {"hojo", "Hojo Kanji Forms"},
        {"hwid", "Half Widths"},
        {"init", "Initial Forms"},
        {"isol", "Isolated Forms"},
        {"ital", "Italics"},
        {"jalt", "Justification Alternates"},
        {"jp04", "JIS2004 Forms"},
        {"jp78", "JIS78 Forms"},
        {"jp83", "JIS83 Forms"},
        {"jp90", "JIS90 Forms"},
        {"kern", "Kerning"},
        {"lfbd", "Left Bounds"},
        {"liga", "Standard Ligatures"},
        {"ljmo", "Leading Jamo Forms"},
        {"lnum", "Lining Figures"},
        {"locl", "Localized Forms"},
        {"ltra", "Left-to-right Alternates"},
        {"ltrm", "Left-to-right Mirrored Forms"},
        {"mark", "Mark Positioning"},
        {"med2", "Medial Forms #2"},
        {"medi", "Medial Forms"},
        {"mgrk", "Mathematical Greek"},
        {"mkmk", "Mark to Mark Positioning"},
        {"mset", "Mark Positioning via Substitution"},
        {"nalt", "Alternate Annotation Forms"},
        {"nlck", "NLC Kanji Forms"},
        {"nukt", "Nukta Forms"},
        {"numr", "Numerators"},
        {"onum", "Oldstyle Figures"},
        {"opbd", "Optical Bounds"},
        {"ordn", "Ordinals"},
        {"ornm", "Ornaments"},
        {"palt", "Proportional Alternate Widths"},
        {"pcap", "Petite Capitals"},
        {"pkna", "Proportional Kana"},
        {"pnum", "Proportional Figures"},
        {"pref", "Pre-base Forms"},
        {"pres", "Pre-base Substitutions"},
        {"pstf", "Post-base Forms"},
        {"psts", "Post-base Substitutions"},
        {"pwid", "Proportional Widths"},
        {"qwid", "Quarter Widths"},
        {"rand", "Randomize"},
        {"rclt", "Required Contextual Alternates"},
        {"rkrf", "Rakar Forms"},
        {"rlig", "Required Ligatures"},
        {"rphf", "Reph Form"},
        {"rtbd", "Right Bounds"},
        {"rtla", "Right-to-left Alternates"},
        {"rtlm", "Right-to-left Mirrored Forms"},
        {"ruby", "Ruby Notation Forms"},
        {"rvrn", "Required Variation Alternates"},
        {"salt", "Stylistic Alternates"},
        {"sinf", "Scientific Inferiors"},
        {"size", "Optical size"},
        {"smcp", "Small Capitals"},
        {"smpl", "Simplified Forms"},
        {"ssty", "Math Script-style Alternates"},
        {"stch", "Stretching Glyph Decomposition"},
        {"subs", "Subscript"},
        {"sups", "Superscript"},
        {"swsh", "Swash"},
        {"titl", "Titling"},
        {"tjmo", "Trailing Jamo Forms"},
        {"tnam", "Traditional Name Forms"},
        {"tnum", "Tabular Figures"},
        {"trad", "Traditional Forms"},
        {"twid", "Third Widths"},
        {"unic", "Unicase"},
        {"valt", "Alternate Vertical Metrics"},
        {"vatu", "Vattu Variants"},
        {"vchw", "Vertical Contextual Half-width Spacing"},
        {"vert", "Vertical Writing"},
        {"vhal", "Alternate Vertical Half Metrics"},
        {"vjmo", "Vowel Jamo Forms"},
        {"vkna", "Vertical Kana Alternates"},
        {"vkrn", "Vertical Kerning"},
        {"vpal", "Proportional Alternate Vertical Metrics"},
        {"vrt2", "Vertical Alternates and Rotation"},
        {"vrtr", "Vertical Alternates for Rotation"},
        {"zero", "Slashed Zero"},
    };
    return names;
}

// "ss01" .. "ss20" and "cv01" .. "cv99": the number, or 0 for any other tag.
int numberedTag(const QByteArray& tag, const char* prefix, int highest)
{
    // The size test must come first, since the digits are read at offsets 2 and 3. The uchar casts
    // keep isdigit within its defined range for bytes above 127.
    if (tag.size() != 4 || !tag.startsWith(prefix) || !std::isdigit(uchar(tag[2])) || !std::isdigit(uchar(tag[3])))
        return 0;
    // "cv07" gives 0 * 10 + 7 = 7. With a highest of 20, "ss21" gives 21 and so 0, as does "ss00",
    // and the caller treats both as ordinary tags.
    const int number = (tag[2] - '0') * 10 + (tag[3] - '0');
    return number >= 1 && number <= highest ? number : 0;
}

QByteArray tagBytes(hb_tag_t tag)
{
    // HarfBuzz writes exactly four characters and no terminator, so the length is passed on
    // explicitly; the padding spaces of a shorter tag are kept.
    char text[4];
    hb_tag_to_string(tag, text);
    return QByteArray(text, 4);
}

// The face's own name for the feature (stylistic sets and character variants carry one).
QString nameFromFace(hb_face_t* face, hb_tag_t table, unsigned featureIndex)
{
    hb_ot_name_id_t label = HB_OT_NAME_ID_INVALID;
    // The call can succeed and still leave the label invalid, so both are tested. An empty result
    // leaves the name open for another feature index, the other table or the registered name.
    if (!hb_ot_layout_feature_get_name_ids(face, table, featureIndex, &label, nullptr, nullptr, nullptr, nullptr) ||
        label == HB_OT_NAME_ID_INVALID)
        return {};
    unsigned length = 0;
    const hb_language_t english = hb_language_from_string("en", -1);
    // Without a buffer the call only reports the length of the whole name in bytes, terminator not
    // counted; zero means there is no text to fetch.
    length = hb_ot_name_get_utf8(face, label, english, nullptr, nullptr);
    if (length == 0)
        return {};
    QByteArray text(qsizetype(length) + 1, '\0');
    // This goes in as the capacity, terminator included, and comes back as the bytes written
    // without it: a name of 10 bytes goes in as 11 and returns as 10.
    unsigned size = length + 1;
    hb_ot_name_get_utf8(face, label, english, &size, text.data());
    return QString::fromUtf8(text.constData(), qsizetype(size)).trimmed();
}

using SystemKey = std::pair<QByteArray, QByteArray>;
using SystemFeatures = std::map<QByteArray, QString>;

// A language system's features (its required one among them) from one table.
void addLanguageFeatures(hb_face_t* face, hb_tag_t table, unsigned script, unsigned language, SystemFeatures& into)
{
    unsigned required = HB_OT_LAYOUT_NO_FEATURE_INDEX;
    hb_tag_t requiredTag = 0;
    QList<unsigned> indexes;
    // The required feature is stored apart from a language system's ordinary index list, so it has
    // to be asked for separately or it would be missed.
    if (hb_ot_layout_language_get_required_feature(face, table, script, language, &required, &requiredTag))
        indexes.append(required);
    // With no array given, the return value still tells how many indexes there are, which sizes
    // the list for the second call.
    const unsigned total =
        hb_ot_layout_language_get_feature_indexes(face, table, script, language, 0, nullptr, nullptr);
    QList<unsigned> listed(qsizetype(total), 0);
    unsigned count = total;
    hb_ot_layout_language_get_feature_indexes(face, table, script, language, 0, &count, listed.data());
    indexes.append(listed.first(qsizetype(count)));
    for (const unsigned index : std::as_const(indexes)) {
        hb_tag_t tag = 0;
        // Asks for a single tag, starting at this index. A return of 0 means the table has no
        // features, and a count set back to 0 means the index lies past the end; either way no tag
        // was written.
        unsigned one = 1;
        if (hb_ot_layout_table_get_feature_tags(face, table, index, &one, &tag) == 0 || one == 0)
            continue;
        const QByteArray text = tagBytes(tag);
        // The lookup inserts the tag even when no name follows, so an unnamed feature is still
        // listed. Several indexes, or both tables, may share a tag: the first one with a name
        // settles it, and later ones are not asked.
        QString& name = into[text];
        if (name.isEmpty())
            name = nameFromFace(face, table, index);
    }
}

// The second half of HarfBuzz's count-then-fill pattern: the caller has already obtained the
// total, and `read` fills the array and updates the count. The minimum keeps the slice within the
// list.
QList<hb_tag_t> tagsOf(unsigned total, const auto& read)
{
    QList<hb_tag_t> tags(qsizetype(total), 0);
    unsigned count = total;
    read(&count, tags.data());
    return tags.first(qsizetype(std::min(count, total)));
}
}

QString registeredFeatureName(const QByteArray& tag)
{
    // Numbered tags are worked out because the map holds none of them: "ss03" becomes "Stylistic
    // Set 3".
    if (const int set = numberedTag(tag, "ss", 20))
        return QStringLiteral("Stylistic Set %1").arg(set);
    if (const int variant = numberedTag(tag, "cv", 99))
        return QStringLiteral("Character Variant %1").arg(variant);
    // A tag that is not in the map stands as its own name, so a private feature still has
    // something to show.
    return registeredNames().value(tag, QString::fromLatin1(tag));
}

QList<LanguageFeatures> readFontFeatures(const QString& path, int faceIndex)
{
    QList<LanguageFeatures> systems;
    // Turns away folders and FIFOs before HarfBuzz opens the path; a link to a regular file
    // passes. The empty list returned here looks the same as that of a face without layout
    // features.
    if (!QFileInfo(path).isFile())
        return systems;
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(NativeName::encode(path).constData());
    if (!blob)
        return systems;
    // The high half of the index holds a named instance, which HarfBuzz must not take for part of
    // the face number: 0x20001 opens face 1. All instances of a face therefore give the same
    // features.
    hb_face_t* face = hb_face_create(blob, unsigned(faceIndex & 0xFFFF));
    // The face holds its own reference to the blob, so the data stays alive until the face is
    // destroyed.
    hb_blob_destroy(blob);
    // Shared by both tables and keyed by tags, as a script's index may differ between GSUB and
    // GPOS. The map's order, script first and then language, becomes the order of the result.
    std::map<SystemKey, SystemFeatures> found;
    for (const hb_tag_t table : {HB_OT_TAG_GSUB, HB_OT_TAG_GPOS}) {
        const QList<hb_tag_t> scripts = tagsOf(
            hb_ot_layout_table_get_script_tags(face, table, 0, nullptr, nullptr),
            [&](unsigned* count, hb_tag_t* tags) { hb_ot_layout_table_get_script_tags(face, table, 0, count, tags); });
        for (qsizetype s = 0; s < scripts.size(); ++s) {
            // The position in the full tag list is the script index that HarfBuzz expects, so the
            // list must not be sorted or filtered before this.
            const auto script = unsigned(s);
            const QByteArray scriptTag = tagBytes(scripts[s]);
            // The default language system sorts first: its key is empty until the list is made.
            addLanguageFeatures(face, table, script, HB_OT_LAYOUT_DEFAULT_LANGUAGE_INDEX, found[{scriptTag, {}}]);
            const QList<hb_tag_t> languages =
                tagsOf(hb_ot_layout_script_get_language_tags(face, table, script, 0, nullptr, nullptr),
                       [&](unsigned* count, hb_tag_t* tags) {
                           hb_ot_layout_script_get_language_tags(face, table, script, 0, count, tags);
                       });
            // These indexes cover only the languages the script names; the default system has its
            // own special index and was read above. A language without features still gets an
            // entry, with an empty list.
            for (qsizetype l = 0; l < languages.size(); ++l)
                addLanguageFeatures(face, table, script, unsigned(l), found[{scriptTag, tagBytes(languages[l])}]);
        }
    }
    // Names and tags have been copied out by now, so nothing below needs the face.
    hb_face_destroy(face);
    for (const auto& [key, features] : found) {
        // "dflt" is put in only now because tags sort by byte: as a key it would come after "DEU
        // ", since 'D' is 0x44 and 'd' is 0x64.
        LanguageFeatures system{key.first, key.second.isEmpty() ? QByteArray("dflt") : key.second, {}};
        for (const auto& [tag, name] : features)
            system.features.append({tag, name.isEmpty() ? registeredFeatureName(tag) : name});
        systems.append(system);
    }
    return systems;
}

QList<FontFeature> allFeatures(const QList<LanguageFeatures>& systems)
{
    std::map<QByteArray, QString> merged;
    for (const LanguageFeatures& system : systems)
        for (const FontFeature& feature : system.features)
            merged.try_emplace(feature.tag, feature.name);
    QList<FontFeature> features;
    // The map hands the tags over in byte order, whatever order the systems came in.
    for (const auto& [tag, name] : merged)
        features.append({tag, name});
    return features;
}

bool featureOnByDefault(const QByteArray& tag)
{
    static const QSet<QByteArray> onByDefault{
        "abvm", "blwm", "calt", "ccmp", "clig", "curs", "dist", "fina", "init", "isol", "kern", "liga", "locl",
        "mark", "medi", "mkmk", "rclt", "rlig", "rvrn", "abvs", "blws", "pres", "psts", "akhn", "rphf", "blwf",
        "half", "pstf", "vatu", "cjct", "nukt", "rkrf", "pref", "abvf", "haln", "cfar", "ljmo", "vjmo", "tjmo"};
    // The match is exact, and a tag outside the set counts as off, unknown ones and numbered ones
    // such as "ss01" included.
    return onByDefault.contains(tag);
}
