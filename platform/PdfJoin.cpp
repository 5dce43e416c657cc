// Opens the joining module at the first join, beside the program or one folder up.
#include "platform/PdfJoin.h"
#include "platform/PlatformError.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <dlfcn.h>

namespace {
const char* const kModuleName = "libglyphara_pdfjoin.so";

// The entry, or null with the cause in problem; a module found stays loaded for the run.
decltype(&glypharaJoinPdfs) joinEntry(QString* problem)
{
    static decltype(&glypharaJoinPdfs) entry = nullptr;
    if (entry)
        return entry;
    // Installed, the module sits beside the program; in the build folder, the tests run
    // one folder below it. No other place is tried, so no other file can stand in for it.
    const QDir programFolder(QCoreApplication::applicationDirPath());
    for (const QString& folder : {programFolder.path(), programFolder.filePath(QStringLiteral(".."))}) {
        const QByteArray path = QFile::encodeName(QDir(folder).filePath(kModuleName));
        void* module = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
        if (module)
            entry = reinterpret_cast<decltype(&glypharaJoinPdfs)>(dlsym(module, "glypharaJoinPdfs"));
        if (entry)
            return entry;
        // Where the installed program looks first is the cause worth telling.
        if (problem->isEmpty())
            *problem = QString::fromLocal8Bit(dlerror());
    }
    return nullptr;
}
}

void joinPdfs(const QStringList& inputs, const QString& output)
{
    QString problem;
    const auto entry = joinEntry(&problem);
    if (!entry)
        throw PlatformError(
            QCoreApplication::translate("PdfJoin", "the PDF joiner could not be loaded: %1").arg(problem));
    if (!entry(inputs, output, &problem))
        throw PlatformError(problem);
}
