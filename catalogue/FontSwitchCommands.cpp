// Disable and Enable: the faces chosen in a list, the rules merged, the file kept and the list read again.
#include "catalogue/FontSwitchCommands.h"
#include "catalogue/FaceChoiceDialog.h"
#include "catalogue/SwitchedOffRules.h"
#include "session/Session.h"
#include <QAction>
#include <QListWidget>
#include <QMenu>

// Turns the families chosen in the list into single font faces, lets the user tick some in a
// dialog, and stores the resulting rules through platform.switches. Disabling starts from the
// faces of the chosen families, enabling from the rules already stored. Both commands work on
// copies and change nothing until applyRules, which stores the rules, refreshes the fonts and
// tells the rest of the program. A rule with an index stands for one face of a file, a rule
// without one for the whole file.
FontSwitchCommands::FontSwitchCommands(QMenu* fontMenu, QMenu* contextMenu, Session& session_, QWidget* window_)
    : QObject(window_), session(session_), platform(session_.platform), window(window_)
{
    // The list's menu holds the same actions as the Font menu, its separator included.
    QAction* separator = fontMenu->addSeparator();
    Disable1 = fontMenu->addAction(tr("Di&sable..."), this, &FontSwitchCommands::Disable1Click);
    Disable1->setObjectName("Disable1");
    Enable1 = fontMenu->addAction(tr("&Enable..."), this, &FontSwitchCommands::Enable1Click);
    Enable1->setObjectName("Enable1");
    contextMenu->addAction(separator);
    contextMenu->addAction(Disable1);
    contextMenu->addAction(Enable1);
    connect(fontMenu, &QMenu::aboutToShow, this, &FontSwitchCommands::UpdateSwitchCommands);
    connect(contextMenu, &QMenu::aboutToShow, this, &FontSwitchCommands::UpdateSwitchCommands);
}

void FontSwitchCommands::UpdateSwitchCommands()
{
    // Listing the faces of every selected family would cost seconds with thousands
    // selected; the command itself says when none of them has a face here.
    Disable1->setEnabled(!chosenFamilies().isEmpty());
    // The selection plays no part here, since the Enable dialog lists every rule.
    Enable1->setEnabled(!platform.switches->switchedOff().isEmpty());
}

QStringList FontSwitchCommands::chosenFamilies() const
{
    QStringList families;
    if (const QListWidget* list = session.selection.fontList)
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->isSelected())
                families << list->item(row)->text();
    // The current font counts only when no row is selected, or when there is no list at all.
    if (families.isEmpty() && !session.selection.CurrentFontName.isEmpty())
        families << session.selection.CurrentFontName;
    return families;
}

QList<SwitchedOffFont> FontSwitchCommands::facesOfChosenFamilies() const
{
    // Two chosen families may report the same face of one file, so a face is added only if its
    // file and index are not there yet.
    QList<SwitchedOffFont> faces;
    for (const QString& family : chosenFamilies())
        for (const FaceDetails& face : platform.fonts->installedFaceDetails(family))
            if (!faces.contains(SwitchedOffFont{face.file, face.index}))
                faces.append({face.file, face.index});
    return faces;
}

void FontSwitchCommands::Disable1Click()
{
    const QList<SwitchedOffFont> faces = facesOfChosenFamilies();
    if (faces.isEmpty()) {
        platform.dialogs->messageDlg(tr("The fonts chosen have no font file on this computer to disable: choose "
                                        "installed fonts in the list."),
                                     MsgType::Information, MsgButtons::Ok);
        return;
    }
    // One entry for each face, in the same order, so that a row number from the dialog is also an
    // index into faces. The index can be dereferenced because facesOfChosenFamilies always fills
    // it in.
    QStringList entries;
    for (const SwitchedOffFont& face : faces)
        entries << tr("%1 (%2)").arg(platform.switches->faceName(face.file, *face.index), face.file);
    FaceChoiceDialog dialog(window, tr("Disable Fonts"),
                            tr("Disabled fonts stay on this computer, but programs no longer offer them (other "
                               "programs from their next start or font reload). Disable these faces:"),
                            entries, true);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QList<SwitchedOffFont> chosen;
    for (int row : dialog.chosen())
        chosen << faces[row];
    // The rules are read after the dialog has closed, so the chosen faces are merged into those in
    // force at that moment.
    applyRules(withFacesSwitchedOff(platform.switches->switchedOff(), chosen,
                                    [this](const QString& file) { return platform.switches->listedFaces(file); }),
               tr("Unable to disable the fonts: %1. Nothing was changed."));
}

QStringList FontSwitchCommands::switchedOffDescriptions(const QList<SwitchedOffFont>& rules) const
{
    QStringList entries;
    // A rule without an index has no face of its own to name, so the file's face 0 lends its name
    // to the entry.
    for (const SwitchedOffFont& rule : rules)
        entries
            << (rule.index
                    ? tr("%1 (%2)").arg(platform.switches->faceName(rule.file, *rule.index), rule.file)
                    : tr("%1 and every other face of %2").arg(platform.switches->faceName(rule.file, 0), rule.file));
    return entries;
}

void FontSwitchCommands::Enable1Click()
{
    const QList<SwitchedOffFont> rules = platform.switches->switchedOff();
    if (rules.isEmpty()) {
        platform.dialogs->messageDlg(tr("No font is disabled."), MsgType::Information, MsgButtons::Ok);
        return;
    }
    FaceChoiceDialog dialog(window, tr("Enable Fonts"), tr("These fonts are disabled. Enable the ones ticked:"),
                            switchedOffDescriptions(rules), false);
    // The rules that keep the chosen families or the current one off come ticked: asked
    // from a switched-off entry of the list, one OK switches it on.
    QStringList families = chosenFamilies();
    // chosenFamilies leaves the current font out when other rows are selected, so it is added
    // here.
    if (!families.contains(session.selection.CurrentFontName))
        families << session.selection.CurrentFontName;
    // This only decides which boxes start ticked; the user may still tick or clear any rule before
    // pressing OK.
    const QList<SwitchedOffFont> ofChosen = rulesOfFamilies(rules, families, *platform.switches);
    for (qsizetype row = 0; row < rules.size(); ++row)
        if (ofChosen.contains(rules[row]))
            dialog.lstChoices->item(int(row))->setCheckState(Qt::Checked);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QList<SwitchedOffFont> chosen;
    // Rows match the rules one to one, because switchedOffDescriptions makes one entry for each
    // rule in order.
    for (int row : dialog.chosen())
        chosen << rules[row];
    applyRules(withRulesSwitchedOn(rules, chosen), tr("Unable to enable the fonts: %1. Nothing was changed."));
}

bool FontSwitchCommands::applyRules(const QList<SwitchedOffFont>& rules, const QString& failureText)
{
    QString error;
    platform.pump->beginBusyCursor();
    // On failure the fonts are not refreshed and no signal goes out, so the lists stay as they
    // were.
    const bool kept = platform.switches->setSwitchedOff(rules, &error);
    if (kept) {
        // The refresh comes before the signal so that whoever answers it by reading the fonts
        // finds the new state.
        platform.fonts->refresh();
        emit session.selection.fontsChanged();
    }
    // Ended on success and failure alike, and before the message, which would otherwise wait for
    // an answer under a busy cursor.
    platform.pump->endBusyCursor();
    if (!kept)
        platform.dialogs->messageDlg(failureText.arg(error), MsgType::Warning, MsgButtons::Ok);
    return kept;
}
