#pragma once
#include <QWidget>
#include <functional>

#include "colour/colour_value.h"

namespace tessaline::ui {

// A shape control: a filled circle (an ellipse in a wider box) or rectangle with a one-pixel
// outline, used for markers, legends, colour bars and colour squares. It lets the mouse through
// to its parent unless it is given a press handler.
class ShapeWidget : public QWidget {
public:
    enum class Kind { rectangle, circle };

    ShapeWidget(Kind kind, colour::ColourValue brush, QWidget* parent = nullptr,
                colour::ColourValue pen = colour::black);

    colour::ColourValue brush() const { return brush_; }
    void set_brush(colour::ColourValue c);

    // Left-button presses on the shape run `on_press` and stop there.
    void set_press_handler(std::function<void()> on_press);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Kind kind_;
    colour::ColourValue brush_, pen_;
    std::function<void()> on_press_;
};

}  // namespace tessaline::ui
