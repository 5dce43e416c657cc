// Builds the installation progress window and centres it on the screen.
#include "preview/Instmsg.h"
#include "widgets/DesignLayout.h"
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {
// Positions, sizes and font pixel sizes are design units scaled by the layout, so text and boxes
// grow together. The window is built complete but hidden, showCentred places and shows it, and
// Cancel only passes on a signal.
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

// Qt::Dialog makes it a window of its own; with a parent and no such flag it would be drawn inside
// that parent.
TfrmInstalling::TfrmInstalling(const DesignLayout& layout, QWidget* parent) : QWidget(parent, Qt::Dialog)
{
    setObjectName("frmInstalling");
    setWindowTitle(tr("Installing Fonts"));
    setFixedSize(layout.scaled(320), layout.scaled(150));
    lblSelected = centredLabel("lblSelected", tr("Fonts Selected:"), layout.scaled(17), this);
    lblSelected->setGeometry(layout.scaled(0, 16, 320, 24));
    lblInstalled = centredLabel("lblInstalled", tr("Installed:"), layout.scaled(17), this);
    lblInstalled->setGeometry(layout.scaled(0, 48, 320, 24));
    cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdCancel->setObjectName("cmdCancel");
    QFont bold = cmdCancel->font();
    bold.setBold(true);
    cmdCancel->setFont(bold);
    // 112 plus half of 97 is 160.5, the middle of the 320 wide window.
    cmdCancel->setGeometry(layout.scaled(112, 96, 97, 33));
    connect(cmdCancel, &QPushButton::clicked, this, &TfrmInstalling::cmdCancelClick);
}

void TfrmInstalling::cmdCancelClick()
{
    // The window stays open: the receiver decides what cancelling does.
    emit cancelled();
}

void TfrmInstalling::showCentred()
{
    // Without a parent the window's own screen counts; with no screen at all it shows uncentred.
    const QWidget* over = parentWidget() ? parentWidget()->window() : this;
    if (const QScreen* screen = over->screen()) {
        QRect frame = geometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    show();
}
