// The collections file: collections with their filters or families, and the user's family classes.
#include "session/Collections.h"
#include "platform/AtomicFile.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("CollectionStore", text);
}

QJsonArray collectionsJson(const QList<Collection>& collections)
{
    QJsonArray array;
    for (const Collection& collection : collections)
        array.append(QJsonObject{{"name", collection.name}, {"filter", filterToJson(collection.filter)}});
    return array;
}

// A missing or non-array value gives an empty list. Names are trimmed, and an item whose name is
// then empty is dropped; repeated names are kept as they come.
QList<Collection> collectionsFrom(const QJsonValue& value)
{
    QList<Collection> read;
    for (const QJsonValue item : value.toArray()) {
        const QString name = item["name"].toString().trimmed();
        if (!name.isEmpty())
            read.append({name, filterFromJson(item["filter"].toObject())});
    }
    return read;
}

// The file's top object, or why there is none.
std::optional<QJsonObject> readObject(const QString& path, QString* error)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        *error = tr("%1 cannot be read: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return std::nullopt;
    }
    QJsonParseError parse;
    // Reads at most 16 << 20 = 16,777,216 bytes; a longer file is cut there, and JSON cut short
    // fails to parse.
    const QJsonDocument document = QJsonDocument::fromJson(file.read(16 << 20), &parse);
    // Catches both text that does not parse, which gives a null document, and valid JSON whose top
    // value is an array.
    if (!document.isObject()) {
        *error = tr("%1 is not a collections file: %2").arg(QDir::toNativeSeparators(path), parse.errorString());
        return std::nullopt;
    }
    return document.object();
}

bool writeObject(const QString& path, const QJsonObject& object, QString* error)
{
    // Creates the missing folders of the path before the file is written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString reason;
    if (AtomicFile::replaceContents(path, QJsonDocument(object).toJson(), &reason))
        return true;
    *error = tr("%1 cannot be written: %2").arg(QDir::toNativeSeparators(path), reason);
    return false;
}
}

bool CollectionStore::load(const QString& path, QString* error)
{
    // Cleared before reading, so a failed load leaves an empty store and not the earlier contents.
    collections.clear();
    classChoices.clear();
    if (!QFileInfo::exists(path))
        return true;
    const std::optional<QJsonObject> object = readObject(path, error);
    if (!object)
        return false;
    collections = collectionsFrom((*object)["collections"]);
    const QJsonObject classes = (*object)["classes"].toObject();
    // Keys are folded because familyClass looks choices up by folded name: "Arial": "serif" is
    // stored under "arial". An entry with an unknown class name is skipped, and of two keys that
    // fold alike the later one wins.
    for (auto it = classes.begin(); it != classes.end(); ++it)
        if (const auto faceClass = faceClassFromKey(it.value().toString()))
            classChoices.insert(it.key().toCaseFolded(), *faceClass);
    return true;
}

bool CollectionStore::save(const QString& path, QString* error) const
{
    QJsonObject classes;
    for (auto it = classChoices.cbegin(); it != classChoices.cend(); ++it)
        classes[it.key()] = faceClassKey(it.value());
    return writeObject(path, {{"collections", collectionsJson(collections)}, {"classes", classes}}, error);
}

bool CollectionStore::exportTo(const QString& path, QString* error) const
{
    return writeObject(path, {{"collections", collectionsJson(collections)}}, error);
}

// Unlike load, a missing file is an error here, and a failure leaves the store as it was.
bool CollectionStore::importFrom(const QString& path, QString* error)
{
    const std::optional<QJsonObject> object = readObject(path, error);
    if (!object)
        return false;
    for (Collection collection : collectionsFrom((*object)["collections"])) {
        const QString base = collection.name;
        // find also sees the collections this loop has already added, so names repeated within the
        // file are numbered too. With "Body" and "Body (2)" taken, another "Body" becomes "Body
        // (3)".
        for (int n = 2; find(collection.name); ++n)
            collection.name = QString("%1 (%2)").arg(base).arg(n);
        collections.append(collection);
    }
    return true;
}

// Names are compared exactly, case included. A replaced collection keeps its place in the list; a
// new one goes to the end.
void CollectionStore::put(const Collection& collection)
{
    for (Collection& existing : collections)
        if (existing.name == collection.name) {
            existing = collection;
            return;
        }
    collections.append(collection);
}

void CollectionStore::remove(const QString& name)
{
    // Removes each collection of that name; a name not found changes nothing.
    collections.removeIf([&](const Collection& collection) { return collection.name == name; });
}

// The pointer leads into the collections list, so it must not be kept across a change to that
// list; null means no such name.
const Collection* CollectionStore::find(const QString& name) const
{
    for (const Collection& collection : collections)
        if (collection.name == name)
            return &collection;
    return nullptr;
}
