// The Print Setup window: printer, paper sizes of the chosen printer, and orientation.
#include "platform/PrintSetupDialog.h"
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The window's translation context.
struct PrintSetupDialog {
    // The free functions below belong to no QObject, so this gives them a static tr() that looks
    // texts up under the context "PrintSetupDialog".
    Q_DECLARE_TR_FUNCTIONS(PrintSetupDialog)
};

// Fills the box with the sizes, keeping the one equivalent to wanted chosen, else the first.
void fillPapers(QComboBox* box, const QList<QPageSize>& sizes, const QPageSize& wanted)
{
    box->clear();
    int chosen = 0;
    for (const QPageSize& size : sizes) {
        // Sizes are compared, not names, so a paper that the next printer calls something else is
        // still found. The count is taken before the item is added, which makes it the index that
        // item is about to get: 2 for the third size. Of several equivalent sizes the last one
        // wins.
        if (size.isEquivalentTo(wanted))
            chosen = box->count();
        box->addItem(size.name(), QVariant::fromValue(size));
    }
    // With no sizes the box is empty and has no current item, whatever index is set here.
    box->setCurrentIndex(chosen);
}

}

std::optional<PrintSetupChoice> runPrintSetupDialog(QWidget* parent, const QStringList& printers,
                                                    const PrintSetupChoice& current,
                                                    const std::function<QList<QPageSize>(int printer)>& papersOf)
{
    QDialog dialog(parent);
    dialog.setObjectName("PrinterSetupDialog");
    dialog.setWindowTitle(PrintSetupDialog::tr("Print Setup"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(PrintSetupDialog::tr("&Printer:"), &dialog);
    auto* list = new QListWidget(&dialog);
    list->setObjectName("lstPrinters");
    list->addItems(printers);
    // The row is set before the change handler is connected, so this first pick does not reach it
    // and the paper box has to be filled directly further down.
    list->setCurrentRow(current.printer);
    label->setBuddy(list);
    list->setAccessibleName(PrintSetupDialog::tr("Printer"));

    auto* paperLabel = new QLabel(PrintSetupDialog::tr("Paper &size:"), &dialog);
    auto* papers = new QComboBox(&dialog);
    papers->setObjectName("cboPaperSize");
    paperLabel->setBuddy(papers);
    fillPapers(papers, papersOf(current.printer), current.paper);
    // Capturing by reference holds because the handler can only run while exec() below is still
    // inside this function. The paper now chosen is read as an argument, before fillPapers clears
    // the box, so it carries over to the new printer when that one has an equivalent size. A row
    // of -1 means no printer is current, and the old sizes stay.
    QObject::connect(list, &QListWidget::currentRowChanged, &dialog, [&](int row) {
        if (row >= 0)
            fillPapers(papers, papersOf(row), papers->currentData().value<QPageSize>());
    });

    auto* orientationBox = new QGroupBox(PrintSetupDialog::tr("Orientation"), &dialog);
    // Both radio buttons have the group box as parent, which makes them exclude each other; the
    // result therefore needs to ask only one of them.
    auto* portrait = new QRadioButton(PrintSetupDialog::tr("P&ortrait"), orientationBox);
    portrait->setObjectName("optPortrait");
    auto* landscape = new QRadioButton(PrintSetupDialog::tr("&Landscape"), orientationBox);
    landscape->setObjectName("optLandscape");
    (current.orientation == QPageLayout::Landscape ? landscape : portrait)->setChecked(true);
    auto* orientationLayout = new QHBoxLayout(orientationBox);
    orientationLayout->addWidget(portrait);
    orientationLayout->addWidget(landscape);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    layout->addWidget(label);
    layout->addWidget(list);
    layout->addWidget(paperLabel);
    layout->addWidget(papers);
    layout->addWidget(orientationBox);
    layout->addWidget(buttons);
    dialog.resize(420, 360);
    // Accepting without a current row, as with an empty printer list, counts as a cancel, so a
    // returned choice never holds a negative printer index.
    if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0)
        return std::nullopt;
    // The widgets are children of the dialog on the stack, so they can still be read after exec()
    // returns. If the printer offered no sizes, the paper is a default-constructed QPageSize,
    // which is not valid.
    return PrintSetupChoice{list->currentRow(), papers->currentData().value<QPageSize>(),
                            landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait};
}
