// The About box: the program's name and version on cyan, centred on the screen rather than the window.
#include "app/About.h"
#include "platform/DesignFonts.h"
#include "widgets/FixedColours.h"
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <cmath>

// Builds the dialog from design pixels at 120 per inch, so pixelsPerInch sets the scale of its
// size, positions and fonts. The controls are children of the dialog, which deletes them with
// itself. Placing waits for showEvent, and a click on OK closes the box as accepted.
TfrmAbout::TfrmAbout(double pixelsPerInch, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("frmAbout");
    setWindowTitle(tr("About Glyphara"));
    // At 96 pixels per inch the width 326 gives 260.8, rounded to 261.
    auto s = [pixelsPerInch](int v) { return int(std::lround(v * pixelsPerInch / 120.0)); };
    setFixedSize(s(326), s(204));
    fillFixedWindowColours(this, Qt::cyan);
    const QFont base = designFont(kDesignSansSerif, s(13), false);
    setFont(base);

    auto centredLabel = [&](const char* name, const QString& text, int left, int top, int pixelSize,
                            const QColor& colour) {
        auto* label = new QLabel(text, this);
        label->setObjectName(name);
        QFont f = base;
        f.setBold(true);
        f.setPixelSize(s(pixelSize));
        label->setFont(f);
        QPalette lp = label->palette();
        lp.setColor(QPalette::WindowText, colour);
        label->setPalette(lp);
        // The size follows the font, so this comes after setFont; left and top then place the
        // label's corner, not its centre.
        label->adjustSize();
        label->setAlignment(Qt::AlignHCenter);
        label->move(s(left), s(top));
        return label;
    };
    Label1 = centredLabel("Label1", "Glyphara", 111, 24, 20, QColor(0, 0, 0x80));
    Label4 =
        centredLabel("Label4", tr("Version %1").arg(QStringLiteral(GLYPHARA_VERSION_TEXT)), 119, 56, 13, Qt::black);
    cmdOK = new QPushButton(tr("OK"), this);

    cmdOK->setObjectName("cmdOK");
    cmdOK->setGeometry(s(119), s(144), s(81), s(41));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &TfrmAbout::cmdOKClick);
}

void TfrmAbout::showEvent(QShowEvent* event)
{
    // The base class may place the dialog over its parent, so it runs first and the move below has
    // the last word.
    QDialog::showEvent(event);
    if (const QScreen* s = screen()) {
        // The frame counts the title bar and borders, and move() takes the frame's corner too.
        QRect frame = frameGeometry();
        frame.moveCenter(s->availableGeometry().center());
        move(frame.topLeft());
    }
}

void TfrmAbout::cmdOKClick()
{
    accept();
}
