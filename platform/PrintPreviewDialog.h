// The print preview: recorded pages drawn on screen, page by page, with zoom.
#pragma once
#include "platform/PageRecording.h"
#include <QPageLayout>

class QWidget;

// A modal window showing the pages as laid out on the page at the resolution; true when
// the user pressed Print.
bool showPrintPreview(QWidget* parent, const QString& title, const QList<PageRecording>& pages,
                      const QPageLayout& layout, int dpi);
