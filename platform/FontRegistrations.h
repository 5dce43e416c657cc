// The installed fonts as the registry keeps them: where the user's fonts go, and one value per installed face.
#pragma once
#include "platform/Registry.h"
#include <QString>
#include <QStringList>

// The registry's vocabulary (roots, key paths) stays here; callers speak of the fonts
// folder and of installed faces by their value names.
namespace FontRegistrations {
// The user's fonts folder as the shell folders name it, without a trailing "/".
QString fontsFolder(Registry& registry);
// The key installed faces are registered under: the NT one where it exists.
QString fontsKey(Registry& registry);
// The file a face is registered with; empty when it is not registered.
QString fileOf(Registry& registry, const QString& key, const QString& valueName);
// False when the store could not be written.
bool add(Registry& registry, const QString& key, const QString& valueName, const QString& fileName);
QList<RegistryValue> all(Registry& registry, const QString& key);
// False when the store could not be written; then every value stays.
bool remove(Registry& registry, const QString& key, const QStringList& valueNames);
}
