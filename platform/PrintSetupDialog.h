// The Print Setup dialog: the printer, its paper size and the orientation.
#pragma once
#include <QPageLayout>
#include <QPageSize>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

struct PrintSetupChoice {
    int printer = 0;
    QPageSize paper;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

// A modal dialog with the printers, the paper sizes of the printer picked in it (asked of
// papersOf as the pick changes) and the orientation; nothing when the user cancels.
std::optional<PrintSetupChoice> runPrintSetupDialog(QWidget* parent, const QStringList& printers,
                                                    const PrintSetupChoice& current,
                                                    const std::function<QList<QPageSize>(int printer)>& papersOf);
