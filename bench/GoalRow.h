// One row of the benchmarks' goal table, in a form scripts/bench.sh gathers and prints.
#pragma once
#include <QByteArray>
#include <QString>
#include <cstdio>

// The size of the installed collection the run was given, for the row's name.
inline QString atInstalledFaces()
{
    const QByteArray faces = qgetenv("GLYPHARA_BENCH_FACES");
    return faces.isEmpty() ? QString() : QString(" at %1 faces").arg(faces.constData());
}

// measured: the figures behind the value; value is met when it is at most limit.
inline void printGoalRow(const QString& benchmark, const QString& measured, double value, const char* unit,
                         double limit)
{
    std::printf("goal|%s|%s|%.2f%s|<= %g%s|%s\n", qPrintable(benchmark), qPrintable(measured), value, unit, limit, unit,
                value <= limit ? "met" : "MISSED");
    std::fflush(stdout);
}
