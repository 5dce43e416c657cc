// Opens the Duplicates window, filled afresh each time.
#include "catalogue/LibraryCommands.h"
#include "catalogue/DuplicatesDialog.h"
#include "session/Session.h"
#include <QAction>
#include <QMenu>

LibraryCommands::LibraryCommands(QMenu* fontMenu, Session& session_, FontSwitchCommands& switching_, QWidget* window_)
    : QObject(window_), session(session_), switching(switching_), window(window_)
{
    Duplicates1 = fontMenu->addAction(tr("Du&plicates..."), this, &LibraryCommands::Duplicates1Click);
    Duplicates1->setObjectName("Duplicates1");
}

void LibraryCommands::Duplicates1Click()
{
    if (!dlgDuplicates)
        dlgDuplicates = new DuplicatesDialog(window, session, switching);
    session.platform.pump->beginBusyCursor();
    dlgDuplicates->fill();
    session.platform.pump->endBusyCursor();
    dlgDuplicates->show();
    dlgDuplicates->raise();
    dlgDuplicates->activateWindow();
}
