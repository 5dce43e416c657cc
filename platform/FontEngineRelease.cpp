#include "platform/FontEngineRelease.h"
#include <QFont>

void releaseFontEngines()
{
    QFont::cleanup();
}
