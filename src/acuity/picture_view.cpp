/*
 * Shows a picture at the widget's size and reports the mouse in widget coordinates. The picture is
 * kept in RGB32. With white_transparent, picture_changed rebuilds a second ARGB32 copy in which
 * white pixels are fully transparent, and that copy is painted instead. So picture_changed must
 * follow any drawing into picture().
 */
#include "acuity/picture_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "canvas/pixels.h"

namespace tessaline::acuity {

PictureView::PictureView(int tag, QSize size, bool white_transparent, QWidget* parent)
    : QWidget(parent),
      tag_(tag),
      white_transparent_(white_transparent),
      picture_(canvas::make_image(size.width(), size.height(), colour::white)) {
    setProperty("tag", tag);
    resize(size);
    // The figure menus open on the release of the right button, not on Qt's context event,
    // which must not reach the page behind (it would open the page's menu as well).
    setContextMenuPolicy(Qt::PreventContextMenu);
    if (white_transparent_) setAttribute(Qt::WA_TranslucentBackground);
    picture_changed();
}

void PictureView::set_picture(const QImage& picture) {
    // Holding a single format keeps the white test and the painting the same whatever format the
    // caller passes.
    picture_ = picture.convertToFormat(QImage::Format_RGB32);
    picture_changed();
}

void PictureView::picture_changed() {
    if (white_transparent_) {
        shown_ = picture_.convertToFormat(QImage::Format_ARGB32);
        const QRgb white = canvas::to_qrgb(colour::white);
        for (int y = 0; y < shown_.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(shown_.scanLine(y));
            // Alpha is forced opaque before the comparison, so a white pixel matches whatever its
            // alpha; setting it to 0 makes it transparent black.
            for (int x = 0; x < shown_.width(); ++x)
                if ((row[x] | 0xff000000u) == white) row[x] = 0;
        }
    }
    update();
}

void PictureView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, white_transparent_ ? shown_ : picture_);
}

void PictureView::mousePressEvent(QMouseEvent* event) {
    // An accepted event stops here instead of propagating to the page behind.
    event->accept();
    emit pressed(this, event->button(), event->position().toPoint());
}

void PictureView::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit moved(this, event->position().toPoint());
}

void PictureView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    emit released(this, event->button(), event->position().toPoint());
}

}  // namespace tessaline::acuity
