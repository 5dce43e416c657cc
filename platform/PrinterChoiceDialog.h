#pragma once
#include <QStringList>

class QWidget;

// A small modal dialog listing the printers; returns the chosen index, or -1 when
// the user cancels.
int choosePrinter(QWidget* parent, const QStringList& printers, int current);
