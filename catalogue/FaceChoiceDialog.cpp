// The list of check boxes with OK and Cancel under it.
#include "catalogue/FaceChoiceDialog.h"
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// Shows the entries as check boxes and reports the ticked ones as row numbers. Rows are added in
// the order of `entries`, so a number from chosen() is also an index into the caller's list. Each
// change of a box runs updateOk(), which asks chosen() whether anything is ticked.
FaceChoiceDialog::FaceChoiceDialog(QWidget* parent, const QString& title, const QString& prompt,
                                   const QStringList& entries, bool ticked)
    : QDialog(parent)
{
    setObjectName("dlgFaceChoice");
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    lblChoicePrompt = new QLabel(prompt, this);
    lblChoicePrompt->setObjectName("lblChoicePrompt");
    lblChoicePrompt->setWordWrap(true);
    // Keeps a prompt with < or & in it from being read as rich text.
    lblChoicePrompt->setTextFormat(Qt::PlainText);
    lstChoices = new QListWidget(this);
    lstChoices->setObjectName("lstChoices");
    lstChoices->setAccessibleName(prompt);
    lblChoicePrompt->setBuddy(lstChoices);
    for (const QString& entry : entries) {
        auto* item = new QListWidgetItem(entry, lstChoices);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName("buttons");
    layout->addWidget(lblChoicePrompt);
    layout->addWidget(lstChoices);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected once the rows are in: updateOk() uses `buttons`, which is still null while they
    // are being added.
    connect(lstChoices, &QListWidget::itemChanged, this, &FaceChoiceDialog::updateOk);
    resize(560, 320);
    // Sets the starting state: with `ticked` false, or with no entries, OK begins switched off.
    updateOk();
}

QList<int> FaceChoiceDialog::chosen() const
{
    QList<int> rows;
    for (int row = 0; row < lstChoices->count(); ++row)
        if (lstChoices->item(row)->checkState() == Qt::Checked)
            rows << row;
    return rows;
}

void FaceChoiceDialog::updateOk()
{
    buttons->button(QDialogButtonBox::Ok)->setEnabled(!chosen().isEmpty());
}
