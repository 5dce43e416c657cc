// Runs every file of the fuzz corpus through the name reader's checks as an ordinary test.
#include "ReaderChecks.h"
#include "fontfiles/MemoryByteSource.h"
#include "fontfiles/TrueTypeNames.h"
#include <QDir>
#include <QFile>
#include <cstdio>

namespace {
// Empty when the file passes; otherwise why not.
QString checkCorpusFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "cannot be read";
    const QByteArray bytes = file.readAll();
    const QString problem = checkNameReader(bytes);
    if (!problem.isEmpty())
        return problem;
    MemoryByteSource memory(bytes);
    if (ReadPreviewFontFile(path, "f.ttf", kTrueTypeRecordSizes) !=
        ReadPreviewFontNames(memory, "f.ttf", kTrueTypeRecordSizes))
        return "the file and memory sources read differently";
    return {};
}
}

// Replays every file of the fuzz corpus through the name reader's checks.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS-FOLDER\n", argv[0]);
        return 2;
    }
    const QDir corpus(QFile::decodeName(argv[1]));
    int passed = 0;
    int failed = 0;
    for (const QString& name : corpus.entryList(QDir::Files, QDir::Name)) {
        const QString problem = checkCorpusFile(corpus.filePath(name));
        if (problem.isEmpty()) {
            ++passed;
        } else {
            ++failed;
            std::printf("FAILED %s: %s\n", qPrintable(name), qPrintable(problem));
        }
    }
    std::printf("corpus: %d passed, %d failed\n", passed, failed);
    // An empty or missing corpus means the replay tested nothing.
    return failed == 0 && passed > 0 ? 0 : 1;
}
