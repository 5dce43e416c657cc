// The shell's copy, rename and delete done on the local file system.
#pragma once
#include "platform/Shell.h"

// The shell's copy, rename and delete on the local file system. FO_RENAME renames each
// source to its own target (To holds one per source) and never over an existing one;
// FO_DELETE removes files and links (not folders) and takes no target; FO_MOVE is not
// done. Either stops at its first failure. Copies are of regular files only.
// A target that is there but is not a regular file (a symbolic link, a folder) is never
// followed or replaced. FOF_MULTIDESTFILES pairs each source with its own target; otherwise To is one target:
// a folder when there are several sources or it is an existing folder, else the target
// file. Missing target folders are created. FOF_NOCONFIRMATION lets existing targets be
// replaced. FOF_RENAMEONCOLLISION and FOF_WANTMAPPINGHANDLE are not supported and make
// the call fail; every other flag only concerns the shell's dialogs and is ignored.
// Files are copied in order; the first failure stops the operation, and files copied
// before it stay.
class FileShell : public Shell {
public:
    using Shell::fileOperation;
    bool fileOperation(int func, const QByteArray& from, const QByteArray& to, int flags,
                       const CopyCheck& check) override;
};
