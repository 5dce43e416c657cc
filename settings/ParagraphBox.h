// The Edit Sample Text page's paragraph box, which stops taking text at its character limit.
#pragma once
#include <QPlainTextEdit>

// A multi-line box that takes no more than a given number of characters from the
// keyboard or a paste; text set by the program is kept whole.
class ParagraphBox : public QPlainTextEdit {
    Q_OBJECT
public:
    ParagraphBox(int maxLength, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    int roomLeft() const;
    int limit;
};
