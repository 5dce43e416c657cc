#include "platform/RegistryStore.h"
#include <QStringView>

namespace {
const QString kCurrentUser = QStringLiteral("HKEY_CURRENT_USER");
const QString kLocalMachine = QStringLiteral("HKEY_LOCAL_MACHINE");

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool needsEscape(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || u == 0x7F || u == u'%' || u == u'=' || u == u'[' || u == u']';
}

void appendEscaped(QString& out, QChar c)
{
    out += u'%' + QString::number(c.unicode(), 16).rightJustified(4, u'0').toUpper();
}

QString escaped(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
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
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (const auto code = escapedCodeAt(text, i)) {
            out += QChar(*code);
            i += 4;
        } else {
            out += text.at(i);
        }
    }
    return out;
}

QString rootName(RegistryRoot root)
{
    return root == RegistryRoot::CurrentUser ? kCurrentUser : kLocalMachine;
}

std::optional<RegistryRoot> rootNamed(QStringView name)
{
    if (name == kCurrentUser)
        return RegistryRoot::CurrentUser;
    if (name == kLocalMachine)
        return RegistryRoot::LocalMachine;
    return std::nullopt;
}
}

RegistryStore RegistryStore::fromText(const QByteArray& text)
{
    RegistryStore store;
    Key* current = nullptr;
    for (const QByteArray& bytes : text.split('\n')) {
        QString line = QString::fromUtf8(bytes);
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            const QStringView inner = QStringView(line).mid(1, line.size() - 2);
            const qsizetype separator = inner.indexOf(u'\\');
            const auto root = separator < 0 ? std::nullopt : rootNamed(inner.left(separator));
            current = nullptr;
            if (root) {
                const QString path = unescaped(inner.mid(separator + 1));
                store.addKey(*root, path);
                current = store.findKey(*root, path);
            }
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (current && equals >= 0)
            store.setValue(current->root, current->path, unescaped(QStringView(line).left(equals)),
                           unescaped(QStringView(line).mid(equals + 1)));
    }
    return store;
}

QByteArray RegistryStore::toText() const
{
    QString text;
    for (const Key& key : keys) {
        text += u'[' + rootName(key.root) + u'\\' + escaped(key.path) + QStringLiteral("]\n");
        for (const Value& value : key.values)
            text += escaped(value.name) + u'=' + escaped(value.data) + u'\n';
    }
    return text.toUtf8();
}

RegistryStore::Key* RegistryStore::findKey(RegistryRoot root, const QString& key)
{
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
        keys.append(Key{root, key, {}});
}

std::optional<QString> RegistryStore::value(RegistryRoot root, const QString& key, const QString& name) const
{
    if (const Key* found = findKey(root, key))
        for (const Value& value : found->values)
            if (sameName(value.name, name))
                return value.data;
    return std::nullopt;
}

bool RegistryStore::setValue(RegistryRoot root, const QString& key, const QString& name, const QString& value)
{
    Key* found = findKey(root, key);
    if (!found)
        return false;
    for (Value& existing : found->values) {
        if (sameName(existing.name, name)) {
            existing.data = value;
            return true;
        }
    }
    found->values.append(Value{name, value});
    return true;
}
