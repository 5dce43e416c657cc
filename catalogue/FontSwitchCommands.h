// Font > Disable and Enable: switching installed fonts off and on without uninstalling them.
#pragma once
#include "platform/FontServices.h"
#include "platform/FontSwitches.h"
#include <QObject>

class QAction;
class QMenu;
class QWidget;
struct Platform;
struct Session;

// Acts on the selected families of the font list (the current font when none is
// selected); the commands are added to the Font menu and the list's context menu.
class FontSwitchCommands : public QObject {
    Q_OBJECT
public:
    FontSwitchCommands(QMenu* fontMenu, QMenu* contextMenu, Session& session, QWidget* window);

    QAction* Disable1 = nullptr;
    QAction* Enable1 = nullptr;

    // Asks which faces of the selected families to switch off, then does so.
    void Disable1Click();
    // Asks which of the switched-off fonts to switch on again, those of the chosen
    // families and the current one ticked at first, then does so.
    void Enable1Click();
    void UpdateSwitchCommands();

    // The faces of the families chosen in the font list, in list and file order.
    QList<SwitchedOffFont> facesOfChosenFamilies() const;
    // What the Enable command offers: each rule and how it reads in the list.
    QStringList switchedOffDescriptions(const QList<SwitchedOffFont>& rules) const;
    // Keep the new rules, then show the change at once; false with a message naming the
    // file and the cause when they could not be kept, and then nothing changed.
    bool applyRules(const QList<SwitchedOffFont>& rules, const QString& failureText);

private:
    QStringList chosenFamilies() const;
    Session& session;
    Platform& platform;
    QWidget* window;
};
