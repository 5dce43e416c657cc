// Font > Duplicates and Check Fonts: the commands over the whole font library.
#pragma once
#include <QObject>

class DuplicatesDialog;
class FontSwitchCommands;
class QAction;
class QMenu;
class QWidget;
struct Session;

class LibraryCommands : public QObject {
    Q_OBJECT
public:
    LibraryCommands(QMenu* fontMenu, Session& session, FontSwitchCommands& switching, QWidget* window);

    QAction* Duplicates1 = nullptr;
    DuplicatesDialog* dlgDuplicates = nullptr;

    void Duplicates1Click();

private:
    Session& session;
    FontSwitchCommands& switching;
    QWidget* window;
};
