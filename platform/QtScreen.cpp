// The primary screen's width and logical DPI, with defaults when there is no screen.
#include "platform/QtScreen.h"
#include <QGuiApplication>
#include <QScreen>

int QtScreen::width()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 1024;
}

double QtScreen::pixelsPerInch()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}
