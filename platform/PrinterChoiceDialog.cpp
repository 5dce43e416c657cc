/*
 * Asks the user to pick one printer from a list of names and hands back its row. The dialog lives
 * on the stack and owns its widgets, so the pick is read before the function returns; OK and a
 * double click on a name both accept it.
 */
#include "platform/PrinterChoiceDialog.h"
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

int choosePrinter(QWidget* parent, const QStringList& printers, int current)
{
    QDialog dialog(parent);
    dialog.setObjectName("PrinterSetupDialog");
    dialog.setWindowTitle("Print Setup");
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel("&Printer:", &dialog);
    auto* list = new QListWidget(&dialog);
    list->setObjectName("lstPrinters");
    list->addItems(printers);
    list->setCurrentRow(current);
    label->setBuddy(list);
    list->setAccessibleName("Printer");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    layout->addWidget(label);
    layout->addWidget(list);
    layout->addWidget(buttons);
    dialog.resize(420, 260);
    if (dialog.exec() != QDialog::Accepted)
        return -1;
    // An accepted dialog can still give -1, when the list has no current row because it is empty;
    // the caller sees the same answer as for a cancel.
    return list->currentRow();
}
