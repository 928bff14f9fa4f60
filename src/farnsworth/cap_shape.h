#pragma once
#include <QWidget>

#include "colour/colour_value.h"

namespace tessaline::farnsworth {

// One cap on the board: a 30 x 30 disc with a one-pixel black outline, filled with its
// colour, hand cursor. It keeps the mouse events it receives and hands them on as signals
// carrying its number and the point inside it.
class CapShape : public QWidget {
    Q_OBJECT
public:
    CapShape(int number, colour::ColourValue colour, QWidget* parent);
    int number() const { return number_; }
    colour::ColourValue colour() const { return colour_; }

signals:
    void pressed(int number, int x, int y);
    void moved(int number, int x, int y);
    void released(int number);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int number_;
    colour::ColourValue colour_;
};

}  // namespace tessaline::farnsworth
