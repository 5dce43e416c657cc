// The fontconfig configuration text that rejects switched-off fonts, and reading it back.
#pragma once
#include "platform/FontSwitches.h"
#include <QByteArray>
#include <QList>

namespace RejectRules {
// A fontconfig file that rejects each font: a whole file by an exact glob, a face by a
// pattern of its file and index. A path holding a glob's wildcards is matched by pattern
// instead, so that no rule ever reaches another file.
QByteArray configText(const QList<SwitchedOffFont>& fonts);
// The fonts such a file rejects; rules it does not know are left out.
QList<SwitchedOffFont> fromConfigText(const QByteArray& text);
}
