// UnicodePage, the Unicode page: every character of the current font by block, found, shown enlarged and copied.
#pragma once
#include "platform/MessageLabel.h"
#include "widgets/Page.h"

class DesignLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class UnicodeGrid;
struct Session;

// Shows the current font of the session in the Main sample's bold and italic each time
// the page is entered.
class UnicodePage : public Page {
    Q_OBJECT
public:
    UnicodePage(QWidget* tab, Session& session, DesignLayout& layout);

    QLabel* lblUnicodeHeading = nullptr;
    QLabel* lblUnicodeBlock = nullptr;
    QComboBox* cboUnicodeBlock = nullptr;
    QLabel* lblUnicodeSearch = nullptr;
    QLineEdit* txtUnicodeSearch = nullptr;
    UnicodeGrid* grdUnicode = nullptr;
    QLabel* pnlUnicodeChar = nullptr;
    QLabel* lblUnicodeCode = nullptr;
    QLabel* lblUnicodeDecimal = nullptr;
    QLabel* lblUnicodeName = nullptr;
    QLabel* lblUnicodeBlockName = nullptr;
    QLabel* lblUnicodeCount = nullptr;
    MessageLabel* lblUnicodeFound = nullptr;
    QLabel* lblUnicodeHint = nullptr;

    // Reads the current font's coverage afresh and starts at "A".
    void entered() override;
    // A find's outcome is not spoken again as the page comes back.
    void leaving() override;
    void grdUnicodeClick();
    void cboUnicodeBlockChange();
    void txtUnicodeSearchEnter();
    void CopyUnicodeCharacter();

private:
    void createTopRow(DesignLayout& layout);
    void createGrid(DesignLayout& layout);
    void createDetails(DesignLayout& layout);
    Session& session;
};
