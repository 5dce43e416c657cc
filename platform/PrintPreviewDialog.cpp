// The print preview window: recorded pages replayed through the painter canvas, with page and zoom buttons.
#include "platform/PrintPreviewDialog.h"
#include "platform/MessageLabel.h"
#include "platform/PainterCanvas.h"
#include "platform/PdfEngine.h"
#include <QCoreApplication>
#include <QDialog>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// The window's translation context.
struct PrintPreviewDialog {
    Q_DECLARE_TR_FUNCTIONS(PrintPreviewDialog)
};

// The pages drawn again through the painter canvas that the printer's pages use, on the
// preview's stand-in for the printer.
void paintPages(QPrinter* printer, const QList<PageRecording>& pages, const QPageLayout& layout, int dpi)
{
    QPainter painter(printer);
    const double scale = fitScale(layout);
    painter.scale(scale, scale);
    PainterCanvas canvas;
    canvas.attach(&painter, dpi, dpi);
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (i > 0)
            printer->newPage();
        pages[i].replay(canvas);
    }
    canvas.detach();
}

QPushButton* button(const QString& caption, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// The counter shows the page in view; a screen reader hears each change.
void showPageNumber(MessageLabel* label, const QPrintPreviewWidget* view)
{
    const QString text = PrintPreviewDialog::tr("Page %1 of %2").arg(view->currentPage()).arg(view->pageCount());
    if (text != label->text())
        label->showMessage(text);
}

// The window's size on a screen large enough for it, and no more than the screen's free
// room on a smaller one.
QSize fittingSize(const QWidget* parent)
{
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QSize wanted(900, 1000);
    return screen ? wanted.boundedTo(screen->availableGeometry().size()) : wanted;
}

}

bool showPrintPreview(QWidget* parent, const QString& title, const QList<PageRecording>& pages,
                      const QPageLayout& layout, int dpi)
{
    // A PDF-format printer draws nowhere until asked to print, which the preview never does.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(dpi);
    printer.setPageLayout(layout);

    QDialog dialog(parent);
    dialog.setObjectName("PrintPreviewDialog");
    dialog.setWindowTitle(PrintPreviewDialog::tr("Print Preview - %1").arg(title));
    auto* view = new QPrintPreviewWidget(&printer, &dialog);
    view->setObjectName("previewPages");
    view->setAccessibleName(PrintPreviewDialog::tr("Pages"));
    QObject::connect(view, &QPrintPreviewWidget::paintRequested, &dialog,
                     [&pages, &layout, dpi](QPrinter* target) { paintPages(target, pages, layout, dpi); });

    auto* previous = button(PrintPreviewDialog::tr("&Previous Page"), "cmdPreviousPage", &dialog);
    auto* next = button(PrintPreviewDialog::tr("&Next Page"), "cmdNextPage", &dialog);
    auto* pageLabel = new MessageLabel(&dialog);
    pageLabel->setObjectName("lblPreviewPage");
    auto* zoomIn = button(PrintPreviewDialog::tr("Zoom &In"), "cmdZoomIn", &dialog);
    auto* zoomOut = button(PrintPreviewDialog::tr("Zoom &Out"), "cmdZoomOut", &dialog);
    auto* fitWidth = button(PrintPreviewDialog::tr("Fit &Width"), "cmdFitWidth", &dialog);
    auto* fitPage = button(PrintPreviewDialog::tr("W&hole Page"), "cmdFitPage", &dialog);
    auto* print = button(PrintPreviewDialog::tr("P&rint"), "cmdPreviewPrintPages", &dialog);
    auto* close = button(PrintPreviewDialog::tr("&Close"), "cmdPreviewClose", &dialog);
    print->setDefault(true);

    auto showPage = [view, pageLabel] { showPageNumber(pageLabel, view); };
    QObject::connect(view, &QPrintPreviewWidget::previewChanged, &dialog, showPage);
    // The pages scroll inside the widget's own view, which tells nobody of a new page.
    auto* pagesView = view->findChild<QGraphicsView*>();
    if (pagesView) {
        pagesView->setAccessibleName(PrintPreviewDialog::tr("Pages"));
        QObject::connect(pagesView->verticalScrollBar(), &QScrollBar::valueChanged, &dialog, showPage);
        QObject::connect(pagesView->horizontalScrollBar(), &QScrollBar::valueChanged, &dialog, showPage);
    }
    QObject::connect(previous, &QPushButton::clicked, &dialog, [view, showPage] {
        view->setCurrentPage(view->currentPage() - 1);
        showPage();
    });
    QObject::connect(next, &QPushButton::clicked, &dialog, [view, showPage] {
        view->setCurrentPage(view->currentPage() + 1);
        showPage();
    });
    QObject::connect(zoomIn, &QPushButton::clicked, &dialog, [view] { view->zoomIn(1.25); });
    QObject::connect(zoomOut, &QPushButton::clicked, &dialog, [view] { view->zoomOut(1.25); });
    QObject::connect(fitWidth, &QPushButton::clicked, &dialog, [view] { view->fitToWidth(); });
    QObject::connect(fitPage, &QPushButton::clicked, &dialog, [view] { view->fitInView(); });
    QObject::connect(print, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);

    // Two rows, so that the buttons fit a small screen's width; Print and Close at the foot.
    auto* tools = new QHBoxLayout;
    for (QPushButton* b : {previous, next, zoomIn, zoomOut, fitWidth, fitPage})
        tools->addWidget(b);
    tools->addStretch();
    auto* foot = new QHBoxLayout;
    foot->addWidget(pageLabel);
    foot->addStretch();
    foot->addWidget(print);
    foot->addWidget(close);
    auto* layoutBox = new QVBoxLayout(&dialog);
    layoutBox->addLayout(tools);
    layoutBox->addWidget(view, 1);
    layoutBox->addLayout(foot);
    view->setMinimumSize(200, 150);
    dialog.resize(fittingSize(parent));
    view->fitInView();
    view->updatePreview();
    showPage();
    return dialog.exec() == QDialog::Accepted;
}
