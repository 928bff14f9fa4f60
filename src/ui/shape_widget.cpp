/*
 * Paints a filled rectangle or ellipse with a one-pixel outline, and sends left-button mouse input
 * either to a set of drag handlers or to a single press handler. The shape starts transparent to
 * the mouse, so clicks reach its parent until a handler is installed. On a press, drag handlers
 * are checked first, so a shape that has both never runs its press handler.
 */
#include "ui/shape_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "canvas/pixels.h"

namespace tessaline::ui {

ShapeWidget::ShapeWidget(Kind kind, colour::ColourValue brush, QWidget* parent,
                         colour::ColourValue pen)
    : QWidget(parent), kind_(kind), brush_(brush), pen_(pen) {
    // Until a handler is set, mouse events pass through to whatever lies under the shape.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::set_brush(colour::ColourValue c) {
    // An unchanged colour skips the repaint.
    if (c == brush_) return;
    brush_ = c;
    update();
}

void ShapeWidget::set_press_handler(std::function<void()> on_press) {
    on_press_ = std::move(on_press);
    // An empty handler makes the shape let the mouse through again.
    setAttribute(Qt::WA_TransparentForMouseEvents, !on_press_);
}

void ShapeWidget::set_drag_handlers(DragHandlers handlers) {
    drag_ = std::move(handlers);
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void ShapeWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!drag_.move) return QWidget::mouseMoveEvent(event);
    event->accept();
    drag_.move(event->position().toPoint());
}

void ShapeWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (!drag_.release) return QWidget::mouseReleaseEvent(event);
    event->accept();
    // Any button's release is accepted, but only the left one ends the drag.
    if (event->button() == Qt::LeftButton) drag_.release();
}

void ShapeWidget::mousePressEvent(QMouseEvent* event) {
    if (drag_.press) {
        event->accept();
        if (event->button() == Qt::LeftButton) drag_.press(event->position().toPoint());
        return;
    }
    if (on_press_ && event->button() == Qt::LeftButton) {
        event->accept();
        on_press_();
        return;
    }
    QWidget::mousePressEvent(event);
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QColor::fromRgb(canvas::to_qrgb(pen_)));
    p.setBrush(QColor::fromRgb(canvas::to_qrgb(brush_)));
    // Shrunk by one pixel so the right and bottom edges of the outline fall inside the widget
    // rather than being clipped.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    if (kind_ == Kind::circle)
        p.drawEllipse(r);
    else
        p.drawRect(r);
}

}  // namespace tessaline::ui
