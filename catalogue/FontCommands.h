// FontCommands, the Font menu and the font list's context menu: the current font's details and uninstalling it.
#pragma once
#include "platform/FontServices.h"
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QAction;
class QMenu;
class QMenuBar;
class QPoint;
class QWidget;
class TfrmFontDetails;
struct Platform;
struct Session;

// The commands act on the session's current font. The menu is added to the bar given;
// the details window and the context menu belong to the window given.
class FontCommands : public QObject {
    Q_OBJECT
public:
    FontCommands(QMenuBar* menuBar, Session& session, QWidget* window);

    QMenu* Font1 = nullptr;
    QAction* FontDetails1 = nullptr;
    QAction* Uninstall1 = nullptr;
    QMenu* lstFontsMenu = nullptr;
    TfrmFontDetails* frmFontDetails = nullptr;

    // Opens the context menu at a point of the session's font list's viewport.
    void lstFontsContextMenu(const QPoint& position);
    // Enables the commands for the current font; a disabled Uninstall says why.
    void UpdateFontCommands();
    void FontDetails1Click();
    void Uninstall1Click();
    // Empty when the family's faces all lie in the user's fonts folder; otherwise why
    // the font cannot be uninstalled.
    QString UninstallRefusal(const QString& family, const QList<FaceDetails>& faces) const;
    QString UninstallFontFiles(const QStringList& files);

private:
    Session& session;
    Platform& platform;
    QWidget* window;
};
