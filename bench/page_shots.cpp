// Pictures of every page, for comparing the window's looks before and after a change:
//   bench_page_shots <folder> [WIDTHxHEIGHT]   writes <dpi>-<palette>-<page>.png at 96 and 120 dpi
//   bench_page_shots --compare <folder> <folder>   counts the pixels that differ, picture by picture
// Over the real font list and the tests' fakes for everything else, so two runs on one
// machine draw the same fonts.
#include "platform/FontconfigFontServices.h"
#include "support/TestPlatform.h"
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPalette>
#include <QTabWidget>
#include <cstdio>

namespace {
// Only the roles named here are set; the others stay as a default-constructed QPalette has them.
QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(0x38, 0x38, 0x38));
    dark.setColor(QPalette::ButtonText, Qt::white);
    return dark;
}

void shootPages(const QString& folder, double ppi, bool dark, QSize size)
{
    // Set before the window is built, so its widgets start out in these colours. The default
    // QPalette also undoes the dark one: main runs light, dark, light, dark, so the third pass
    // follows a dark one.
    QApplication::setPalette(dark ? darkPalette() : QPalette());
    TestPlatform p;
    p.screen.ppi = ppi;
    FontconfigFontServices fonts;
    p.printer.fontLists = {fonts.installedFamilies()};
    TestWindow w(p, p.printer, fonts);
    // Without a size argument the QSize stays invalid (-1 by -1) and the window keeps its own
    // size.
    if (size.isValid())
        w->resize(size);
    QCoreApplication::processEvents();
    auto* pages = w->findChild<QTabWidget*>("PageControl1");
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        // Lets the newly shown page finish its pending layout and events before it is grabbed.
        QCoreApplication::processEvents();
        // For example 120-dark-<page>.png. The comparison pairs pictures by this name, so renaming
        // a page object breaks its pairing with older pictures.
        const QString name = QString("%1/%2-%3-%4.png")
                                 .arg(folder)
                                 .arg(int(ppi))
                                 .arg(dark ? "dark" : "light")
                                 .arg(pages->widget(i)->objectName());
        w->grab().save(name);
    }
}

// Returns the exit code: 1 if at least one picture differs, else 0. The names come from the first
// folder; a picture the second one lacks loads as a null image and is reported as a 0x0 size.
int comparePictures(const QString& before, const QString& after)
{
    int differing = 0;
    for (const QString& file : QDir(before).entryList({"*.png"}, QDir::Files, QDir::Name)) {
        // One common format without alpha, so only colours are compared.
        const QImage a = QImage(before + "/" + file).convertToFormat(QImage::Format_RGB32);
        const QImage b = QImage(after + "/" + file).convertToFormat(QImage::Format_RGB32);
        if (a.size() != b.size()) {
            std::printf("%-40s size %dx%d against %dx%d\n", qPrintable(file), a.width(), a.height(), b.width(),
                        b.height());
            ++differing;
            continue;
        }
        int pixels = 0;
        QRect box;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) {
                    ++pixels;
                    // Grows the box around the differing pixels: (3,5) and (10,7) give 3,5 8x3.
                    box |= QRect(x, y, 1, 1);
                }
        std::printf("%-40s %d pixels differ", qPrintable(file), pixels);
        if (pixels)
            std::printf(" within %d,%d %dx%d", box.x(), box.y(), box.width(), box.height());
        std::printf("\n");
        // Counts pictures, not pixels.
        differing += pixels ? 1 : 0;
    }
    return differing ? 1 : 0;
}
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 3 && args[0] == "--compare")
        return comparePictures(args[1], args[2]);
    if (args.isEmpty() || args.size() > 2) {
        std::fprintf(stderr, "usage: bench_page_shots <folder> [WIDTHxHEIGHT] | --compare <folder> <folder>\n");
        // Kept apart from 1, which means that pictures differ.
        return 2;
    }
    QDir().mkpath(args[0]);
    QSize size;
    if (args.size() == 2) {
        // "800x600" gives 800 by 600; a part that is missing or not a number becomes 0.
        const QStringList parts = args[1].split('x');
        size = QSize(parts.value(0).toInt(), parts.value(1).toInt());
    }
    for (double ppi : {96.0, 120.0})
        for (bool dark : {false, true})
            shootPages(args[0], ppi, dark, size);
    return 0;
}
