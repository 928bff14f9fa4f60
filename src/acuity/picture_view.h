#pragma once
#include <QImage>
#include <QWidget>

namespace tessaline::acuity {

// An image control of the acuity pages: shows its picture at its own size and reports the
// mouse in its own coordinates. A figure's tag is its slot (rectangles 1-10, grids 11-30).
// With `white_transparent` the white pixels let what lies below show through, so a grid laid
// over a rectangle shows only its lines.
class PictureView : public QWidget {
    Q_OBJECT
public:
    PictureView(int tag, QSize size, bool white_transparent, QWidget* parent);

    int tag() const { return tag_; }
    QImage& picture() { return picture_; }
    const QImage& picture() const { return picture_; }
    void set_picture(const QImage& picture);
    // Call after drawing into picture(): the widget shows the new pixels.
    void picture_changed();

signals:
    void pressed(tessaline::acuity::PictureView* view, Qt::MouseButton button, QPoint at);
    void moved(tessaline::acuity::PictureView* view, QPoint at);
    void released(tessaline::acuity::PictureView* view, Qt::MouseButton button, QPoint at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int tag_;
    bool white_transparent_;
    QImage picture_;
    QImage shown_;  // the picture with white made transparent, when asked
};

}  // namespace tessaline::acuity
