// Builds the installation progress window and centres it on the screen.
#include "preview/Instmsg.h"
#include "app/Mainform.h"
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {
QLabel* centredLabel(const char* name, const QString& text, int pixelSize, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    label->setFont(font);
    return label;
}
}

TfrmInstalling::TfrmInstalling(TfrmMain& main_) : QWidget(&main_, Qt::Dialog), main(main_)
{
    setObjectName("frmInstalling");
    setWindowTitle(tr("Installing Fonts"));
    setFixedSize(main.scaled(320), main.scaled(150));
    lblSelected = centredLabel("lblSelected", tr("Fonts Selected:"), main.scaled(17), this);
    lblSelected->setGeometry(main.scaled(0, 16, 320, 24));
    lblInstalled = centredLabel("lblInstalled", tr("Installed:"), main.scaled(17), this);
    lblInstalled->setGeometry(main.scaled(0, 48, 320, 24));
    cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdCancel->setObjectName("cmdCancel");
    QFont bold = cmdCancel->font();
    bold.setBold(true);
    cmdCancel->setFont(bold);
    cmdCancel->setGeometry(main.scaled(112, 96, 97, 33));
    connect(cmdCancel, &QPushButton::clicked, this, &TfrmInstalling::cmdCancelClick);
    main.frmInstalling = this;
}

void TfrmInstalling::cmdCancelClick()
{
    main.InstallCancelled = true;
}

void TfrmInstalling::showCentred()
{
    if (const QScreen* screen = main.screen()) {
        QRect frame = geometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    show();
}
