/*
 * Holds a fixed-size patch bitmap and paints it onto the widget. The patch colour is read, and
 * repainted by flood fill, at the seed pixel. Mouse presses are accepted and passed on as pressed
 * with their button.
 */
#include "anomaloscope/patch_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "canvas/flood_fill.h"
#include "canvas/pixels.h"

namespace tessaline::anomaloscope {

PatchView::PatchView(int width, int height, colour::ColourValue fill, QWidget* parent)
    : QWidget(parent), image_(canvas::make_image(width, height, fill)) {
    setFixedSize(width, height);
    // The image covers the whole fixed-size widget, so Qt need not clear the background before
    // paintEvent.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

colour::ColourValue PatchView::colour() const {
    return canvas::pixel(image_, seed_x, seed_y);
}

void PatchView::paint_patch(colour::ColourValue c) {
    // Only the region joined to the seed and of its colour changes; update schedules the repaint.
    canvas::flood_fill_surface(image_, seed_x, seed_y, c);
    update();
}

void PatchView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

void PatchView::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit pressed(event->button());
}

}  // namespace tessaline::anomaloscope
