// PageFixture, what one page needs to be made alone over the fakes: a tab, the session and the design layout.
#pragma once
#include "TestPlatform.h"
#include "session/Session.h"
#include "widgets/DesignLayout.h"
#include <QListWidget>
#include <QWidget>
#include <memory>

// A page made on this tab sees the session over the fakes at 120 pixels per inch, so
// design values are pixels. grow() gives the window more room than its design size.
struct PageFixture {
    TestPlatform p;
    Platform services = p.bundle();
    Session session{services};
    DesignLayout layout{120};
    std::unique_ptr<QWidget> tab = std::make_unique<QWidget>();

    PageFixture() { tab->resize(773, 497); }
    void grow(int width, int height)
    {
        tab->resize(773 + width, 497 + height);
        layout.setExtraRoom(QSize(width, height));
    }
    // The session's font list is this one, holding the names, every one selected and on
    // the screen, as the Main page hands its list.
    void listAllSelected(QListWidget& list, const QStringList& names)
    {
        list.setSelectionMode(QAbstractItemView::ExtendedSelection);
        list.addItems(names);
        list.selectAll();
        FontSelection& selection = session.selection;
        selection.fontList = &list;
        selection.FontCount = selection.SelectedCount = int(list.count());
        selection.ScreenFonts.addAll(names);
    }
};
