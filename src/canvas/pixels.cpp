/*
 * Converts between the program's colour values and Qt's QRgb, and reads and writes single pixels.
 * Both pixel calls check bounds first; 32-bit pictures are then accessed straight through their
 * scan lines, and any other format goes through QImage's own per-pixel calls.
 */
#include "canvas/pixels.h"

namespace tessaline::canvas {

namespace {
// In these three formats each pixel is one QRgb word, so a scan line can be indexed as an array of
// QRgb.
bool has_32bit_pixels(const QImage& image) {
    switch (image.format()) {
        case QImage::Format_RGB32:
        case QImage::Format_ARGB32:
        case QImage::Format_ARGB32_Premultiplied:
            return true;
        default:
            return false;
    }
}
}  // namespace

QRgb to_qrgb(colour::ColourValue c) {
    return qRgb(colour::red_of(c), colour::green_of(c), colour::blue_of(c));
}

colour::ColourValue from_qrgb(QRgb rgb) {
    return colour::colour_value(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

colour::ColourValue pixel(const QImage& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return colour::black;
    if (has_32bit_pixels(image)) {
        return from_qrgb(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]);
    }
    return from_qrgb(image.pixel(x, y));
}

void set_pixel(QImage& image, int x, int y, colour::ColourValue c) {
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return;
    if (has_32bit_pixels(image)) {
        // qRgb always sets alpha to 255, so the word written is valid in all three formats, the
        // premultiplied one included.
        reinterpret_cast<QRgb*>(image.scanLine(y))[x] = to_qrgb(c);
        return;
    }
    image.setPixelColor(x, y, QColor(to_qrgb(c)));
}

QImage make_image(int w, int h, colour::ColourValue fill) {
    if (w <= 0 || h <= 0) return QImage();
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(to_qrgb(fill));
    return image;
}

}  // namespace tessaline::canvas
