// Builds the print progress dialog, centred on the screen; Cancel asks the running job to stop.
#include "printing/Printmsg.h"
#include "app/Mainform.h"
#include <QLabel>
#include <QPushButton>
#include <QScreen>

TfrmPrinting::TfrmPrinting(TfrmMain& m)
    : QDialog(&m, Qt::Dialog | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint), main(m)
{
    setObjectName("frmPrinting");
    setWindowTitle(tr("Printing"));
    setModal(false);
    setFixedSize(main.scaled(284), main.scaled(136));
    auto label = [this](const char* name, const QString& caption, int top) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(name);
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(0, main.scaled(top), width(), main.scaled(20));
        return l;
    };
    lblSelected = label("lblSelected", tr("Fonts Selected:"), 16);
    lblPrinted = label("lblPrinted", tr("Printed:"), 44);
    cmdCancel = new QPushButton(tr("&Cancel"), this);

    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setGeometry(main.scaled(104), main.scaled(88), main.scaled(75), main.scaled(29));
    connect(cmdCancel, &QPushButton::clicked, this, &TfrmPrinting::cmdCancelClick);
    main.frmPrinting = this;
}

void TfrmPrinting::cmdCancelClick()
{
    main.PrintCancelled = true;
}

void TfrmPrinting::showEvent(QShowEvent* event)
{
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}
