// Repaint time of the Large Sample page's sample as the weight axis is dragged across a
// variable face, at the page's 60-point size, offscreen on the real Inter file.
// Run: QT_QPA_PLATFORM=offscreen bench_variable_axes  (needs fonts-inter-variable)
#include "GoalRow.h"
#include "catalogue/LargeSamplePage.h"
#include "catalogue/VariationPanel.h"
#include "support/PageFixture.h"
#include "widgets/SpinEdit.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QSlider>
#include <QTextEdit>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString file = "/usr/share/fonts/truetype/inter-vf/Inter.var.ttf";
    if (!QFile::exists(file)) {
        std::printf("goal|Large Sample axis drag|%s missing|-|-|MISSED\n", qPrintable(file));
        return 1;
    }
    PageFixture f;
    f.p.fonts.faceDetails.insert("inter", {{"", file, 0, "TrueType", 2000}});
    LargeSamplePage page(f.tab.get(), f.session, f.layout);
    f.session.texts.sample = "The quick brown fox jumps over the lazy dog 0123 1111";
    page.settingsLoaded();
    f.tab->show();
    f.session.selection.CurrentFontName = "Inter";
    page.spnLargeSample->setText("60");
    page.entered();
    QSlider* weight = page.variationPanel->axisSliders.value(0);
    if (!weight) {
        std::printf("goal|Large Sample axis drag|no weight axis|-|-|MISSED\n");
        return 1;
    }
    // Offscreen windows are never exposed, so the repaint is drawn into an image the size
    // of the box, as the screen would be: the box and the varied sample over it.
    QWidget* sample = page.memLargeSample->viewport();
    QImage screen(sample->size(), QImage::Format_ARGB32_Premultiplied);
    sample->render(&screen);
    std::vector<double> steps;
    // Three sweeps up and down the axis in steps of 8, as a drag moves the slider.
    for (int sweep = 0; sweep < 3; ++sweep)
        for (int i = 0; i <= 100; ++i) {
            const int value = sweep % 2 == 0 ? 100 + 8 * i : 900 - 8 * i;
            QElapsedTimer timer;
            timer.start();
            weight->setValue(value);
            sample->render(&screen);
            steps.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
    std::sort(steps.begin(), steps.end());
    const double median = steps[steps.size() / 2];
    const double worst = steps.back();
    std::printf("Large Sample at 60 points, %zu axis steps: median %.2f ms, max %.2f ms\n", steps.size(), median,
                worst);
    printGoalRow("Large Sample axis drag, per repaint (median)", QString("%1 steps").arg(steps.size()), median, " ms",
                 16);
    printGoalRow("Large Sample axis drag, per repaint (max)", QString("%1 steps").arg(steps.size()), worst, " ms", 16);
    return 0;
}
