// Runs ots-sanitize directly (no shell), the path as one argument, with a time limit.
#include "platform/OtsSanitizer.h"
#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {
constexpr int kTimeLimitMs = 10000;

QString program()
{
    return QStandardPaths::findExecutable("ots-sanitize");
}

// Its last line that says why, without the program's own prefix.
QString reasonIn(const QString& output)
{
    QStringList lines = output.split('\n', Qt::SkipEmptyParts);
    lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
    for (qsizetype i = lines.size() - 1; i >= 0; --i)
        if (!lines[i].contains("Failed to sanitize"))
            return lines[i].trimmed().remove(QRegularExpression("^ERROR: "));
    return lines.isEmpty() ? QString() : lines.first().trimmed();
}
}

bool OtsSanitizer::available()
{
    return !program().isEmpty();
}

std::optional<QString> OtsSanitizer::verdict(const QString& path)
{
    const QString executable = program();
    if (executable.isEmpty())
        return std::nullopt;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // A path that starts with "-" would read as an option.
    process.start(executable, {path.startsWith('-') ? "./" + path : path});
    if (!process.waitForFinished(kTimeLimitMs)) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return QCoreApplication::translate("OtsSanitizer", "sound");
    const QString reason = reasonIn(QString::fromUtf8(process.readAll()));
    return reason.isEmpty() ? QCoreApplication::translate("OtsSanitizer", "refused") : reason;
}
