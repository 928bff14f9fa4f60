/*
 * A widget that shows a QImage, either at its own size or stretched over the widget, and passes
 * mouse events to optional handlers. image_ holds the picture that edit and picture_point work on.
 * shown_ is the copy that gets painted, rebuilt by refresh_shown after each change.
 */
#include "ui/picture_control.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tessaline::ui {

PictureControl::PictureControl(QWidget* parent, bool stretch)
    : QWidget(parent), stretch_(stretch) {}

void PictureControl::set_image(const QImage& image) {
    image_ = image;
    // Unstretched, the widget takes the image's size, so its rect and the picture coincide.
    if (!stretch_) resize(image_.size());
    refresh_shown();
}

void PictureControl::edit(const std::function<void(QImage&)>& draw) {
    draw(image_);
    refresh_shown();
}

void PictureControl::set_stretch(bool on) {
    stretch_ = on;
    if (!stretch_) resize(image_.size());
    update();
}

void PictureControl::set_white_transparent(bool on) {
    white_transparent_ = on;
    setAttribute(Qt::WA_TranslucentBackground, on);
    refresh_shown();
}

void PictureControl::refresh_shown() {
    if (white_transparent_ && !image_.isNull()) {
        shown_ = image_.convertToFormat(QImage::Format_ARGB32);
        // With white transparency on, every pixel whose red, green and blue are all 255 becomes 0,
        // which is fully transparent, whatever its alpha was.
        for (int y = 0; y < shown_.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(shown_.scanLine(y));
            for (int x = 0; x < shown_.width(); ++x)
                if ((line[x] & 0xFFFFFFu) == 0xFFFFFFu) line[x] = 0;
        }
    } else {
        shown_ = image_;
    }
    update();
}

bool PictureControl::picture_point(QPoint p, QPoint& out) const {
    if (image_.isNull() || width() <= 0 || height() <= 0 || !rect().contains(p)) return false;
    if (!stretch_) {
        out = p;
        return image_.rect().contains(p);
    }
    // Stretched, widget coordinates are scaled to image coordinates: a 200 px wide widget over a
    // 100 px image maps x = 150 to 75.
    out = QPoint(p.x() * image_.width() / width(), p.y() * image_.height() / height());
    return image_.rect().contains(out);
}

void PictureControl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (image_.isNull())
        p.fillRect(rect(), Qt::white);
    else if (stretch_)
        p.drawImage(rect(), shown_);
    else
        p.drawImage(0, 0, shown_);
}

namespace {
void handle(const PictureControl::MouseHandler& handler, QMouseEvent* e) {
    // The event is accepted before the handler runs, so a handler can still ignore it.
    e->accept();
    handler(e);
}
}  // namespace

void PictureControl::mousePressEvent(QMouseEvent* e) {
    if (on_press)
        handle(on_press, e);
    else
        QWidget::mousePressEvent(e);
}

void PictureControl::mouseMoveEvent(QMouseEvent* e) {
    if (on_move)
        handle(on_move, e);
    else
        QWidget::mouseMoveEvent(e);
}

void PictureControl::mouseReleaseEvent(QMouseEvent* e) {
    if (on_release)
        handle(on_release, e);
    else
        QWidget::mouseReleaseEvent(e);
}

void PictureControl::leaveEvent(QEvent* e) {
    QWidget::leaveEvent(e);
    if (on_leave) on_leave();
}

void PictureControl::contextMenuEvent(QContextMenuEvent* e) {
    // Ignoring the event lets it propagate to the parent, which can show its own menu.
    if (own_context_menu)
        e->accept();
    else
        e->ignore();
}

}  // namespace tessaline::ui
