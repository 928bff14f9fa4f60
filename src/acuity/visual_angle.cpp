/*
 * Converts a pixel length to centimetres, then to a visual angle and a retinal image size, and
 * parses the numbers the user types; calcul_angle_foucault chains these into the captions.
 */
#include "acuity/visual_angle.h"

#include <cmath>
#include <numbers>

namespace tessaline::acuity {

double screen_length_cm(double pixels, double dpi) {
    return pixels / dpi * 2.54;
}

double visual_angle(double size, double distance) {
    // Guards the division; the captions then read 0.
    if (distance == 0) return 0;
    return 2 * std::atan(size / (2 * distance));
}

double retinal_image_mm(double angle, double eye_diameter_mm) {
    return 2 * eye_diameter_mm * std::tan(angle / 2);
}

std::optional<double> parse_decimal(const QString& text) {
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<AngleCaptions> calcul_angle_foucault(int visual_size_px, int screen_dpi,
                                                   const QString& distance_text,
                                                   const QString& eye_text) {
    const std::optional<double> distance = parse_decimal(distance_text);
    if (!distance || *distance < 0 || screen_dpi <= 0) return std::nullopt;
    // Example: step 10 at 96 dpi and 30 cm gives 9 px = 0.238 cm and an angle of 0.00794 rad, that
    // is 0.4548 degrees or 27.2870 minutes; with a 23 mm eye the image is 0.1826 mm.
    const double size_cm = screen_length_cm(visual_size_px - 1, screen_dpi);
    const double angle = visual_angle(size_cm, *distance);
    const double degrees = angle / (2 * std::numbers::pi) * 360;
    AngleCaptions c;
    c.degrees = QString::number(degrees, 'f', 4) + QString::fromUtf8(" degrés");
    c.minutes = QString::number(degrees * 60, 'f', 4) + QStringLiteral(" minutes");
    if (const std::optional<double> eye = parse_decimal(eye_text))
        c.fundus = QStringLiteral("soit:") +
                   QString::number(retinal_image_mm(angle, *eye), 'f', 4) +
                   QStringLiteral(" mm fond oeil");
    return c;
}

}  // namespace tessaline::acuity
