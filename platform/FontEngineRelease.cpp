// Frees Qt's cached font engines.
#include "platform/FontEngineRelease.h"
#include <QFont>

void releaseFontEngines()
{
    QFont::cleanup();
}
