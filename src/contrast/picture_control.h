#pragma once
#include <QImage>
#include <QWidget>
#include <functional>

class QMouseEvent;

namespace tessaline::contrast {

// A picture control of the chromatic contrast page: the honeycombs, the created hexagons, the
// colour chart and the ramp preview. Its picture keeps its own size; the control may stretch
// it, and may show white as transparent (the created hexagons). Mouse events go to the page's
// handlers in the control's own coordinates; a control with a handler keeps the event.
class PictureControl : public QWidget {
public:
    using MouseHandler = std::function<void(QMouseEvent*)>;

    explicit PictureControl(QWidget* parent = nullptr);

    const QImage& image() const { return image_; }
    // Replaces the picture; a control that does not stretch takes its size.
    void set_image(const QImage& image);
    // Draws into the picture and shows the result.
    void edit(const std::function<void(QImage&)>& draw);

    void set_stretch(bool on);
    void set_white_transparent(bool on);
    // The picture's pixel under a point of the control, through the stretch; false outside.
    bool picture_point(QPoint in_control, QPoint& in_picture) const;

    MouseHandler on_press, on_move, on_release;
    // A created hexagon opens its own menu: the context-menu request of its right button stops
    // here rather than opening the notebook's menu.
    bool own_context_menu = false;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void refresh_shown();

    QImage image_;
    QImage shown_;  // the picture as painted: white made transparent when asked
    bool stretch_ = false;
    bool white_transparent_ = false;
};

}  // namespace tessaline::contrast
