#include "retina/image_view.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tessaline::retina {

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageView::set_image(const QImage& image) {
    image_ = image;
    resize(image_.size());
    update();
}

void ImageView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (image_.size() != size()) p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, image_);
}

void ImageView::mousePressEvent(QMouseEvent* e) {
    if (on_press) on_press(e);
    QWidget::mousePressEvent(e);
}

void ImageView::mouseMoveEvent(QMouseEvent* e) {
    if (on_move) on_move(e);
    QWidget::mouseMoveEvent(e);
}

void ImageView::mouseReleaseEvent(QMouseEvent* e) {
    if (on_release) on_release(e);
    QWidget::mouseReleaseEvent(e);
}

void ImageView::mouseDoubleClickEvent(QMouseEvent* e) {
    if (on_double_click)
        on_double_click(e);
    else
        QWidget::mouseDoubleClickEvent(e);
}

void ImageView::contextMenuEvent(QContextMenuEvent* e) {
    if (own_context_menu)
        e->accept();
    else
        e->ignore();
}

}  // namespace tessaline::retina
