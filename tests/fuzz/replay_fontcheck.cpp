// Runs every file of the given corpus folders through the font file check's promises as an ordinary test.
#include "CheckerChecks.h"
#include <QDir>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CORPUS-FOLDER...\n", argv[0]);
        return 2;
    }
    int passed = 0;
    int failed = 0;
    for (int folder = 1; folder < argc; ++folder) {
        const QDir corpus(QFile::decodeName(argv[folder]));
        for (const QString& name : corpus.entryList(QDir::Files, QDir::Name)) {
            QFile file(corpus.filePath(name));
            const QString problem =
                file.open(QIODevice::ReadOnly) ? checkFontChecker(file.readAll()) : QString("cannot be read");
            if (problem.isEmpty()) {
                ++passed;
            } else {
                ++failed;
                std::printf("FAILED %s: %s\n", qPrintable(corpus.filePath(name)), qPrintable(problem));
            }
        }
    }
    std::printf("corpus: %d passed, %d failed\n", passed, failed);
    // An empty or missing corpus means the replay tested nothing.
    return failed == 0 && passed > 0 ? 0 : 1;
}
