// Paints the splash picture (name and version on a blue gradient) and centres it on the primary screen.
#include "app/Splash.h"
#include "platform/FileFaceLine.h"
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <cmath>

namespace {
// The splash is there before the main window: its text is drawn from the faces' files,
// so that Qt's font database is built for the main window, not ahead of this picture.
void drawLine(QPainter& p, const QString& family, bool bold, int pixelSize, const QRect& box, const QString& text)
{
    if (drawFileFaceLine(p, family, bold, pixelSize, box, text))
        return;
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    p.setFont(font);
    p.drawText(box, Qt::AlignCenter, text);
}

QPixmap splashPicture()
{
    QPixmap picture(454, 112);
    QPainter p(&picture);
    QLinearGradient ground(0, 0, 0, 112);
    ground.setColorAt(0, QColor(0x10, 0x30, 0xA0));
    ground.setColorAt(1, QColor(0x00, 0x10, 0x60));
    p.fillRect(picture.rect(), ground);
    p.setPen(Qt::white);
    drawLine(p, "DejaVu Serif", true, 64, QRect(0, 0, 454, 84), "Glyphara");
    p.setPen(QColor(0xC0, 0xD0, 0xFF));
    drawLine(p, "DejaVu Sans", false, 14, QRect(0, 80, 454, 26),
             TfrmSplash::tr("Version %1").arg(QStringLiteral(GLYPHARA_VERSION_TEXT)));
    return picture;
}
}

TfrmSplash::TfrmSplash(double pixelsPerInch) : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName("frmSplash");
    auto s = [pixelsPerInch](int v) { return int(std::lround(v * pixelsPerInch / 120.0)); };
    setFixedSize(s(470), s(121));
    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(rect());
    Panel1->setAutoFillBackground(true);
    QPalette pal = Panel1->palette();
    pal.setColor(QPalette::Window, Qt::blue);
    Panel1->setPalette(pal);
    Image1 = new QLabel(Panel1);
    Image1->setObjectName("Image1");
    Image1->setGeometry(s(9), s(9), s(452), s(104));
    Image1->setScaledContents(true);
    Image1->setPixmap(splashPicture());
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}
