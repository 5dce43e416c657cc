// The Font menu and the font list's context menu: details and uninstalling of the current font.
#include "catalogue/FontCommands.h"
#include "catalogue/FontDetails.h"
#include "fontfiles/VisibleText.h"
#include "session/Session.h"
#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTextDocument>

// Offers details and uninstalling of the session's current font from a menu and from the list's
// context menu, which share the same two actions. Each menu refreshes the actions' state and tips
// just before it shows, so nothing has to follow the current font in between. One function decides
// why a font cannot be uninstalled, and its answer serves both the tip and the details window.
FontCommands::FontCommands(QMenuBar* menuBar, Session& session_, QWidget* window_)
    : QObject(window_), session(session_), platform(session_.platform), window(window_)
{
    Font1 = menuBar->addMenu(tr("Fo&nt"));
    Font1->setObjectName("Font1");
    Font1->setToolTipsVisible(true);
    FontDetails1 = Font1->addAction(tr("Font &Details..."), this, &FontCommands::FontDetails1Click);
    FontDetails1->setObjectName("FontDetails1");
    Uninstall1 = Font1->addAction(tr("&Uninstall..."), this, &FontCommands::Uninstall1Click);
    Uninstall1->setObjectName("Uninstall1");
    connect(Font1, &QMenu::aboutToShow, this, &FontCommands::UpdateFontCommands);

    lstFontsMenu = new QMenu(window);
    lstFontsMenu->setObjectName("lstFontsMenu");
    lstFontsMenu->setToolTipsVisible(true);
    lstFontsMenu->addAction(FontDetails1);
    lstFontsMenu->addAction(Uninstall1);
    connect(lstFontsMenu, &QMenu::aboutToShow, this, &FontCommands::UpdateFontCommands);
}

// The position is in the viewport's coordinates, so it is mapped through the viewport and not
// through the list, whose frame would shift it.
void FontCommands::lstFontsContextMenu(const QPoint& position)
{
    lstFontsMenu->popup(session.selection.fontList->viewport()->mapToGlobal(position));
}

void FontCommands::UpdateFontCommands()
{
    const QString& current = session.selection.CurrentFontName;
    FontDetails1->setEnabled(!current.isEmpty());
    const QString refusal = UninstallRefusal(current, platform.fonts->installedFaceDetails(current));
    // The flag keeps the command disabled while an earlier uninstall is still waiting.
    Uninstall1->setEnabled(refusal.isEmpty() && !uninstalling);
    // A disabled command still says why when pointed at. A tip that looks like markup is
    // shown as markup, so a name that does is given as text.
    const QString tip = refusal.isEmpty() ? tr("Uninstall %1").arg(visibleText(current)) : refusal;
    Uninstall1->setToolTip(Qt::mightBeRichText(tip) ? Qt::convertFromPlainText(tip) : tip);
    // Empty when uninstalling is allowed, which clears an earlier font's reason.
    Uninstall1->setStatusTip(refusal);
}

void FontCommands::FontDetails1Click()
{
    const QString& current = session.selection.CurrentFontName;
    if (current.isEmpty())
        return;
    // Made at the first use, owned by the main window and filled again for each later font.
    if (!frmFontDetails)
        frmFontDetails = new TfrmFontDetails(window);
    const QList<FaceDetails> faces = platform.fonts->installedFaceDetails(current);
    const QString refusal = UninstallRefusal(current, faces);
    frmFontDetails->showFont(
        current, faces, refusal.isEmpty() ? tr("Its files are in your fonts folder: it can be uninstalled.") : refusal);
    frmFontDetails->show();
    frmFontDetails->raise();
    frmFontDetails->activateWindow();
}
