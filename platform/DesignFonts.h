#pragma once

// The window designs name "MS Sans Serif" and "System", which Linux lacks; stand in a
// face of the same widths so captions fit their design places.
void useDesignFontSubstitutes();
