// The print preview window: recorded pages replayed through the painter canvas, with page and zoom buttons.
#include "platform/PrintPreviewDialog.h"
#include "platform/PainterCanvas.h"
#include "platform/PdfEngine.h"
#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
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
    auto* pageLabel = new QLabel(&dialog);
    pageLabel->setObjectName("lblPreviewPage");
    auto* zoomIn = button(PrintPreviewDialog::tr("Zoom &In"), "cmdZoomIn", &dialog);
    auto* zoomOut = button(PrintPreviewDialog::tr("Zoom &Out"), "cmdZoomOut", &dialog);
    auto* fitWidth = button(PrintPreviewDialog::tr("Fit &Width"), "cmdFitWidth", &dialog);
    auto* fitPage = button(PrintPreviewDialog::tr("W&hole Page"), "cmdFitPage", &dialog);
    auto* print = button(PrintPreviewDialog::tr("P&rint"), "cmdPreviewPrintPages", &dialog);
    auto* close = button(PrintPreviewDialog::tr("&Close"), "cmdPreviewClose", &dialog);
    print->setDefault(true);

    auto showPage = [view, pageLabel] {
        pageLabel->setText(PrintPreviewDialog::tr("Page %1 of %2").arg(view->currentPage()).arg(view->pageCount()));
    };
    QObject::connect(view, &QPrintPreviewWidget::previewChanged, &dialog, showPage);
    QObject::connect(previous, &QPushButton::clicked, &dialog,
                     [view] { view->setCurrentPage(view->currentPage() - 1); });
    QObject::connect(next, &QPushButton::clicked, &dialog, [view] { view->setCurrentPage(view->currentPage() + 1); });
    QObject::connect(zoomIn, &QPushButton::clicked, &dialog, [view] { view->zoomIn(1.25); });
    QObject::connect(zoomOut, &QPushButton::clicked, &dialog, [view] { view->zoomOut(1.25); });
    QObject::connect(fitWidth, &QPushButton::clicked, &dialog, [view] { view->fitToWidth(); });
    QObject::connect(fitPage, &QPushButton::clicked, &dialog, [view] { view->fitInView(); });
    QObject::connect(print, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);

    auto* tools = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(previous), static_cast<QWidget*>(next), static_cast<QWidget*>(pageLabel),
                       static_cast<QWidget*>(zoomIn), static_cast<QWidget*>(zoomOut), static_cast<QWidget*>(fitWidth),
                       static_cast<QWidget*>(fitPage)})
        tools->addWidget(w);
    tools->addStretch();
    tools->addWidget(print);
    tools->addWidget(close);
    auto* layoutBox = new QVBoxLayout(&dialog);
    layoutBox->addLayout(tools);
    layoutBox->addWidget(view);
    dialog.resize(900, 1000);
    view->fitInView();
    view->updatePreview();
    showPage();
    return dialog.exec() == QDialog::Accepted;
}
