// Lets go of the font engines Qt keeps for every face it has drawn with.
#pragma once

// Qt's font cache keeps each face used, with its FreeType face and mapped file, for the
// life of the process: a print job through hundreds of fonts would hold them all. Fonts
// and widgets still in use load what they need again on their next use.
void releaseFontEngines();
