#include "canvas/painter.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "canvas/fonts.h"
#include "canvas/pixels.h"

namespace tessaline::canvas {

namespace {

// Pictures are drawn with hard edges: flood fills and pixel read-outs must see exactly the
// pen and brush colours, never blended ones.
void prepare(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
}

QPen wide_pen(const Canvas::Pen& pen) {
    return QPen(QColor(to_qrgb(pen.colour)), std::max(1, pen.width), Qt::SolidLine, Qt::RoundCap,
                Qt::RoundJoin);
}

void fill_pixels(QImage& image, int x1, int y1, int x2, int y2, colour::ColourValue c) {
    // Inclusive corners, clipped to the picture.
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, image.width() - 1);
    y2 = std::min(y2, image.height() - 1);
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) set_pixel(image, x, y, c);
    }
}

// Qt ends the process when fonts are measured without a QGuiApplication; a clear exception
// serves a caller (or a test) that forgot one much better.
QFont text_font(const QFont& font) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        throw std::logic_error("Canvas: drawing text needs a QGuiApplication");
    }
    QFont f = font;
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

}  // namespace

Canvas::Canvas(QImage& image)
    : font(program_font_points(QStringLiteral("MS Sans Serif"), 8)), image_(image) {
    if (!image_.isNull() && image_.format() != QImage::Format_RGB32 &&
        image_.format() != QImage::Format_ARGB32 &&
        image_.format() != QImage::Format_ARGB32_Premultiplied) {
        image_.convertTo(QImage::Format_RGB32);
    }
}

void Canvas::move_to(int x, int y) {
    position_ = QPoint(x, y);
}

void Canvas::line_to(int x, int y) {
    const QPoint from = position_;
    position_ = QPoint(x, y);
    if (image_.isNull()) return;
    if (pen.width > 1) {
        QPainter p(&image_);
        prepare(p);
        p.setPen(wide_pen(pen));
        p.drawLine(from, position_);
        return;
    }
    // One-pixel lines are stepped here so that the end pixel is left out and the pixels do not
    // depend on the rasteriser. Step i moves i * minor / major along the minor axis, rounded to
    // the nearest pixel with halves kept on the starting side, so a 4 x 2 line is two pairs of
    // two pixels. Only the steps that can fall inside the picture are visited.
    const std::int64_t dx = std::int64_t{x} - from.x();
    const std::int64_t dy = std::int64_t{y} - from.y();
    const std::int64_t adx = std::llabs(dx), ady = std::llabs(dy);
    const std::int64_t steps = std::max(adx, ady);
    if (steps == 0) return;
    const int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
    const bool x_major = adx >= ady;
    const std::int64_t major_start = x_major ? from.x() : from.y();
    const int major_sign = x_major ? sx : sy;
    const std::int64_t major_limit = x_major ? image_.width() : image_.height();
    // Steps i whose major coordinate is within [0, major_limit).
    std::int64_t first = 0, last = steps - 1;
    if (major_sign > 0) {
        first = std::max<std::int64_t>(first, -major_start);
        last = std::min<std::int64_t>(last, major_limit - 1 - major_start);
    } else {
        first = std::max<std::int64_t>(first, major_start - (major_limit - 1));
        last = std::min<std::int64_t>(last, major_start);
    }
    const std::int64_t minor_delta = x_major ? ady : adx;
    for (std::int64_t i = first; i <= last; ++i) {
        const std::int64_t minor_step = (2 * i * minor_delta + steps - 1) / (2 * steps);
        const std::int64_t px = x_major ? from.x() + sx * i : from.x() + sx * minor_step;
        const std::int64_t py = x_major ? from.y() + sy * minor_step : from.y() + sy * i;
        if (px < 0 || py < 0 || px >= image_.width() || py >= image_.height()) continue;
        set_pixel(image_, static_cast<int>(px), static_cast<int>(py), pen.colour);
    }
}

void Canvas::line(int x1, int y1, int x2, int y2) {
    move_to(x1, y1);
    line_to(x2, y2);
}

void Canvas::rectangle(int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (x2 - x1 < 1 || y2 - y1 < 1 || image_.isNull()) return;
    if (!brush.clear) fill_pixels(image_, x1, y1, x2 - 1, y2 - 1, brush.colour);
    // The outline is centred on the border pixels; a wider pen grows on both sides of it.
    const int w = std::max(1, pen.width);
    const int out = (w - 1) / 2, in = w / 2;
    const int l = x1, t = y1, r = x2 - 1, b = y2 - 1;
    fill_pixels(image_, l - out, t - out, r + out, t + in, pen.colour);
    fill_pixels(image_, l - out, b - in, r + out, b + out, pen.colour);
    fill_pixels(image_, l - out, t - out, l + in, b + out, pen.colour);
    fill_pixels(image_, r - in, t - out, r + out, b + out, pen.colour);
}

void Canvas::fill_rect(const QRect& r) {
    const QRect n = r.normalized();
    if (n.isEmpty() || image_.isNull()) return;
    fill_pixels(image_, n.left(), n.top(), n.right(), n.bottom(), brush.colour);
}

void Canvas::ellipse(int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (x2 - x1 < 1 || y2 - y1 < 1 || image_.isNull()) return;
    QPainter p(&image_);
    prepare(p);
    p.setPen(wide_pen(pen));
    p.setBrush(brush.clear ? QBrush(Qt::NoBrush) : QBrush(QColor(to_qrgb(brush.colour))));
    // A stroked shape covers its rectangle plus the pen, so the last column and row of the box
    // are reached by giving the rectangle one pixel less.
    p.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void Canvas::polygon(const QList<QPoint>& points) {
    if (points.isEmpty() || image_.isNull()) return;
    QPainter p(&image_);
    prepare(p);
    p.setPen(wide_pen(pen));
    p.setBrush(brush.clear ? QBrush(Qt::NoBrush) : QBrush(QColor(to_qrgb(brush.colour))));
    p.drawPolygon(QPolygon(points), Qt::OddEvenFill);
}

void Canvas::text_out(int x, int y, const QString& text) {
    const int width = text_width(text);
    position_ = QPoint(x + width, y);
    if (image_.isNull() || text.isEmpty()) return;
    const QFont f = text_font(font);
    const QFontMetrics metrics(f);
    if (!brush.clear)
        fill_pixels(image_, x, y, x + width - 1, y + metrics.height() - 1, brush.colour);
    QPainter p(&image_);
    prepare(p);
    p.setFont(f);
    p.setPen(QColor(to_qrgb(pen.colour)));
    p.drawText(QPoint(x, y + metrics.ascent()), text);
}

int Canvas::text_width(const QString& text) const {
    return QFontMetrics(text_font(font)).horizontalAdvance(text);
}

int Canvas::text_height(const QString& text) const {
    const QFontMetrics metrics(text_font(font));
    // A text of several lines is as high as its lines; an empty one still has the font's height.
    const auto lines = static_cast<int>(std::max<qsizetype>(1, text.count(u'\n') + 1));
    return metrics.height() + (lines - 1) * metrics.lineSpacing();
}

}  // namespace tessaline::canvas
