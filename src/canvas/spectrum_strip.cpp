#include "canvas/spectrum_strip.h"

#include "canvas/pixels.h"
#include "colour/hsl.h"

namespace tessaline::canvas {

namespace {

constexpr int strip_width = 480;
constexpr int strip_height = 55;
constexpr colour::ColourValue frame_light = colour::colour_value(235, 233, 237);
constexpr colour::ColourValue frame_dark = colour::colour_value(194, 194, 194);

void paint(QImage& image, int x1, int y1, int x2, int y2, colour::ColourValue c) {
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) set_pixel(image, x, y, c);
    }
}

QImage draw_strip() {
    QImage image = make_image(strip_width, strip_height, colour::white);
    // The band runs from hue 315 degrees at column 2 down to red at column 479. Pages read the
    // hue back from these pixels, so this rule is the one that matters.
    for (int x = 2; x < strip_width; ++x) {
        const double hue = (315.0 / 360.0) * (479 - x) / 477.0;
        paint(image, x, 5, x, 40, colour::hsl_vers_couleur(hue, 1.0, 0.5));
    }
    // Outline of the band and the scale below it.
    paint(image, 3, 4, 479, 4, colour::black);
    paint(image, 3, 41, 479, 42, colour::black);
    paint(image, 3, 50, 479, 51, colour::black);
    // Two long ticks, above the band and joining it to the scale.
    for (const int left : {190, 380}) {
        paint(image, left, 3, left + 2, 3, colour::black);
        paint(image, left, 43, left + 2, 49, colour::black);
    }
    // Short graduations under the scale, about every 48 columns.
    for (const int x : {48, 96, 143, 191, 238, 286, 333, 381, 427, 475}) {
        paint(image, x, 52, x, 54, colour::black);
    }
    // Frame greys left by the window that framed the strip.
    paint(image, 2, 0, strip_width - 1, 1, frame_light);
    paint(image, 0, 0, 1, strip_height - 3, frame_dark);
    paint(image, 0, strip_height - 2, 1, strip_height - 1, frame_light);
    return image;
}

}  // namespace

QImage spectrum_strip() {
    static const QImage strip = draw_strip();
    return strip;
}

}  // namespace tessaline::canvas
