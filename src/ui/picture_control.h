#pragma once
#include <QImage>
#include <QWidget>
#include <functional>

class QMouseEvent;

namespace tessaline::ui {

// A picture control: honeycombs, created hexagons, colour charts, scenes, the mixing picture,
// the receptive-field grid. Its picture keeps its own size; the control may stretch it over
// its whole area, and may show white as transparent (created hexagons). Mouse events go to the
// page's handlers in the control's own coordinates; a control with a handler keeps the event.
// Without a picture it shows white.
class PictureControl : public QWidget {
    Q_OBJECT
public:
    using MouseHandler = std::function<void(QMouseEvent*)>;

    // `stretch`: the picture fills the control whatever its size (see set_stretch).
    explicit PictureControl(QWidget* parent = nullptr, bool stretch = false);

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
    // The mouse has left the control (a hover read-out then shows nothing).
    std::function<void()> on_leave;
    // A created hexagon opens its own menu: the context-menu request of its right button stops
    // here rather than opening the notebook's menu.
    bool own_context_menu = false;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void refresh_shown();

    QImage image_;
    QImage shown_;  // the picture as painted: white made transparent when asked
    bool stretch_ = false;
    bool white_transparent_ = false;
};

}  // namespace tessaline::ui
