#pragma once
#include <QImage>
#include <QWidget>
#include <functional>

class QMouseEvent;

namespace tessaline::retina {

// A picture control: shows a QImage at its own pixel size and hands its mouse events to the
// page's handlers, in the control's own pixel coordinates. Also serves for the thin coloured
// reading lines and sliders, which are pictures of one colour.
class ImageView : public QWidget {
public:
    using MouseHandler = std::function<void(QMouseEvent*)>;

    explicit ImageView(QWidget* parent = nullptr);

    const QImage& image() const { return image_; }
    QImage& image() { return image_; }
    // Replaces the picture and resizes the control to it.
    void set_image(const QImage& image);

    MouseHandler on_press, on_move, on_release, on_double_click;
    // Set when the control opens its own pop-up menu from on_press: the context-menu request
    // that follows the right press then stops here instead of reaching the notebook's menu.
    bool own_context_menu = false;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    QImage image_;
};

}  // namespace tessaline::retina
