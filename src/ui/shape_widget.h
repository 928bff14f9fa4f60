#pragma once
#include <QWidget>
#include <functional>

#include "colour/colour_value.h"

namespace tessaline::ui {

// A shape control: a filled circle (an ellipse in a wider box) or rectangle with a one-pixel
// outline, used for markers, legends, colour bars and colour squares. It lets the mouse through
// to its parent unless it is given a press handler.
class ShapeWidget : public QWidget {
    Q_OBJECT
public:
    enum class Kind { rectangle, circle };

    ShapeWidget(Kind kind, colour::ColourValue brush, QWidget* parent = nullptr,
                colour::ColourValue pen = colour::black);

    colour::ColourValue brush() const { return brush_; }
    void set_brush(colour::ColourValue c);

    // Left-button presses on the shape run `on_press` and stop there.
    void set_press_handler(std::function<void()> on_press);

    // A shape its page drags: the left button's press and release, and every mouse move
    // (the page knows whether a drag is on), with the point in the shape; they stop there.
    struct DragHandlers {
        std::function<void(QPoint)> press;
        std::function<void(QPoint)> move;
        std::function<void()> release;
    };
    void set_drag_handlers(DragHandlers handlers);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Kind kind_;
    colour::ColourValue brush_, pen_;
    std::function<void()> on_press_;
    DragHandlers drag_;
};

}  // namespace tessaline::ui
