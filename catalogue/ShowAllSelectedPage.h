// ShowAllSelectedPage, every selected font's name and sample, painted and prefetched row by row.
#pragma once
#include "catalogue/FontListLayout.h"
#include "catalogue/PaintBox.h"
#include "platform/Canvas.h"
#include "platform/VariedText.h"
#include "session/SampleVariation.h"
#include "session/WritableSample.h"
#include "widgets/Page.h"
#include <QHash>
#include <QStringList>
#include <optional>
#include <vector>

class DesignLayout;
class FontPrefetch;
class QCheckBox;
class QFrame;
class QLabel;
class QScrollArea;
class SampleSurface;
class SpinEdit;
struct Session;

// The selected fonts of the Main page's list that the screen can draw, each as its name
// in the heading font and the sample text in the Main sample's style; the family the
// Large Sample's choice holds for at its instance or axes and features; with the box
// ticked, a font that lacks characters of the sample text names them below. The list is
// painted, not laid out: only the rows a paint exposes are drawn. The session's font
// list must be set before the page is made.
class ShowAllSelectedPage : public Page {
    Q_OBJECT
public:
    ShowAllSelectedPage(QWidget* tab, Session& session, DesignLayout& layout);

    QLabel* title = nullptr;
    QLabel* sizeCaption = nullptr;
    SpinEdit* spnSelected = nullptr;
    QCheckBox* chkMissingCharacters = nullptr;
    QFrame* listPanel = nullptr;
    QScrollArea* listScrollBox = nullptr;
    PaintBox* pbxSelected = nullptr;
    // The height of the content the scroll box scrolls over; set only by this page.
    int listScrollRange = 0;
    // How far Page Up and Page Down move: most of the scroll box's height.
    int PageScrollStep = 0;

    void entered() override;
    // Page Up, Page Down, Home and End scroll the list, wherever the focus is.
    void scrollByPageKey(int key);
    void setListScrollRange(int range);
    int screenPixelsPerInch() const;
    QStringList selectedScreenFonts() const;
    // Draws the rows of the list that meet the exposed rectangle and returns the
    // height of the whole list.
    int DrawSelectedFonts(int size, SampleSurface& surface, const QRect& exposed);
    int selectedFontsHeight(int size) const;
    // The rows of the list at a size: the ordinary steps, and the tall rows of the faces
    // whose line heights have been seen.
    FontListLayout rowLayout(int size) const;
    void pbxSelectedPaint(SampleSurface& surface, const QRect& exposed);
    // Loads, while idle, the fonts of the pages just above and below the visible one.
    FontPrefetch* selectedFontsPrefetch = nullptr;
    void prefetchNeighbourRows(int size);
    void spnSelectedChange();
    void chkMissingCharactersClick();
    // What the page draws, as a screen reader reads it (catalogue/SelectedFontsText.cpp).
    QString selectedFontsText() const;

protected:
    // The list's keys while it has the focus: the arrows scroll it a step, and the page
    // keys, which the window scrolls it by, stop there.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildScrollBox(QWidget* tab);
    // The paint box and the scroll range take the scroll box's present size.
    void followScrollBoxSize();
    // Drops the memo whenever the list or its selection changes.
    void forgetSelectedScreenFonts();
    void repaintOnSharedChanges();
    // A face's line height at a size, seen when it was drawn or loaded: a tall one gives
    // its row a taller sample line, the row at the top of the view staying in place.
    void learnLineHeight(const QString& face, int size, const FontStyle& style, int lineHeight);
    void followTallRows();
    // The row at the top of the view and how far into it, in the list's present layout.
    struct TopRow {
        int row = 0;
        int offset = 0;
    };
    TopRow topRow(int size) const;
    // Lays the list out anew and scrolls it so that the row is at the top again.
    void showFromTopRow(const TopRow& top);
    Session& session;
    DesignLayout& layout;
    // The last answer, kept while the list, its selection and the screen fonts stay as
    // they were: every paint asks, and thousands of rows take milliseconds to look at.
    struct SelectedScreenFontsMemo {
        int fontCount = -1;
        int screenFontCount = -1;
        QStringList names;
    };
    mutable std::optional<SelectedScreenFontsMemo> selectedScreenFontsMemo;
    // The sample steps of the tall faces seen, by size and style, then by face; faces of
    // ordinary lines are not kept.
    QHash<QString, QHash<QString, int>> tallSampleSteps;
    int tallStepChanges = 0;
    struct RowLayoutMemo {
        QStringList fonts;
        int size = 0;
        FontStyle style;
        int pixelsPerInch = 0;
        int tallStepChanges = 0;
        bool listsMissing = false;
        FontListLayout layout;
    };
    mutable std::optional<RowLayoutMemo> rowLayoutMemo;
    // The row at the top of the view before tall rows were learnt.
    std::optional<TopRow> topBeforeTallRows;
    // Each font's sample, the user's text or one it can write, until the text, the style or the fonts change.
    // Whether rows name the characters their fonts lack: the box's state once the list
    // has been laid out for it.
    bool listsMissing = false;
    // Kept while the page is const: the row layout asks which fonts lack characters.
    const WritableSample& writableSampleOf(const QString& family) const;
    mutable QHash<QString, WritableSample> writableSamples;
    // Whether the face the names are drawn in has every character of the text; its
    // characters are kept until the fonts change.
    bool headingFaceWrites(const QString& headingFace, const QString& text);
    struct HeadingCoverage {
        QString face;
        std::vector<char32_t> codes;
    };
    std::optional<HeadingCoverage> headingCoverage;
    // The face of the family the variation choice holds for, set as chosen; null for any
    // other family and for a file that cannot be read. Opened again only for another file.
    VariedText* chosenFaceOf(const QString& family);
    VariedText chosenFace;
    std::optional<VariationChoice> chosenFaceSetting;
};
