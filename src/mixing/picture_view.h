#pragma once
#include <QImage>
#include <QPoint>
#include <QWidget>
#include <functional>

namespace tessaline::mixing {

// A picture control: shows its image over its whole size and, when given a handler, reports
// where the mouse hovers (a point off the picture when it leaves).
class PictureView : public QWidget {
public:
    explicit PictureView(QWidget* parent = nullptr);

    void set_image(const QImage& image);
    const QImage& image() const { return image_; }

    // `on_move` receives each hovering or dragging position in the picture's coordinates.
    void set_move_handler(std::function<void(QPoint)> on_move);

    static constexpr QPoint off_picture{-1, -1};

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent*) override;

private:
    QImage image_;
    std::function<void(QPoint)> on_move_;
};

}  // namespace tessaline::mixing
