// Parses and writes the store's text, escaping with "%" and four hex digits and keeping unknown lines.
#include "platform/RegistryStore.h"
#include <QByteArrayView>
#include <QSet>
#include <QStringView>
#include <algorithm>

namespace {
// Turns the store's text into an ordered list of sections and back. Loading cuts the bytes at LF,
// sorts each line into a section header, a value or a line to be kept as it was, and unescapes
// names and data; saving walks the same lists in order and escapes them again. Every look-up finds
// its section by a linear search and then its value through that section's hash index. The index
// holds positions in the item list, so any change that moves items must rebuild it.
const QString kCurrentUser = QStringLiteral("HKEY_CURRENT_USER");
const QString kLocalMachine = QStringLiteral("HKEY_LOCAL_MACHINE");

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// These are the characters that would break the line format: controls include the line end, "="
// parts name from data, brackets mark a header, and "%" starts an escape.
bool needsEscape(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || u == 0x7F || u == u'%' || u == u'=' || u == u'[' || u == u']';
}

// The fixed width of four digits lets the reader know where the escape ends: "=" becomes "%003D".
void appendEscaped(QString& out, QChar c)
{
    out += u'%' + QString::number(c.unicode(), 16).rightJustified(4, u'0').toUpper();
}

QString escaped(const QString& text)
{
    // Most text needs no change and is returned without being rebuilt. Any surrogate takes the
    // slow path, because only there is it known whether it has its partner.
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return c.isSurrogate() || needsEscape(c); }))
        return text;
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A complete pair is valid in UTF-8 and is copied whole. A lone surrogate falls to the
        // next branch, since conversion to UTF-8 would replace it and lose the value.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
        } else if (c.isSurrogate() || needsEscape(c)) {
            appendEscaped(out, c);
        } else {
            out += c;
        }
    }
    return out;
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

std::optional<char16_t> escapedCodeAt(QStringView text, qsizetype index)
{
    // All four digits must lie inside the text, so the last index read is index + 4. "%003D" at
    // index 0 needs a size of at least 5.
    if (text.at(index) != u'%' || index + 4 >= text.size())
        return std::nullopt;
    char16_t code = 0;
    for (QChar digit : text.mid(index + 1, 4)) {
        const int value = hexValue(digit);
        if (value < 0)
            return std::nullopt;
        code = char16_t(code * 16 + value);
    }
    return code;
}

// A "%" not followed by four hex digits stands for itself.
QString unescaped(QStringView text)
{
    QString out;
    out.reserve(text.size());
    qsizetype copied = 0;
    // Scans once and never looks at its own output, so an escaped "%" cannot start a new escape:
    // "%0025003D" gives "%003D", not "=".
    for (qsizetype i = text.indexOf(u'%'); i >= 0; i = text.indexOf(u'%', i + 1)) {
        if (const auto code = escapedCodeAt(text, i)) {
            out.append(text.mid(copied, i - copied));
            out += QChar(*code);
            // Moves to the last digit; the loop's i + 1 then continues behind the escape. Text
            // between escapes is appended in one piece from copied.
            i += 4;
            copied = i + 1;
        }
    }
    out.append(text.mid(copied));
    return out;
}

QString rootName(RegistryRoot root)
{
    return root == RegistryRoot::CurrentUser ? kCurrentUser : kLocalMachine;
}

// The spelling must match exactly, letter case included. A section with any other root is kept as
// unknown.
std::optional<RegistryRoot> rootNamed(QStringView name)
{
    if (name == kCurrentUser)
        return RegistryRoot::CurrentUser;
    if (name == kLocalMachine)
        return RegistryRoot::LocalMachine;
    return std::nullopt;
}

// Text we could have written: UTF-8 without control characters but tab and CR.
bool isStoreText(QByteArrayView line)
{
    for (char c : line)
        if (uchar(c) < 0x20 && c != '\t' && c != '\r')
            return false;
    return line.isValidUtf8();
}

// The form under which value names are indexed. Inserting, finding and removing must all use it,
// or names differing only in case would count as different values.
QString foldedName(const QString& name)
{
    return name.toCaseFolded();
}

QString unescapedUtf8(QByteArrayView bytes)
{
    QString text = QString::fromUtf8(bytes);
    return text.contains(u'%') ? unescaped(text) : text;
}
}

RegistryStore RegistryStore::fromText(const QByteArray& text)
{
    RegistryStore store;
    // An index and not a pointer, because appending to keys can move its elements. It stays -1
    // until the first section header.
    qsizetype current = -1;
    for (qsizetype start = 0, end = 0; start < text.size(); start = end + 1) {
        end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        const QByteArrayView bytes = QByteArrayView(text).sliced(start, end - start);
        if (!isStoreText(bytes)) {
            store.damagedText = true;
            continue;
        }
        // The CR is dropped only for interpreting the line. Lines kept as they were store bytes,
        // with their CR, while known headers and values are written back with LF alone.
        const QByteArrayView line = bytes.endsWith('\r') ? bytes.chopped(1) : bytes;
        if (line.startsWith('[') && line.endsWith(']')) {
            const QString inner = QString::fromUtf8(line.sliced(1, line.size() - 2));
            const qsizetype separator = inner.indexOf(u'\\');
            const auto root = separator < 0 ? std::nullopt : rootNamed(QStringView(inner).left(separator));
            if (root) {
                const QString path = unescaped(QStringView(inner).mid(separator + 1));
                // A section that appears twice is merged into its first occurrence: addKey does
                // nothing for a key already there, and the values that follow join it.
                store.addKey(*root, path);
                current = store.findKey(*root, path) - store.keys.data();
            } else {
                // A key without a root never matches in findKey, so its lines are carried along
                // but cannot be read or changed through the store.
                store.keys.append(Key{std::nullopt, QString(), bytes.toByteArray(), {}, {}});
                current = store.keys.size() - 1;
            }
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        // The first "=" is the separator, since one inside a written name is escaped. Further ones
        // in hand-edited data stay in the data. A repeated name overwrites the earlier data and
        // keeps its place.
        if (current >= 0 && store.keys[current].root && equals >= 0)
            store.keys[current].set(unescapedUtf8(line.first(equals)), unescapedUtf8(line.sliced(equals + 1)));
        else if (current >= 0)
            store.keys[current].items.append(Item{{}, {}, bytes.toByteArray(), false});
        else
            store.preamble.append(bytes.toByteArray());
    }
    return store;
}

QByteArray RegistryStore::toText() const
{
    // Each line gets its LF here, so text read without a final line end gains one.
    QByteArray text;
    for (const QByteArray& line : preamble)
        text += line + '\n';
    for (const Key& key : keys) {
        if (key.root)
            text += (u'[' + rootName(*key.root) + u'\\' + escaped(key.path) + u']').toUtf8() + '\n';
        else
            text += key.header + '\n';
        for (const Item& item : key.items) {
            if (item.isValue)
                text += (escaped(item.name) + u'=' + escaped(item.data)).toUtf8() + '\n';
            else
                text += item.foreign + '\n';
        }
    }
    return text;
}

bool RegistryStore::damaged() const
{
    return damagedText;
}

void RegistryStore::Key::set(const QString& name, const QString& data)
{
    const QString folded = foldedName(name);
    const auto found = index.constFind(folded);
    // Only the data is replaced; the item keeps its position and the spelling of its name.
    if (found != index.constEnd()) {
        items[*found].data = data;
        return;
    }
    index.insert(folded, items.size());
    items.append(Item{name, data, {}, true});
}

void RegistryStore::Key::remove(const QStringList& names)
{
    QSet<QString> folded;
    for (const QString& name : names)
        folded.insert(foldedName(name));
    // Kept lines are never removed, whatever they contain. Removal shifts the later items, which
    // makes every stored position after the first gap stale, so the index is built anew.
    items.removeIf([&](const Item& item) { return item.isValue && folded.contains(foldedName(item.name)); });
    index.clear();
    for (qsizetype i = 0; i < items.size(); ++i)
        if (items[i].isValue)
            index.insert(foldedName(items[i].name), i);
}

std::optional<QString> RegistryStore::Key::get(const QString& name) const
{
    const auto found = index.constFind(foldedName(name));
    if (found == index.constEnd())
        return std::nullopt;
    return items[*found].data;
}

RegistryStore::Key* RegistryStore::findKey(RegistryRoot root, const QString& key)
{
    // Comparing the optional root with a known one is false for sections of unknown roots.
    for (Key& candidate : keys)
        if (candidate.root == root && sameName(candidate.path, key))
            return &candidate;
    return nullptr;
}

const RegistryStore::Key* RegistryStore::findKey(RegistryRoot root, const QString& key) const
{
    return const_cast<RegistryStore*>(this)->findKey(root, key);
}

bool RegistryStore::hasKey(RegistryRoot root, const QString& key) const
{
    return findKey(root, key) != nullptr;
}

void RegistryStore::addKey(RegistryRoot root, const QString& key)
{
    if (!hasKey(root, key))
        keys.append(Key{root, key, {}, {}, {}});
}

// A value stored as an empty string comes back as an empty string, which the caller can tell from
// nullopt for a missing key or name.
std::optional<QString> RegistryStore::value(RegistryRoot root, const QString& key, const QString& name) const
{
    const Key* found = findKey(root, key);
    return found ? found->get(name) : std::nullopt;
}

QList<RegistryValue> RegistryStore::values(RegistryRoot root, const QString& key) const
{
    QList<RegistryValue> result;
    if (const Key* found = findKey(root, key))
        for (const Item& item : found->items)
            if (item.isValue)
                result.append({item.name, item.data});
    return result;
}

// True means that the key exists, not that something was removed.
bool RegistryStore::removeValues(RegistryRoot root, const QString& key, const QStringList& names)
{
    Key* found = findKey(root, key);
    if (!found)
        return false;
    found->remove(names);
    return true;
}

// Never creates the key; addKey has to come first.
bool RegistryStore::setValue(RegistryRoot root, const QString& key, const QString& name, const QString& value)
{
    Key* found = findKey(root, key);
    if (!found)
        return false;
    found->set(name, value);
    return true;
}
