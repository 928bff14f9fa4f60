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

// A control with a handler keeps its events: passed on, Qt would hand them to the page, whose
// own handlers must not run for them (the page's mouse move hides the cone label). Accepted
// before the handler runs, so that a handler may still ignore one.
namespace {
void handle(const ImageView::MouseHandler& handler, QMouseEvent* e) {
    e->accept();
    handler(e);
}
}  // namespace

void ImageView::mousePressEvent(QMouseEvent* e) {
    if (on_press)
        handle(on_press, e);
    else
        QWidget::mousePressEvent(e);
}

void ImageView::mouseMoveEvent(QMouseEvent* e) {
    if (on_move)
        handle(on_move, e);
    else
        QWidget::mouseMoveEvent(e);
}

void ImageView::mouseReleaseEvent(QMouseEvent* e) {
    if (on_release)
        handle(on_release, e);
    else
        QWidget::mouseReleaseEvent(e);
}

void ImageView::mouseDoubleClickEvent(QMouseEvent* e) {
    if (on_double_click)
        handle(on_double_click, e);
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
