// FontCommands, the Font menu and the font list's context menu: the current font's details and uninstalling it.
#pragma once
#include "platform/FileIdentity.h"
#include "platform/FontServices.h"
#include <QByteArray>
#include <QHash>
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

    // A collection that keeps the faces of other fonts: it is written again without the
    // uninstalled family's faces.
    struct RewrittenCollection {
        QString file;
        QByteArray keptBytes;
        QStringList leavingFaces;    // the full names of the faces that go
        QStringList stayingFamilies; // the fonts that stay in it
    };
    // What uninstalling a family does: the files that go whole, the collections written
    // again, the other fonts that go with whole files, the registry values that go, and
    // each file as it was when the user was asked.
    struct UninstallPlan {
        QStringList deleted;
        QList<RewrittenCollection> rewritten;
        QStringList goingAlong;
        QStringList valueNames;
        QHash<QString, std::optional<FileIdentity>> identities;
    };
    UninstallPlan planUninstall(const QList<FaceDetails>& faces) const;
    QString uninstallQuestion(const QString& family, const UninstallPlan& plan) const;
    // Empty when done; otherwise why not, with nothing changed.
    QString UninstallFontFiles(const UninstallPlan& plan);
    // At start: ends what an uninstall stopped in the middle (the program killed) left
    // in the fonts folder, undoing it or finishing it as the registry says.
    void finishInterruptedUninstalls();

private:
    Session& session;
    Platform& platform;
    QWidget* window;
    // An uninstall waits for the registry with the window live: it is not begun twice.
    bool uninstalling = false;
};
