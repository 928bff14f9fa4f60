/*
 * A 30 × 30 widget that paints one cap as an antialiased outlined disc. It turns left-button press
 * and release, and every move, into signals carrying its number and the point in its own
 * coordinates, and leaves all dragging decisions to the receiver.
 */
#include "farnsworth/cap_shape.h"

#include <QMouseEvent>
#include <QPainter>

#include "canvas/pixels.h"

namespace tessaline::farnsworth {

CapShape::CapShape(int number, colour::ColourValue colour, QWidget* parent)
    : QWidget(parent), number_(number), colour_(colour) {
    setObjectName(QStringLiteral("pastille%1").arg(number));
    setFixedSize(30, 30);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_TranslucentBackground);
}

void CapShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor::fromRgb(canvas::to_qrgb(colour_)));
    // The disc is inset by half a pixel and made one pixel smaller, so the one-pixel outline is
    // not clipped at the right and bottom edges.
    painter.drawEllipse(QRectF(0.5, 0.5, width() - 1, height() - 1));
}

void CapShape::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton) emit pressed(number_, at.x(), at.y());
    event->accept();
}

void CapShape::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // Moves are emitted whatever button is held, so the receiver must check its own drag state.
    emit moved(number_, at.x(), at.y());
    event->accept();
}

void CapShape::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit released(number_);
    event->accept();
}

}  // namespace tessaline::farnsworth
