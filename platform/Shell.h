#pragma once
#include <QByteArray>

// SHFileOperation's copy: From and To are lists of zero-terminated paths ended by a
// second zero. False when nothing or not everything was copied.
constexpr int FO_MOVE = 1;
constexpr int FO_COPY = 2;
constexpr int FO_DELETE = 3;
constexpr int FO_RENAME = 4;

class Shell {
public:
    virtual ~Shell() = default;
    virtual bool fileOperation(int func, const QByteArray& from, const QByteArray& to, int flags) = 0;
};
