// A shell that records each file operation and fails the ones a test picks.
#pragma once
#include "platform/Shell.h"
#include <QList>
#include <QSet>

// Records every file operation, with the check the caller asked for, and copies nothing. A call fails when `succeed` is false
// or its index (0 for the first call) is in `failingCalls`.
class FakeShell : public Shell {
public:
    struct Call {
        int func;
        QByteArray from;
        QByteArray to;
        int flags;
        CopyCheck check;
    };

    QList<Call> calls;
    bool succeed = true;
    QSet<int> failingCalls;

    using Shell::fileOperation;
    bool fileOperation(int func, const QByteArray& from, const QByteArray& to, int flags,
                       const CopyCheck& check) override
    {
        calls.append({func, from, to, flags, check});
        return succeed && !failingCalls.contains(int(calls.size()) - 1);
    }
};
