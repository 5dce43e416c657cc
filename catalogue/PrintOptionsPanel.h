// PrintOptionsPanel, the Main page's print options: which reports, their style, sample size and paragraph sizes.
#pragma once
#include "printing/ReportsJob.h"
#include <QObject>
#include <array>

class DesignLayout;
class QCheckBox;
class QFrame;
class QGroupBox;
class QWidget;
class SpinEdit;
struct Session;

// Builds the options panel on the Main page and describes, as a job, what it shows.
class PrintOptionsPanel : public QObject {
    Q_OBJECT
public:
    PrintOptionsPanel(QWidget* page, Session& session, DesignLayout& layout);
    QFrame* optionsFrame = nullptr;
    QCheckBox* chkBold = nullptr;
    QCheckBox* chkItalic = nullptr;
    QCheckBox* chkSample = nullptr;
    SpinEdit* spnSampleSize = nullptr;
    QCheckBox* chkCharChart = nullptr;
    QCheckBox* chkFullPage = nullptr;
    QCheckBox* chkPara = nullptr;
    QGroupBox* grpParaSizes = nullptr;
    // The paragraph size boxes in size order, 7 to 14 points.
    std::array<QCheckBox*, 13> chkParaSizes{};
    QCheckBox* chkPara7 = nullptr;
    QCheckBox* chkPara75 = nullptr;
    QCheckBox* chkPara8 = nullptr;
    QCheckBox* chkPara85 = nullptr;
    QCheckBox* chkPara9 = nullptr;
    QCheckBox* chkPara95 = nullptr;
    QCheckBox* chkPara10 = nullptr;
    QCheckBox* chkPara105 = nullptr;
    QCheckBox* chkPara11 = nullptr;
    QCheckBox* chkPara115 = nullptr;
    QCheckBox* chkPara12 = nullptr;
    QCheckBox* chkPara13 = nullptr;
    QCheckBox* chkPara14 = nullptr;

    // The reports job the options describe now, over the session's fonts and texts.
    ReportsJob reportsJob() const;

private:
    void createParagraphSizes(DesignLayout& layout);
    Session& session;
};
