// Builds the print progress dialog, centred on the screen; Cancel asks the running job to stop.
#include "printing/Printmsg.h"
#include "widgets/DesignLayout.h"
#include <QLabel>
#include <QPushButton>
#include <QScreen>

TfrmPrinting::TfrmPrinting(QWidget* parent, const DesignLayout& layout)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("frmPrinting");
    setWindowTitle(tr("Printing"));
    setModal(false);
    // Must come before the labels are made: they take their width from width(), which is the
    // dialog's final width only from here on.
    setFixedSize(layout.scaled(284), layout.scaled(136));
    auto label = [this, &layout](const char* name, const QString& caption, int top) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(name);
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(0, layout.scaled(top), width(), layout.scaled(20));
        return l;
    };
    lblSelected = label("lblSelected", tr("Fonts Selected:"), 16);
    lblPrinted = label("lblPrinted", tr("Printed:"), 44);
    cmdCancel = new QPushButton(tr("&Cancel"), this);

    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setGeometry(layout.scaled(104, 88, 75, 29));
    connect(cmdCancel, &QPushButton::clicked, this, &TfrmPrinting::cmdCancelClick);
}

// Only raises the flag; the dialog stays open until the job notices it. runPrintJob clears it
// before each job.
void TfrmPrinting::cmdCancelClick()
{
    PrintCancelled = true;
}

// Runs at every show, so a dialog moved by the user is centred again next time. Subtracting half
// its own size puts its middle, not its corner, at the centre of the available area.
void TfrmPrinting::showEvent(QShowEvent* event)
{
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}
