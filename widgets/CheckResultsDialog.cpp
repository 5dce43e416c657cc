// A label, a progress bar, the list of damaged files and one button that cancels or closes.
#include "widgets/CheckResultsDialog.h"
#include "platform/OtsSanitizer.h"
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTreeWidget>
#include <QVBoxLayout>

// Runs a check job on a worker thread and shows its progress and findings. run() resets the
// widgets and starts the worker, whose reports are queued to setProgress() and addProblem(), so
// widgets are touched only on the GUI thread. The thread's finished signal leads to finish(),
// which writes the summary. The flag stop asks the job to end early, while checking decides
// whether the button cancels or closes.
CheckResultsDialog::CheckResultsDialog(QWidget* parent, const QString& title) : QDialog(parent)
{
    setObjectName("dlgCheckResults");
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    lblCheck = new QLabel(this);
    lblCheck->setObjectName("lblCheck");
    lblCheck->setWordWrap(true);
    gaugeCheck = new QProgressBar(this);
    gaugeCheck->setObjectName("gaugeCheck");
    gaugeCheck->setAccessibleName(tr("Checking font files"));
    trvProblems = new QTreeWidget(this);
    trvProblems->setObjectName("trvProblems");
    trvProblems->setAccessibleName(tr("Damaged font files"));
    trvProblems->setRootIsDecorated(false);
    trvProblems->setHeaderLabels({tr("File"), tr("Problem"), tr("ots-sanitize")});
    trvProblems->header()->setSectionResizeMode(QHeaderView::Interactive);
    trvProblems->setColumnWidth(0, 360);
    trvProblems->setColumnWidth(1, 360);
    // Its opinion shows only where it is installed.
    trvProblems->setColumnHidden(2, !OtsSanitizer::available());
    lblCheck->setBuddy(trvProblems);
    cmdCheckCancel = new QPushButton(tr("Cancel"), this);
    cmdCheckCancel->setObjectName("cmdCheckCancel");
    layout->addWidget(lblCheck);
    layout->addWidget(gaugeCheck);
    layout->addWidget(trvProblems);
    layout->addWidget(cmdCheckCancel, 0, Qt::AlignRight);
    connect(cmdCheckCancel, &QPushButton::clicked, this, &CheckResultsDialog::cmdCheckCancelClick);
    resize(900, 420);
}

CheckResultsDialog::~CheckResultsDialog()
{
    // The job captures this and uses stop, so the thread must end before the members go. The wait
    // lasts until the job returns; calls still queued are dropped with the dialog.
    stop = true;
    if (worker)
        worker->wait();
    delete worker;
}

void CheckResultsDialog::run(int total, const CheckJob& job)
{
    // A second call during a check is ignored, which also keeps the delete below from hitting a
    // worker whose finish() has not yet run.
    if (checking)
        return;
    stop = false;
    trvProblems->clear();
    checkedFiles = 0;
    totalFiles = total;
    checking = true;
    // A range of 0 to 0 would turn the bar into a busy indicator, so a total of 0 gets a maximum
    // of 1.
    gaugeCheck->setRange(0, qMax(total, 1));
    gaugeCheck->setValue(0);
    gaugeCheck->show();
    lblCheck->setText(tr("Checking %1 font files...").arg(total));
    cmdCheckCancel->setText(tr("Cancel"));
    delete worker;
    // The reports cross to the GUI thread as queued calls, in the order they were made.
    worker = QThread::create([this, job] {
        job(
            stop,
            [this](int done, int all) {
                QMetaObject::invokeMethod(
                    this, [this, done, all] { setProgress(done, all); }, Qt::QueuedConnection);
            },
            [this](const QString& path, const QString& reasons, const QString& ots) {
                QMetaObject::invokeMethod(
                    this, [this, path, reasons, ots] { addProblem(path, reasons, ots); }, Qt::QueuedConnection);
            });
    });
    // Queued after the job's last report, so finish() sees the final count and all rows. stop is
    // read when finish() is about to run, not when the job ends.
    connect(
        worker, &QThread::finished, this, [this] { finish(stop); }, Qt::QueuedConnection);
    worker->start();
}

void CheckResultsDialog::setProgress(int done, int total)
{
    checkedFiles = done;
    gaugeCheck->setMaximum(qMax(total, 1));
    gaugeCheck->setValue(done);
}

void CheckResultsDialog::addProblem(const QString& path, const QString& reasons, const QString& otsVerdict)
{
    // Line breaks become "; " to keep the row on one line; the tooltip keeps them.
    auto* item = new QTreeWidgetItem(trvProblems, {path, QString(reasons).replace('\n', "; "), otsVerdict});
    item->setToolTip(1, reasons);
}

void CheckResultsDialog::finish(bool cancelled)
{
    checking = false;
    gaugeCheck->hide();
    // One row is one reported problem file: 3 rows after 40 files give "Checked 40 font files: 3
    // with problems, listed below."
    const int damaged = trvProblems->topLevelItemCount();
    const QString found = damaged == 0 ? tr("no problem found") : tr("%1 with problems, listed below").arg(damaged);
    const QString files = checkedFiles == 1 ? tr("1 font file") : tr("%1 font files").arg(checkedFiles);
    lblCheck->setText(cancelled ? tr("Cancelled after %1: %2.").arg(files, found)
                                : tr("Checked %1: %2.").arg(files, found));
    cmdCheckCancel->setText(tr("Close"));
}

void CheckResultsDialog::cmdCheckCancelClick()
{
    // Cancelling only raises the flag; the dialog stays open until finish() shows the partial
    // result.
    if (checking)
        stop = true;
    else
        accept();
}

void CheckResultsDialog::reject()
{
    stop = true;
    QDialog::reject();
}
