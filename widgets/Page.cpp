// A page's link to its tab: the page lives as long as the tab does.
#include "widgets/Page.h"
#include <QWidget>

Page::Page(QWidget* pageTab_) : QObject(pageTab_), pageTab(pageTab_) {}
