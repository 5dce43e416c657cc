// The small named widgets every page builds: labels, bold labels, lowered and white panels, number boxes.
#pragma once
#include "widgets/DesignLayout.h"
#include <QString>

class QCheckBox;
class QFrame;
class QLabel;
class QWidget;
class SpinEdit;

// The small widgets every page builds, named for the tests and shown as the designs
// draw them.

// A caption shown as plain text, whatever characters it holds.
QLabel* label(const char* name, const QString& text, QWidget* parent);
QLabel* boldLabel(const char* name, const QString& text, QWidget* parent);
QCheckBox* checkBox(const char* name, const QString& caption, QWidget* parent);
// A panel sunk into the page, as around a list or a sample.
QFrame* loweredPanel(const char* name, QWidget* parent);
// A lowered panel with a white ground, for samples drawn on it.
QFrame* whitePanel(const char* name, QWidget* parent);
// A number box whose caption names it: the caption's accelerator moves to it and a screen
// reader calls it by the caption's words.
SpinEdit* numberBox(const char* name, QLabel* caption, int minimum, int maximum, int value, QWidget* parent);
// The "Point Size" box of the Large Sample and Show All Selected pages, with its caption
// left of it, both taking the growth given.
SpinEdit* pointSizeBox(DesignLayout& layout, QWidget* page, const char* name, int value, QLabel*& caption,
                       const char* captionName, int captionLeft, Growth growth);
