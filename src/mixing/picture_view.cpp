/*
 * Shows an image stretched over the whole widget, or plain white when the image is null, and
 * passes pointer positions to an optional handler. Mouse tracking is on only while a handler is
 * set, and leaving the widget sends off_picture.
 */
#include "mixing/picture_view.h"

#include <QMouseEvent>
#include <QPainter>

namespace tessaline::mixing {

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
    // The paint event covers every pixel with the image or the white fill, so Qt need not erase
    // the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureView::set_image(const QImage& image) {
    image_ = image;
    update();
}

void PictureView::set_move_handler(std::function<void(QPoint)> on_move) {
    on_move_ = std::move(on_move);
    setMouseTracking(static_cast<bool>(on_move_));
}

void PictureView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (image_.isNull())
        p.fillRect(rect(), Qt::white);
    else
        p.drawImage(rect(), image_);
}

void PictureView::mouseMoveEvent(QMouseEvent* event) {
    if (!on_move_) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    event->accept();
    on_move_(event->position().toPoint());
}

void PictureView::leaveEvent(QEvent*) {
    if (on_move_) on_move_(off_picture);
}

}  // namespace tessaline::mixing
