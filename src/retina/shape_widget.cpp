/*
 * Draws a circle or rectangle filled with a brush colour and outlined with a pen colour; only the
 * brush can change after construction.
 */
#include "retina/shape_widget.h"

#include <QPainter>

#include "canvas/pixels.h"

namespace tessaline::retina {

ShapeWidget::ShapeWidget(Kind kind, colour::ColourValue brush, QWidget* parent,
                         colour::ColourValue pen)
    : QWidget(parent), kind_(kind), brush_(brush), pen_(pen) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::set_brush(colour::ColourValue c) {
    if (c == brush_) return;
    brush_ = c;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QColor::fromRgb(canvas::to_qrgb(pen_)));
    p.setBrush(QColor::fromRgb(canvas::to_qrgb(brush_)));
    // Shrunk by one pixel so the outline's right and bottom edges stay inside the widget.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    if (kind_ == Kind::circle)
        p.drawEllipse(r);
    else
        p.drawRect(r);
}

}  // namespace tessaline::retina
