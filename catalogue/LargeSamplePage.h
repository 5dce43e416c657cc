// LargeSamplePage, the Large Sample page: the current font in a big box, at the size and style set beside its name.
#pragma once
#include "widgets/Page.h"

class DesignLayout;
class QCheckBox;
class QFrame;
class QLabel;
class QTextEdit;
class SpinEdit;
struct Session;

// The box keeps what the user types into it across visits; each visit shows it in the
// current font at the page's own size and style.
class LargeSamplePage : public Page {
    Q_OBJECT
public:
    LargeSamplePage(QWidget* tab, Session& session, DesignLayout& layout);

    QLabel* lblLargeSample = nullptr;
    QLabel* sizeCaption = nullptr;
    SpinEdit* spnLargeSample = nullptr;
    QCheckBox* chkLargeBold = nullptr;
    QCheckBox* chkLargeItalic = nullptr;
    QFrame* samplePanel = nullptr;
    QTextEdit* memLargeSample = nullptr;

    void entered() override;
    void settingsLoaded() override;
    void spnLargeSampleChange();
    void chkLargeBoldClick();
    void chkLargeItalicClick();

private:
    Session& session;
};
