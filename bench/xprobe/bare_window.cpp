// The outside probe's peer: a bare Qt window that lists the font families, linked with
// Qt Widgets alone, until it is closed.
#include <QApplication>
#include <QFontDatabase>
#include <QListWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QListWidget list;
    list.addItems(QFontDatabase::families());
    list.resize(1000, 700);
    list.show();
    return app.exec();
}
