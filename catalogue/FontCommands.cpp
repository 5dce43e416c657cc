// The Font menu and the font list's context menu: details and uninstalling of the current font.
#include "app/Mainform.h"
#include "catalogue/FontDetails.h"
#include <QAction>
#include <QMenu>
#include <QMenuBar>

void TfrmMain::CreateFontMenu()
{
    Font1 = menuBar()->addMenu(tr("Fo&nt"));
    Font1->setObjectName("Font1");
    Font1->setToolTipsVisible(true);
    FontDetails1 = Font1->addAction(tr("Font &Details..."), this, &TfrmMain::FontDetails1Click);
    FontDetails1->setObjectName("FontDetails1");
    Uninstall1 = Font1->addAction(tr("&Uninstall..."), this, &TfrmMain::Uninstall1Click);
    Uninstall1->setObjectName("Uninstall1");
    connect(Font1, &QMenu::aboutToShow, this, &TfrmMain::UpdateFontCommands);

    lstFontsMenu = new QMenu(this);
    lstFontsMenu->setObjectName("lstFontsMenu");
    lstFontsMenu->setToolTipsVisible(true);
    lstFontsMenu->addAction(FontDetails1);
    lstFontsMenu->addAction(Uninstall1);
    connect(lstFontsMenu, &QMenu::aboutToShow, this, &TfrmMain::UpdateFontCommands);
}

void TfrmMain::lstFontsContextMenu(const QPoint& position)
{
    lstFontsMenu->popup(lstFonts->viewport()->mapToGlobal(position));
}

void TfrmMain::UpdateFontCommands()
{
    FontDetails1->setEnabled(!session.selection.CurrentFontName.isEmpty());
    const QString refusal = UninstallRefusal(session.selection.CurrentFontName,
                                             platform.fonts->installedFaceDetails(session.selection.CurrentFontName));
    Uninstall1->setEnabled(refusal.isEmpty());
    // A disabled command still says why when pointed at.
    Uninstall1->setToolTip(refusal.isEmpty() ? tr("Uninstall %1").arg(session.selection.CurrentFontName) : refusal);
    Uninstall1->setStatusTip(refusal);
}

void TfrmMain::FontDetails1Click()
{
    if (session.selection.CurrentFontName.isEmpty())
        return;
    if (!frmFontDetails)
        frmFontDetails = new TfrmFontDetails(this);
    const QList<FaceDetails> faces = platform.fonts->installedFaceDetails(session.selection.CurrentFontName);
    const QString refusal = UninstallRefusal(session.selection.CurrentFontName, faces);
    frmFontDetails->showFont(session.selection.CurrentFontName, faces,
                             refusal.isEmpty() ? tr("Its files are in your fonts folder: it can be uninstalled.")

                                               : refusal);
    frmFontDetails->show();
    frmFontDetails->raise();
    frmFontDetails->activateWindow();
}
