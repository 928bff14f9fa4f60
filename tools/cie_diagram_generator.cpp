#include "cie_diagram_generator.h"

#include <QDir>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>

#include "canvas/fonts.h"
#include "canvas/jpeg_codec.h"
#include "colour/rounding.h"
#include "core/file_error.h"
#include "d15_caps.h"

namespace tessaline::tools {

namespace {

// The locus is drawn over the visible range; below 380 nm and above 700 nm its points crowd
// onto the two ends and add nothing to the picture.
constexpr int first_nm = 380;
constexpr int last_nm = 700;

const QColor background(255, 255, 255);
const QColor grid_colour(222, 222, 222);
const QColor ink(60, 60, 60);

double srgb_transfer(double linear) {
    return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

// Catmull-Rom interpolation of a tabulated function at `nm`, exact at the table's samples.
// The locus is traced every nanometre from the 5 nm table; straight interpolation would bend
// it visibly at every sample around 510 nm, where it turns fastest. Overshoot below zero
// near the functions' tails is cut off.
double smooth_at(const ColourMatchingFunctions& cmf, const std::vector<double>& f, double nm) {
    const auto n = static_cast<long>(f.size());
    if (n < 2 || !(cmf.step_nm > 0)) return 0;
    const double pos = (nm - cmf.start_nm) / cmf.step_nm;
    if (pos < 0 || pos > static_cast<double>(n - 1)) return 0;
    const long i = std::min(static_cast<long>(pos), n - 2);
    const double t = pos - static_cast<double>(i);
    auto sample = [&](long k) { return f[static_cast<std::size_t>(std::clamp(k, 0L, n - 1))]; };
    const double p0 = sample(i - 1), p1 = sample(i), p2 = sample(i + 1), p3 = sample(i + 2);
    const double v = 0.5 * (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t * t +
                            (3 * p1 - p0 - 3 * p2 + p3) * t * t * t);
    return std::max(0.0, v);
}

// Chromaticity of the spectral colour at `nm`; false where the functions vanish.
bool spectral_chromaticity(const ColourMatchingFunctions& cmf, double nm, QPointF& xy) {
    const double X = smooth_at(cmf, cmf.x, nm), Y = smooth_at(cmf, cmf.y, nm),
                 Z = smooth_at(cmf, cmf.z, nm);
    const double sum = X + Y + Z;
    if (!(sum > 0)) return false;
    xy = {X / sum, Y / sum};
    return true;
}

QPolygonF locus_polygon(const ColourMatchingFunctions& cmf) {
    QPolygonF polygon;
    for (int nm = first_nm; nm <= last_nm; ++nm) {
        QPointF xy;
        if (spectral_chromaticity(cmf, nm, xy)) polygon << chromaticity_to_pixel(xy.x(), xy.y());
    }
    return polygon;
}

// Line through the centres of one row or column of pixels, so that thin lines stay crisp.
double crisp(double coordinate) {
    return std::floor(coordinate) + 0.5;
}

void fill_locus(QImage& image, const QPolygonF& locus) {
    const QRect bounds = locus.boundingRect().toAlignedRect().intersected(image.rect());
    for (int j = bounds.top(); j <= bounds.bottom(); ++j) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(j));
        for (int i = bounds.left(); i <= bounds.right(); ++i) {
            const QPointF centre(i + 0.5, j + 0.5);
            if (!locus.containsPoint(centre, Qt::OddEvenFill)) continue;
            const QPointF xy = pixel_to_chromaticity(centre);
            const colour::ColourValue c = chromaticity_colour(xy.x(), xy.y());
            line[i] = qRgb(colour::red_of(c), colour::green_of(c), colour::blue_of(c));
        }
    }
}

void draw_grid(QPainter& painter) {
    painter.setPen(QPen(grid_colour, 1));
    const double left = crisp(chromaticity_to_pixel(0, 0).x());
    const double right = crisp(chromaticity_to_pixel(0.8, 0).x());
    const double bottom = crisp(chromaticity_to_pixel(0, 0).y());
    const double top = crisp(chromaticity_to_pixel(0, 0.8).y());
    for (int k = 1; k <= 8; ++k) {
        const double px = crisp(chromaticity_to_pixel(k / 10.0, 0).x());
        const double py = crisp(chromaticity_to_pixel(0, k / 10.0).y());
        painter.drawLine(QPointF(px, bottom), QPointF(px, top));
        painter.drawLine(QPointF(left, py), QPointF(right, py));
    }
}

QString tick_text(int tenths) {
    return QStringLiteral("0.%1").arg(tenths);
}

void draw_axes(QPainter& painter) {
    const QFont label_font = canvas::program_font(QStringLiteral("DejaVu Sans"), 12);
    QFont name_font = canvas::program_font(QStringLiteral("DejaVu Sans"), 18);
    name_font.setItalic(true);

    const double left = crisp(chromaticity_to_pixel(0, 0).x());
    const double bottom = crisp(chromaticity_to_pixel(0, 0).y());
    const double right = crisp(chromaticity_to_pixel(0.8, 0).x());
    const double top = crisp(chromaticity_to_pixel(0, 0.8).y());
    constexpr double tick = 5;

    painter.setPen(QPen(ink, 1));
    painter.drawLine(QPointF(left, bottom), QPointF(right, bottom));
    painter.drawLine(QPointF(left, bottom), QPointF(left, top));

    painter.setFont(label_font);
    const QFontMetricsF metrics(label_font);
    for (int k = 0; k <= 8; ++k) {
        const double px = crisp(chromaticity_to_pixel(k / 10.0, 0).x());
        const double py = crisp(chromaticity_to_pixel(0, k / 10.0).y());
        painter.drawLine(QPointF(px, bottom), QPointF(px, bottom + tick));
        painter.drawLine(QPointF(left, py), QPointF(left - tick, py));
        const QString text = tick_text(k);
        const double w = metrics.horizontalAdvance(text);
        painter.drawText(QRectF(px - w / 2 - 2, bottom + tick + 2, w + 4, metrics.height()),
                         Qt::AlignCenter, text);
        painter.drawText(
            QRectF(left - tick - 4 - w - 4, py - metrics.height() / 2, w + 4, metrics.height()),
            Qt::AlignRight | Qt::AlignVCenter, text);
    }

    painter.setFont(name_font);
    const QFontMetricsF name_metrics(name_font);
    const double x_name_left = crisp(chromaticity_to_pixel(0.4, 0).x()) - 10;
    painter.drawText(
        QRectF(x_name_left, bottom + tick + 4 + metrics.height(), 20, name_metrics.height()),
        Qt::AlignCenter, QStringLiteral("x"));
    const double y_name_top = crisp(chromaticity_to_pixel(0, 0.45).y()) - name_metrics.height() / 2;
    painter.drawText(QRectF(4, y_name_top, 20, name_metrics.height()), Qt::AlignCenter,
                     QStringLiteral("y"));
}

// Outward unit normal of the locus at `nm`: perpendicular to the local tangent, on the side
// away from the white point.
QPointF outward_normal(const ColourMatchingFunctions& cmf, double nm) {
    QPointF before, after;
    spectral_chromaticity(cmf, nm - 2, before);
    spectral_chromaticity(cmf, nm + 2, after);
    const QPointF t =
        chromaticity_to_pixel(after.x(), after.y()) - chromaticity_to_pixel(before.x(), before.y());
    const double length = std::hypot(t.x(), t.y());
    QPointF n = length > 0 ? QPointF(-t.y() / length, t.x() / length) : QPointF(0, -1);
    QPointF here;
    spectral_chromaticity(cmf, nm, here);
    const QPointF from_white = chromaticity_to_pixel(here.x(), here.y()) -
                               chromaticity_to_pixel(illuminant_c.x, illuminant_c.y);
    if (QPointF::dotProduct(n, from_white) < 0) n = -n;
    return n;
}

void draw_locus_outline(QPainter& painter, const ColourMatchingFunctions& cmf,
                        const QPolygonF& locus) {
    painter.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(locus);

    // Ticks every 10 nm where the locus is spread out enough to tell them apart; labels
    // where they do not crowd each other.
    constexpr std::array labelled{470, 480, 490, 500, 510, 520, 540, 560, 580, 600, 620};
    const QFont font = canvas::program_font(QStringLiteral("DejaVu Sans"), 12);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    for (int nm = 460; nm <= 630; nm += 10) {
        QPointF xy;
        if (!spectral_chromaticity(cmf, nm, xy)) continue;
        const QPointF p = chromaticity_to_pixel(xy.x(), xy.y());
        const QPointF n = outward_normal(cmf, nm);
        painter.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(p, p + 6 * n);
        if (std::find(labelled.begin(), labelled.end(), nm) == labelled.end()) continue;
        const QString text = QString::number(nm);
        const double w = metrics.horizontalAdvance(text);
        const double h = metrics.height();
        // Centre the label far enough along the normal for its box to clear the tick.
        const double reach = 9 + 0.5 * (std::abs(n.x()) * w + std::abs(n.y()) * h);
        const QPointF c = p + reach * n;
        painter.setPen(ink);
        painter.drawText(QRectF(c.x() - w / 2 - 2, c.y() - h / 2, w + 4, h), Qt::AlignCenter, text);
    }
}

// The white of illuminant C, under which the arrangement test's caps are measured; the caps
// lie in a ring around it and the test reads their colours from this picture, so nothing is
// drawn near them. The label sits outside the ring, joined to the mark by a leader through
// the ring's opening between the pilot and the last cap, where no cap lies.
void draw_white_point(QPainter& painter) {
    const QPointF p = chromaticity_to_pixel(illuminant_c.x, illuminant_c.y);
    painter.setPen(QPen(QColor(0, 0, 0), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(p, 3.5, 3.5);

    const Chromaticity& pilot = d15_caps.front();
    const Chromaticity& last = d15_caps.back();
    const QPointF opening = chromaticity_to_pixel((pilot.x + last.x) / 2, (pilot.y + last.y) / 2);
    const double ring = std::hypot(opening.x() - p.x(), opening.y() - p.y());
    const QPointF d = (opening - p) / ring;
    const QPointF end = p + (ring + 16) * d;
    painter.setPen(QPen(ink, 1));
    painter.drawLine(p + 6 * d, end);

    const QFont font = canvas::program_font(QStringLiteral("DejaVu Sans"), 13);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    const QString text = QStringLiteral("C");
    const double w = metrics.horizontalAdvance(text);
    const double h = metrics.height();
    const QPointF c = end + (2 + 0.5 * (std::abs(d.x()) * w + std::abs(d.y()) * h)) * d;
    painter.drawText(QRectF(c.x() - w / 2 - 2, c.y() - h / 2, w + 4, h), Qt::AlignCenter, text);
}

void draw_caption(QPainter& painter) {
    const QFont font = canvas::program_font(QStringLiteral("DejaVu Sans"), 13);
    painter.setFont(font);
    painter.setPen(ink);
    const QPointF anchor = chromaticity_to_pixel(0.8, 0.62);
    painter.drawText(QRectF(anchor.x() - 260, anchor.y(), 260, 40), Qt::AlignRight | Qt::AlignTop,
                     QString::fromUtf8("CIE 1931, observateur 2°\nC : blanc de l'illuminant C"));
}

}  // namespace

QPointF chromaticity_to_pixel(double x, double y) {
    return {cie_mapping.origin_x + cie_mapping.scale_x * x,
            cie_mapping.origin_y - cie_mapping.scale_y * y};
}

QPointF pixel_to_chromaticity(QPointF p) {
    return {(p.x() - cie_mapping.origin_x) / cie_mapping.scale_x,
            (cie_mapping.origin_y - p.y()) / cie_mapping.scale_y};
}

colour::ColourValue chromaticity_colour(double x, double y) {
    // XYZ = (x, y, 1 - x - y) * Y / y; the common factor Y / y disappears in the scaling
    // below, so it is left out and y = 0 needs no special case.
    const double X = x, Y = y, Z = 1 - x - y;
    // IEC 61966-2-1 (sRGB), XYZ to linear RGB.
    std::array<double, 3> rgb{3.2406 * X - 1.5372 * Y - 0.4986 * Z,
                              -0.9689 * X + 1.8758 * Y + 0.0415 * Z,
                              0.0557 * X - 0.2040 * Y + 1.0570 * Z};
    for (double& c : rgb) c = std::max(0.0, c);
    const double peak = std::max({rgb[0], rgb[1], rgb[2]});
    if (!(peak > 0)) return colour::black;
    std::array<int, 3> out{};
    for (int k = 0; k < 3; ++k)
        out[k] = std::clamp(colour::round_int(255 * srgb_transfer(rgb[k] / peak)), 0, 255);
    return colour::colour_value(out[0], out[1], out[2]);
}

QImage draw_cie_diagram(const ColourMatchingFunctions& cmf) {
    QImage image(cie_diagram_width, cie_diagram_height, QImage::Format_RGB32);
    image.fill(background);
    const QPolygonF locus = locus_polygon(cmf);
    {
        QPainter painter(&image);
        draw_grid(painter);
    }
    fill_locus(image, locus);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    draw_locus_outline(painter, cmf, locus);
    painter.setRenderHint(QPainter::Antialiasing, false);
    draw_axes(painter);
    painter.setRenderHint(QPainter::Antialiasing, true);
    draw_white_point(painter);
    draw_caption(painter);
    painter.end();
    return image;
}

void generate_cie_diagram(const QString& sources_dir, const QString& data_dir) {
    const QString source = QDir(sources_dir).filePath(QStringLiteral("CIE1931-2deg-XYZ.cmf"));
    const ColourMatchingFunctions cmf = read_cgats_cmf(source);
    const double end_nm = cmf.start_nm + cmf.step_nm * static_cast<double>(cmf.x.size() - 1);
    if (cmf.start_nm > first_nm || end_nm < last_nm)
        throw FileError(source.toStdString(),
                        QStringLiteral("les fonctions ne couvrent pas %1 à %2 nm")
                            .arg(first_nm)
                            .arg(last_nm)
                            .toStdString());
    canvas::encode_jpeg(draw_cie_diagram(cmf),
                        QDir(data_dir).filePath(QString::fromLatin1(cie_diagram_file_name)), 92);
}

}  // namespace tessaline::tools
