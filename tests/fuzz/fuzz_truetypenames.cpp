// The libFuzzer entry point: aborts when the name reader's checks fail on an input.
#include "ReaderChecks.h"
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString problem = checkNameReader(QByteArrayView(data, qsizetype(size)));
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "name reader: %s\n", qPrintable(problem));
        std::abort();
    }
    return 0;
}
