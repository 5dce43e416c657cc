// The libFuzzer entry point: aborts when the font file check breaks a promise on an input.
#include "CheckerChecks.h"
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString problem = checkFontChecker(QByteArrayView(data, qsizetype(size)));
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "font check: %s\n", qPrintable(problem));
        std::abort();
    }
    return 0;
}
