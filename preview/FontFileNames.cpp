#include "preview/FontFileNames.h"
#include "platform/NativeName.h"
#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

namespace {
bool isFontFileName(const QByteArray& name)
{
    const QByteArray lower = name.toLower();
    return lower.endsWith(".ttf") || lower.endsWith(".otf") || lower.endsWith(".ttc") || lower.endsWith(".otc");
}

bool isRegularFile(const QByteArray& path)
{
    struct stat status {};
    return ::stat(path.constData(), &status) == 0 && S_ISREG(status.st_mode);
}
}

QStringList fontFileNames(const QString& folder)
{
    QStringList names;
    const QByteArray nativeFolder = NativeName::encode(folder);
    DIR* dir = ::opendir(nativeFolder.constData());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        // Hidden files stay hidden, as on the desktop.
        if (name.startsWith('.') || !isFontFileName(name) || !isRegularFile(nativeFolder + '/' + name))
            continue;
        names << NativeName::decode(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}
