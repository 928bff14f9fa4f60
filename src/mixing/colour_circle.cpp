#include "mixing/colour_circle.h"

#include <QPainter>
#include <array>

namespace tessaline::mixing {

namespace {

// Pigment colours as a painter's wheel shows them, not the light primaries: the three
// primaries yellow, red and blue at thirds of the turn, the secondaries orange, violet and
// green between them, and the six tertiaries between those.
const std::array<QColor, 12> sector_colours = {
    QColor(255, 230, 0),   // yellow
    QColor(255, 184, 0),   // yellow-orange
    QColor(255, 132, 0),   // orange
    QColor(243, 80, 20),   // red-orange
    QColor(222, 20, 30),   // red
    QColor(180, 22, 104),  // red-violet
    QColor(122, 34, 148),  // violet
    QColor(76, 48, 168),   // blue-violet
    QColor(20, 78, 188),   // blue
    QColor(0, 144, 140),   // blue-green
    QColor(20, 158, 62),   // green
    QColor(152, 200, 30),  // yellow-green
};

const QColor light_background(246, 244, 236);

}  // namespace

QImage colour_circle_picture() {
    QImage image(colour_circle_size, colour_circle_size, QImage::Format_RGB32);
    image.fill(light_background);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer(4, 4, colour_circle_size - 8, colour_circle_size - 8);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    // Qt counts angles anticlockwise from three o'clock in sixteenths of a degree; sector k is
    // centred 30 k degrees clockwise from twelve o'clock.
    for (int k = 0; k < 12; ++k) {
        p.setBrush(sector_colours[static_cast<std::size_t>(k)]);
        const int centre = 90 - 30 * k;
        p.drawPie(outer, (centre - 15) * 16, 30 * 16);
    }
    p.setBrush(light_background);
    const double hole = 30;
    const QPointF c(colour_circle_size / 2.0, colour_circle_size / 2.0);
    p.drawEllipse(c, hole, hole);
    return image;
}

}  // namespace tessaline::mixing
