// Show All on a desktop that asks for subpixel text: every row drawn alike, the file faces checked against Qt's own.
#include "PageFixture.h"
#include "catalogue/ShowAllSelectedPage.h"
#include "platform/FontconfigFontServices.h"
#include "platform/FreeTypeText.h"
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {
constexpr const char* kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kDejaVuSerif = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";

// The machine's fonts as a named desktop sees them with subpixel text in RGB order, and
// DejaVu Serif fully hinted. Set before main makes the application: fontconfig reads
// its configuration once.
struct SubpixelDesktop {
    QString path = QDir::temp().filePath(QString("glyphara-subpixel-%1.conf").arg(getpid()));
    SubpixelDesktop()
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <match target="font"><edit name="rgba" mode="assign"><const>rgb</const></edit></match>
  <match target="font">
    <test name="family"><string>DejaVu Serif</string></test>
    <edit name="hintstyle" mode="assign"><const>hintfull</const></edit>
  </match>
</fontconfig>
)");
        qputenv("FONTCONFIG_FILE", QFile::encodeName(path));
        qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    }
    ~SubpixelDesktop() { QFile::remove(path); }
    SubpixelDesktop(const SubpixelDesktop&) = delete;
    SubpixelDesktop& operator=(const SubpixelDesktop&) = delete;
};
const SubpixelDesktop desktop;

// Pixels whose channels differ: the colour fringes of subpixel text.
int colouredPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            count += qRed(c) != qGreen(c) || qGreen(c) != qBlue(c);
        }
    return count;
}

int inkedPixels(const QImage& image, const QRect& band)
{
    int count = 0;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            count += image.pixel(x, y) != qRgb(255, 255, 255);
    return count;
}

class PlainText : public QWidget {
public:
    explicit PlainText(const QFont& font_) : font(font_) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setFont(font);
        painter.drawText(5, 20, "The quick brown fox");
    }

private:
    QFont font;
};
}

// On such a desktop Qt paints widget text in colour, and yet the Show All page draws a
// face read from its file and a face Qt draws (C059 has no TrueType outlines) alike, in
// greyscale, the file face still drawn from its file.
TEST(SubpixelDesktopReal, ShowAllDrawsEveryRowInGreyscale)
{
    QFont plain("C059");
    plain.setPixelSize(16);
    PlainText sample(plain);
    sample.resize(200, 30);
    QImage painted(sample.size(), QImage::Format_RGB32);
    sample.render(&painted);
    ASSERT_GT(colouredPixels(painted), 100) << "this desktop does not ask for subpixel text";

    FontconfigFontServices fonts;
    PageFixture f;
    f.services.fonts = &fonts;
    const QStringList names = {"C059", "DejaVu Sans"};
    QListWidget list;
    f.listAllSelected(list, names);
    f.session.texts.sample = "The quick brown fox jumps over the lazy dog";
    f.session.texts.HeadingFontName = "DejaVu Sans";
    auto* page = new ShowAllSelectedPage(f.tab.get(), f.session, f.layout);
    ASSERT_TRUE(fonts.fileFaceText("DejaVu Sans", false, false, 20, f.session.texts.sample));
    ASSERT_FALSE(fonts.fileFaceText("C059", false, false, 20, f.session.texts.sample));

    const QImage shown = page->pbxSelected->grab(QRect(0, 0, 741, 120)).toImage();
    EXPECT_EQ(colouredPixels(shown), 0);
    // Both samples are there: rows of 18 + 26 pixels from the top margin of 5.
    EXPECT_GT(inkedPixels(shown, QRect(0, 5 + 18, 741, 26)), 200);
    EXPECT_GT(inkedPixels(shown, QRect(0, 5 + 44 + 18, 741, 26)), 200);
}

// The check that lets faces be drawn from their files compares with what Qt paints under
// this desktop's settings: a face the desktop hints fully is not drawn so, and the check
// tried on another face passes.
TEST(SubpixelDesktopReal, TheCheckSeesTheDesktopsHinting)
{
    FreeTypeText fullyHinted;
    EXPECT_FALSE(fullyHinted.line(kDejaVuSerif, 0, 16, "Quick"));
    EXPECT_FALSE(fullyHinted.line(kDejaVuSans, 0, 16, "Quick")) << "the check holds for the run";
    FreeTypeText lightlyHinted;
    EXPECT_TRUE(lightlyHinted.line(kDejaVuSans, 0, 16, "Quick"));
}
