// DesignLayout, design places scaled to the screen, and how each control takes the room the window gains.
#pragma once
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

class QWidget;

// How much of the room the window gains beyond its design size a control takes: it moves
// by moveX of the added width and grows by growX of it (and the same downwards). A
// control left and top anchored takes none; one anchored to the right edge moves by all
// of it; one anchored to both edges grows by all of it. Two lists side by side share it.
struct Growth {
    double moveX = 0;
    double growX = 0;
    double moveY = 0;
    double growY = 0;
};

namespace Grow {
constexpr Growth None{};
constexpr Growth Right{1, 0, 0, 0};
constexpr Growth Down{0, 0, 1, 0};
constexpr Growth RightDown{1, 0, 1, 0};
constexpr Growth Wide{0, 1, 0, 0};
constexpr Growth Tall{0, 0, 0, 1};
constexpr Growth Both{0, 1, 0, 1};
constexpr Growth WideDown{0, 1, 1, 0};
constexpr Growth TallRight{1, 0, 0, 1};
}

// Design values are pixels at 120 pixels per inch. Controls placed with a growth keep it
// as the window grows: each time the room changes they are placed again from their
// design rectangle. A control that only moves keeps the size it has then (a label
// fitted to its text stays fitted).
class DesignLayout : public QObject {
    Q_OBJECT
public:
    explicit DesignLayout(double pixelsPerInch, QObject* parent = nullptr);

    int scaled(int designPixels) const;
    QRect scaled(int left, int top, int width, int height) const;
    // Places the control at its design rectangle, plus its share of the room gained so far.
    void place(QWidget* widget, int left, int top, int width, int height, Growth growth = Grow::None);
    // The control's present geometry is its design geometry; it takes its share from now on.
    void anchor(QWidget* widget, Growth growth);
    // The room the window has beyond its design size (never negative).
    QSize extraRoom() const { return room; }
    void setExtraRoom(QSize extra);

signals:
    // The room changed and every anchored control has been placed again.
    void roomChanged(QSize extra);

private:
    struct Anchored {
        QPointer<QWidget> widget;
        QRect design;
        Growth growth;
    };
    void apply(const Anchored& control) const;
    double ppi;
    QSize room{0, 0};
    QList<Anchored> anchored;
};
