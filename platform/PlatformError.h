// PlatformError, the exception a failing service throws with the message the user sees.
#pragma once
#include <QString>
#include <stdexcept>

// A failure raised by a platform service. The handler that meets it ends and the
// standard error box shows the message.
class PlatformError : public std::runtime_error {
public:
    explicit PlatformError(const QString& message) : std::runtime_error(message.toStdString()), text(message) {}
    QString text;
};
