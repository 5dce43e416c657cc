#include "app/Mainform.h"
#include <QFrame>
#include <QScrollArea>

void TfrmMain::CreateShowAllPage()
{
    QWidget* page = tabShowAll;
    auto* panel = new QFrame(page);
    panel->setObjectName("Panel5");
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(2);
    place(panel, 0, 44, 771, 444);
    ScrollBox1 = new QScrollArea(panel);
    ScrollBox1->setObjectName("ScrollBox1");
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Like the classic scroll box it takes no focus: the page keys scroll it through the window.
    ScrollBox1->setFocusPolicy(Qt::NoFocus);
    ScrollBox1->setGeometry(scaled(4), scaled(4), scaled(763), scaled(436));
}
