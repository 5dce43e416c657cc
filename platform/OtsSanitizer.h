// A second opinion on a font file from ots-sanitize, where it is installed.
#pragma once
#include <QString>
#include <optional>

namespace OtsSanitizer {
// Whether ots-sanitize is on the PATH.
bool available();
// "sound" or its reason for refusing the file; nothing when it is not installed or did
// not answer within the time allowed.
std::optional<QString> verdict(const QString& path);
}
