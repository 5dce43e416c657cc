// The fonts keys of the registry and the installed faces' values under them.
#include "platform/FontRegistrations.h"

namespace {
// Passes each request about installed faces to the caller's Registry and keeps no state of its
// own. The fonts folder comes from the current user's root, while the face values are read,
// written and deleted under the local machine root. The functions on face values take the key as a
// parameter, so one answer from fontsKey can serve a series of calls.
const QString kFontsKeyNT = QStringLiteral("Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts");
const QString kFontsKey9x = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Fonts");
const QString kShellFolders = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders");
}

namespace FontRegistrations {
QString fontsFolder(Registry& registry)
{
    return registry.readString(RegistryRoot::CurrentUser, kShellFolders, "Fonts");
}

QString fontsKey(Registry& registry)
{
    // The older path is the fallback and is returned without checking that it exists.
    return registry.keyExists(RegistryRoot::LocalMachine, kFontsKeyNT) ? kFontsKeyNT : kFontsKey9x;
}

QString fileOf(Registry& registry, const QString& key, const QString& valueName)
{
    return registry.readString(RegistryRoot::LocalMachine, key, valueName);
}

bool add(Registry& registry, const QString& key, const QString& valueName, const QString& fileName)
{
    return registry.writeString(RegistryRoot::LocalMachine, key, valueName, fileName);
}

QList<RegistryValue> all(Registry& registry, const QString& key)
{
    return registry.readValues(RegistryRoot::LocalMachine, key);
}

bool remove(Registry& registry, const QString& key, const QStringList& valueNames)
{
    return registry.deleteValues(RegistryRoot::LocalMachine, key, valueNames);
}
}
