// The primary screen's width and logical DPI, with defaults when there is no screen.
#include "platform/QtScreen.h"
#include <QGuiApplication>
#include <QScreen>

int QtScreen::width()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 1024;
}

QRect QtScreen::availableGeometry()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

double QtScreen::pixelsPerInch()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}
