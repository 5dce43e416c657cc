// The window a font check reports into: its progress, Cancel, and each damaged file with the reasons.
#pragma once
#include <QDialog>
#include <atomic>
#include <functional>

class QThread;

class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;

// A check run on a thread of its own: it stops once `stop` is set and tells of its
// progress and of each damaged file (the reasons one per line, a second opinion).
using CheckJob =
    std::function<void(const std::atomic<bool>& stop, const std::function<void(int, int)>& progress,
                       const std::function<void(const QString&, const QString&, const QString&)>& problem)>;

class CheckResultsDialog : public QDialog {
    Q_OBJECT
public:
    CheckResultsDialog(QWidget* parent, const QString& title);

    ~CheckResultsDialog() override;
    // Clears the list and runs the job over `total` files off the GUI thread, its reports
    // shown as they come.
    void run(int total, const CheckJob& job);
    void setProgress(int done, int total);
    void addProblem(const QString& path, const QString& reasons, const QString& otsVerdict);
    // Says how the check ended; Cancel becomes Close.
    void finish(bool cancelled);
    bool running() const { return checking; }
    // Closing the window stops the check as Cancel does.
    void reject() override;

    QLabel* lblCheck = nullptr;
    QProgressBar* gaugeCheck = nullptr;
    QTreeWidget* trvProblems = nullptr;
    QPushButton* cmdCheckCancel = nullptr;

private:
    void cmdCheckCancelClick();
    int checkedFiles = 0;
    int totalFiles = 0;
    bool checking = false;
    std::atomic<bool> stop = false;
    QThread* worker = nullptr;
};
