/*
 * Paints the splash picture, the publisher logo and the application icon with QPainter at run
 * time. The picture layers a sky gradient, a radial glow, a spectrum band and three cone curves
 * standing on the band's top edge. The logo and the icon both use draw_light_discs, which blends
 * red, green and blue discs additively.
 */
#include "shell/splash_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "colour/hsl.h"

namespace tessaline::shell {
namespace {

QColor qcolour(colour::ColourValue c) {
    return QColor(colour::red_of(c), colour::green_of(c), colour::blue_of(c));
}

// A smooth bump shaped like a cone's sensitivity: a Gaussian in log-wavelength.
double sensitivity(double nm, double peak_nm, double width) {
    // When nm equals peak_nm, d is 0 and the result is 1. At peak_nm times e^width, d is 1 and the
    // result is exp(-1), about 0.37.
    const double d = std::log(nm / peak_nm) / width;
    return std::exp(-d * d);
}

void draw_spectrum_band(QPainter& p, QRectF band) {
    // Each one-pixel column gets its own vertical gradient. It is transparent at the top and
    // reaches alpha 230 three quarters of the way down, so the band fades in upwards.
    for (int x = 0; x < band.width(); ++x) {
        const double t = x / band.width();
        const double hue = 0.75 * (1 - t);  // violet on the left, red on the right
        QColor c = qcolour(colour::hsl_vers_couleur(hue, 1, 0.5));
        QLinearGradient fade(0, band.top(), 0, band.bottom());
        c.setAlpha(0);
        fade.setColorAt(0, c);
        c.setAlpha(230);
        fade.setColorAt(0.75, c);
        fade.setColorAt(1, c);
        p.fillRect(QRectF(band.left() + x, band.top(), 1, band.height()), fade);
    }
}

void draw_cone_curves(QPainter& p, QRectF area) {
    const struct {
        double peak, width;
        QColor colour;
    } cones[] = {
        {440, 0.085, QColor(90, 140, 255)},
        {535, 0.11, QColor(90, 230, 120)},
        {565, 0.12, QColor(255, 90, 80)},
    };
    for (const auto& cone : cones) {
        QPainterPath path;
        for (int x = 0; x <= area.width(); x += 2) {
            // Maps x across the area onto 400 to 700 nm; with the splash's width of 664, x = 332
            // gives 550 nm.
            const double nm = 400 + 300.0 * x / area.width();
            const QPointF pt(
                area.left() + x,
                area.bottom() - area.height() * sensitivity(nm, cone.peak, cone.width));
            x == 0 ? path.moveTo(pt) : path.lineTo(pt);
        }
        // A copy of the curve, closed along the bottom edge, is filled faintly at alpha 45, and
        // then the open curve is stroked over it at 3 px.
        QPainterPath filled = path;
        filled.lineTo(area.bottomRight());
        filled.lineTo(area.bottomLeft());
        QColor fill = cone.colour;
        fill.setAlpha(45);
        p.fillPath(filled, fill);
        p.setPen(QPen(cone.colour, 3));
        p.drawPath(path);
    }
}

void draw_light_discs(QPainter& p, QRectF box) {
    // Plus adds colours where the discs overlap. The mode is restored at the end so later painting
    // blends normally.
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    const double r = std::min(box.width(), box.height()) * 0.3;
    const QPointF centre = box.center();
    const struct {
        double angle;
        QColor colour;
    } discs[] = {{-90, QColor(230, 0, 0)}, {30, QColor(0, 0, 230)}, {150, QColor(0, 200, 0)}};
    for (const auto& d : discs) {
        // Each centre sits 0.55 r from the box centre, and -90 degrees points straight up because
        // y grows downwards. For the 138 x 88 logo, r is 26.4.
        const double a = d.angle * M_PI / 180;
        const QPointF c = centre + QPointF(std::cos(a), std::sin(a)) * r * 0.55;
        p.setBrush(d.colour);
        p.setPen(Qt::NoPen);
        p.drawEllipse(c, r, r);
    }
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

}  // namespace

QImage splash_picture() {
    QImage image(744, 467, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, image.height());
    sky.setColorAt(0, QColor(8, 14, 40));
    sky.setColorAt(1, QColor(26, 20, 62));
    p.fillRect(image.rect(), sky);
    QRadialGradient glow(QPointF(560, 120), 320);
    glow.setColorAt(0, QColor(70, 60, 140, 120));
    glow.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(image.rect(), glow);
    draw_spectrum_band(p, QRectF(40, 330, 664, 46));
    draw_cone_curves(p, QRectF(40, 150, 664, 180));
    // The faint line lies along y = 330, where the band's top meets the bottom of the curve area
    // (150 + 180).
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    p.drawLine(40, 330, 704, 330);
    return image;
}

QImage splash_logo() {
    QImage image(138, 88, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw_light_discs(p, QRectF(0, 0, 138, 88));
    return image;
}

QImage application_icon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling maps the 128-unit design onto the requested size, for example a factor of 0.25 for a
    // 32 px icon, so shapes are drawn at their final resolution.
    p.scale(size / 128.0, size / 128.0);
    p.setBrush(QColor(16, 20, 52));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(4, 4, 120, 120), 24, 24);
    draw_light_discs(p, QRectF(14, 14, 100, 100));
    return image;
}

}  // namespace tessaline::shell
