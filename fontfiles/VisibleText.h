// Names out of font files made safe to show: characters that would hide or reorder text become visible.
#pragma once
#include <QString>

// The text with every control character (C0, DEL, C1) and every bidirectional
// formatting character (embeddings, overrides, isolates, marks) written as "<U+XXXX>",
// so that a name can neither break a message's lines nor turn the text around it.
QString visibleText(const QString& text);
