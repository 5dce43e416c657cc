// The shell file operation as a service, with the classic FO_ and FOF_ codes.
#pragma once
#include "platform/CopyCheck.h"
#include <QByteArray>

// SHFileOperation's copy: From and To are lists of zero-terminated paths ended by a
// second zero (the end of the array counts as one), in the file system's encoding.
// False when nothing or not everything was copied.
constexpr int FO_MOVE = 1;
constexpr int FO_COPY = 2;
constexpr int FO_DELETE = 3;
constexpr int FO_RENAME = 4;

// To holds one target per source instead of one target folder or file.
constexpr int FOF_MULTIDESTFILES = 0x0001;
constexpr int FOF_SILENT = 0x0004;
constexpr int FOF_RENAMEONCOLLISION = 0x0008;
// Replace existing targets; without it nobody can be asked, so they are kept and the copy fails.
constexpr int FOF_NOCONFIRMATION = 0x0010;
constexpr int FOF_WANTMAPPINGHANDLE = 0x0020;

class Shell {
public:
    virtual ~Shell() = default;
    // Every copy the operation makes meets `check` or fails.
    virtual bool fileOperation(int func, const QByteArray& from, const QByteArray& to, int flags,
                               const CopyCheck& check) = 0;
    bool fileOperation(int func, const QByteArray& from, const QByteArray& to, int flags)
    {
        return fileOperation(func, from, to, flags, CopyCheck());
    }
};
