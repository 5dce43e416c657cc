// The small named widgets every page builds: labels, bold labels, lowered and white panels.
#pragma once
#include <QString>

class QFrame;
class QLabel;
class QWidget;

// The small widgets every page builds, named for the tests and shown as the designs
// draw them.

// A caption shown as plain text, whatever characters it holds.
QLabel* label(const char* name, const QString& text, QWidget* parent);
QLabel* boldLabel(const char* name, const QString& text, QWidget* parent);
// A panel sunk into the page, as around a list or a sample.
QFrame* loweredPanel(const char* name, QWidget* parent);
// A lowered panel with a white ground, for samples drawn on it.
QFrame* whitePanel(const char* name, QWidget* parent);
