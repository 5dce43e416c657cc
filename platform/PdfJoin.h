// Joins finished PDF documents into one file, page after page.
#pragma once
#include <QStringList>

// Writes the pages of the inputs, in order, into output and reads the result back;
// fails with a PlatformError giving the cause. On failure output may hold a partial
// file, which the caller removes.
void joinPdfs(const QStringList& inputs, const QString& output);

// The joining module's entry: false, with the cause in problem, on failure.
extern "C" bool glypharaJoinPdfs(const QStringList& inputs, const QString& output, QString* problem);
