// Finding and filtering: key to repainted list on the Main page with 10,000 families (median and
// maximum of 100 keys each); the face index built from nothing against fontconfig's own listing
// of the same faces with their character sets and languages, and a warm start's cache read.
#include "GoalRow.h"
#include "PageFixtureHost.h"
#include "catalogue/FilterPanel.h"
#include "catalogue/FindBar.h"
#include "catalogue/MainPage.h"
#include "platform/FaceIndexBuild.h"
#include "platform/FontconfigFaceIndexSource.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <fontconfig/fontconfig.h>
#include <vector>

namespace {
constexpr int kFamilies = 10000;
constexpr int kKeys = 100;

struct Times {
    double median = 0;
    double max = 0;
};

// Takes its own copy to sort. The median is the element at half the size, index 50 of 100 or 2 of
// 5, without averaging the middle two of an even count. The list must not be empty.
Times summary(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

QString familyName(int i)
{
    static const char* const words[] = {"Sans", "Serif", "Mono", "Display", "Script", "Grotesk", "Text", "Slab"};
    // The padded number makes each name unique and findable by its digits: 10 gives "Family Mono
    // Serif 00010".
    return QString("Family %1 %2 %3").arg(words[i % 8]).arg(words[(i / 8) % 8]).arg(i, 5, 10, QChar('0'));
}

// Fills a Main page with made-up families, then times it in two loops. Each sample runs from the
// input through the pending events to a forced repaint of the list, so work the page defers to the
// event loop is counted too.
void findAndFilter()
{
    PageFixture f;
    PageFixtureHost host(f);
    QStringList names;
    std::vector<IndexedFace> faces;
    for (int i = 0; i < kFamilies; ++i) {
        names << familyName(i);
        IndexedFace face;
        face.file = QString("/fonts/%1.ttf").arg(i);
        face.families = {names.last()};
        // The remainders spread the faces over the filter's values: classes 1 to 7 in turn, every
        // third face OpenTypeCff, and every fifth with a second language.
        face.faceClass = FaceClass(1 + i % 7);
        face.format = i % 3 ? FaceFormat::TrueType : FaceFormat::OpenTypeCff;
        face.languages = {{"en", 100}};
        if (i % 5 == 0)
            face.languages.push_back({"el", 100});
        faces.push_back(face);
    }
    // Sorted, as the font service lists the families.
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    f.p.printer.fontLists = {names};
    auto* page = new MainPage(f.tab.get(), f.session, f.layout, host);
    // The faces are moved into the index, so the local list must not be read after this.
    f.session.index.setFaces(std::move(faces));
    page->loadAtStart();
    page->showFirstFont();
    f.grow(900, 300);
    f.tab->show();
    QCoreApplication::processEvents();

    // Each key: the text typed so far finds its family; the list is repainted at once.
    page->openFindBar();
    std::vector<double> findMs;
    QElapsedTimer timer;
    for (int k = 0; k < kKeys; ++k) {
        // Steps of 97 scatter the searches over the list without repeating one, as the last, 99 *
        // 97 = 9603, is still below the family count. For k = 1 the digits are "00097": "0009" is
        // typed untimed and the "7" is timed.
        const QString digits = QString("%1").arg((k * 97) % kFamilies, 5, 10, QChar('0'));
        page->findBar->edtFind->clear();
        QTest::keyClicks(page->findBar->edtFind, digits.left(4));
        timer.start();
        QTest::keyClick(page->findBar->edtFind, digits.at(4).toLatin1());
        QCoreApplication::processEvents();
        // repaint() paints before it returns, where update() would only schedule it outside the
        // measured time.
        page->lstFonts->viewport()->repaint();
        findMs.push_back(timer.nsecsElapsed() / 1e6);
    }
    const Times find = summary(findMs);
    // The median and the maximum are separate rows held to the same 16 ms, each showing the other
    // as its background figure.
    printGoalRow(QString("Find: key to repainted list at %1 families, median").arg(kFamilies),
                 QString("max %1 ms").arg(find.max, 0, 'f', 2), find.median, " ms", 16);
    printGoalRow(QString("Find: key to repainted list at %1 families, max").arg(kFamilies),
                 QString("median %1 ms").arg(find.median, 0, 'f', 2), find.max, " ms", 16);

    // Each key: a class ticked or unticked, the list read again through the filter and repainted.
    QTreeWidgetItem* classes = page->filterPanel->treFilters->topLevelItem(1);
    std::vector<double> filterMs;
    for (int k = 0; k < kKeys; ++k) {
        // Goes round the classes in turn, so each later round flips back what the round before it
        // set. The class group must have at least one child, or the remainder divides by zero.
        QTreeWidgetItem* value = classes->child(k % classes->childCount());
        timer.start();
        value->setCheckState(0, value->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        QCoreApplication::processEvents();
        page->lstFonts->viewport()->repaint();
        filterMs.push_back(timer.nsecsElapsed() / 1e6);
    }
    const Times filter = summary(filterMs);
    printGoalRow(QString("Filter: tick to repainted list at %1 families, median").arg(kFamilies),
                 QString("max %1 ms").arg(filter.max, 0, 'f', 2), filter.median, " ms", 16);
    printGoalRow(QString("Filter: tick to repainted list at %1 families, max").arg(kFamilies),
                 QString("median %1 ms").arg(filter.median, 0, 'f', 2), filter.max, " ms", 16);
}

// Times one complete listing, including making and freeing its objects, and hands back the face
// count through faces. The empty pattern matches every font.
double fontconfigListingMs(int& faces)
{
    QElapsedTimer timer;
    timer.start();
    FcPattern* all = FcPatternCreate();
    FcObjectSet* objects =
        FcObjectSetBuild(FC_FILE, FC_INDEX, FC_FAMILY, FC_CHARSET, FC_LANG, static_cast<char*>(nullptr));
    FcFontSet* set = FcFontList(nullptr, all, objects);
    faces = set ? set->nfont : 0;
    if (set)
        FcFontSetDestroy(set);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(all);
    return timer.nsecsElapsed() / 1e6;
}

// Runs five rounds, each timing fontconfig's listing, a build with an empty cache, a cache read
// and a build with that cache. The listing is repeated beside each build so that both sides meet
// similar conditions.
void indexBuild()
{
    FcInit();
    int faces = 0;
    // The first listing warms fontconfig's own caches for both sides.
    fontconfigListingMs(faces);
    std::vector<double> listing;
    std::vector<double> building;
    std::vector<double> warmReads;
    std::vector<double> warmBuilds;
    QTemporaryDir dir;
    const QString cachePath = dir.filePath("face-index");
    FontconfigFaceIndexSource source;
    for (int run = 0; run < 5; ++run) {
        listing.push_back(fontconfigListingMs(faces));
        QElapsedTimer timer;
        timer.start();
        // A new cache object in each round, with nothing loaded into it, so no round profits from
        // the one before.
        FaceIndexCache cold;
        const std::vector<IndexedFace> index = buildFaceIndex(source, cold);
        building.push_back(timer.nsecsElapsed() / 1e6);
        // Saved between the two timings, so writing counts in neither; the load below needs this
        // file.
        cold.save(cachePath);
        timer.start();
        FaceIndexCache warm;
        warm.load(cachePath);
        warmReads.push_back(timer.nsecsElapsed() / 1e6);
        // The timer is not restarted after the load, so the warmBuilds figures include the cache
        // read.
        buildFaceIndex(source, warm);
        warmBuilds.push_back(timer.nsecsElapsed() / 1e6);
        if (index.empty())
            std::printf("no faces indexed\n");
    }
    const double list = summary(listing).median;
    const double build = summary(building).median;
    // The goal is a ratio, so it does not depend on the speed of the machine alone: with a listing
    // of 100 ms, a build of up to 150 ms meets it.
    printGoalRow(QString("Index: first build%1 against FcFontList with charset and languages").arg(atInstalledFaces()),
                 QString("%1 ms against %2 ms, %3 faces").arg(build, 0, 'f', 1).arg(list, 0, 'f', 1).arg(faces),
                 build / list, "x", 1.5);
    // Only the read is held to the 50 ms; the time with the build is shown beside it for
    // information.
    printGoalRow(QString("Index: warm start's cache read%1").arg(atInstalledFaces()),
                 QString("with the listing and the files checked: %1 ms").arg(summary(warmBuilds).median, 0, 'f', 1),
                 summary(warmReads).median, " ms", 50);
}
}

int main(int argc, char** argv)
{
    // Qt needs the application object before the first widget is made.
    QApplication app(argc, argv);
    findAndFilter();
    indexBuild();
    return 0;
}
