#pragma once
#include "platform/Shell.h"
#include "platform/SpecialFolders.h"
#include <QList>
#include <functional>

// Records file operations; answers with a scripted result.
class FakeShell : public Shell {
public:
    struct Call {
        int func;
        QByteArray from;
        QByteArray to;
        int flags;
    };
    QList<Call> calls;
    std::function<bool(const Call&)> result = [](const Call&) { return true; };
    bool fileOperation(int func, const QByteArray& from, const QByteArray& to, int flags) override
    {
        calls.append({func, from, to, flags});
        return result(calls.last());
    }
};

class FakeSpecialFolders : public SpecialFolders {
public:
    QString fonts = "/tmp/glyphara-test-fonts";
    QString documents = "/tmp/glyphara-test-documents";
    QString userFontsFolder() override { return fonts; }
    QString documentsFolder() override { return documents; }
};
