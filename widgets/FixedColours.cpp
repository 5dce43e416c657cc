// The design's palette: one set of colours for every surface, so that a dark desktop
// theme never turns half the controls dark beside the fixed silver pages.
#include "widgets/FixedColours.h"
#include <QApplication>

// Builds one palette and lays it over the whole application. The constructor sets the main roles
// alike for every group, the loop adds roles it does not take, and the disabled group is then
// changed on its own. The result goes first to the application, then to the listed widget classes.
QPalette designPalette()
{
    const QColor silver(0xC0, 0xC0, 0xC0);
    QPalette palette(Qt::black, silver, Qt::white, QColor(0x80, 0x80, 0x80), QColor(0xA0, 0xA0, 0xA0), Qt::black,
                     Qt::white, Qt::white, silver);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Midlight, QColor(0xE0, 0xE0, 0xE0));
        palette.setColor(group, QPalette::Shadow, Qt::black);
        palette.setColor(group, QPalette::AlternateBase, QColor(0xF0, 0xF0, 0xF0));
        palette.setColor(group, QPalette::Highlight, QColor(0, 0, 0x80));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
        palette.setColor(group, QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
        palette.setColor(group, QPalette::ToolTipText, Qt::black);
        palette.setColor(group, QPalette::PlaceholderText, QColor(0x5A, 0x5A, 0x5A));
        palette.setColor(group, QPalette::Link, QColor(0, 0, 0xC0));
        palette.setColor(group, QPalette::LinkVisited, QColor(0x60, 0, 0x80));
    }
    // 3.8:1 on silver, 6.9:1 on white.
    const QColor disabledText(0x5A, 0x5A, 0x5A);
    // Comes after the constructor, which gave disabled text the same black as enabled text.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    // A disabled box loses its white and blends into the silver around it, so its text has the
    // lower of the two contrasts above.
    palette.setColor(QPalette::Disabled, QPalette::Base, silver);
    return palette;
}

void applyDesignPalette()
{
    const QPalette palette = designPalette();
    QApplication::setPalette(palette);
    // A palette set for a class wins over the application's. The general call must come first,
    // since setting a palette without a class name overrides those set for classes.
    for (const char* themed : {"QAbstractButton", "QToolButton", "QCheckBox", "QRadioButton", "QHeaderView",
                               "QAbstractItemView", "QMessageBoxLabel", "QTabBar", "QLabel", "QGroupBox", "QMenu",
                               "QMenuBar", "QTextEdit", "QTextControl", "QLineEdit", "QComboBox", "QAbstractSpinBox"})
        QApplication::setPalette(palette, themed);
}
