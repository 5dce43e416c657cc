// A small window that asks which of a list of fonts a command should act on.
#pragma once
#include <QDialog>
#include <QList>
#include <QStringList>

class QDialogButtonBox;
class QLabel;
class QListWidget;

// Every entry has a check box; OK is on while at least one is ticked.
class FaceChoiceDialog : public QDialog {
    Q_OBJECT
public:
    FaceChoiceDialog(QWidget* parent, const QString& title, const QString& prompt, const QStringList& entries,
                     bool ticked);
    // The rows ticked, in list order.
    QList<int> chosen() const;

    QLabel* lblChoicePrompt = nullptr;
    QListWidget* lstChoices = nullptr;
    QDialogButtonBox* buttons = nullptr;

private:
    void updateOk();
};
