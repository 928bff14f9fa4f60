#pragma once
#include <QString>
#include <optional>

namespace tessaline::acuity {

// Length on the screen, in centimetres, of `pixels` at `dpi` pixels per inch (dpi > 0).
double screen_length_cm(double pixels, double dpi);

// Visual angle, in radians, of a length `size` seen from `distance` (same unit, distance > 0):
// 2 atan(size / (2 distance)). 0 when the distance is 0.
double visual_angle(double size, double distance);

// Size, in millimetres, of the image that an angle `angle` (radians) makes on the back of an
// eye of diameter `eye_diameter_mm`: 2 e tan(angle / 2), the eye taken as a pinhole at its
// front.
double retinal_image_mm(double angle, double eye_diameter_mm);

// A decimal number typed by a user, with a point or a comma ("30.5", "30,5", " 23 ");
// empty for anything else, infinities and NaN included.
std::optional<double> parse_decimal(const QString& text);

// What the viewing-distance group shows.
struct AngleCaptions {
    QString degrees;                // "0.4548 degrés"
    QString minutes;                // "27.2870 minutes"
    std::optional<QString> fundus;  // "soit:0.1826 mm fond oeil"; none when the eye is unknown
};

// The angle under which `visual_size_px` - 1 pixels (the gap between two lines of a grid of
// that step, or a test spot) are seen at `distance_text` centimetres on a screen of
// `screen_dpi` pixels per inch, in degrees and minutes with four decimals, and the size of
// their image on the back of an eye of `eye_text` millimetres. Empty when the distance is not
// a number or is negative (the captions stay as they are); a distance of 0 gives 0.
std::optional<AngleCaptions> calcul_angle_foucault(int visual_size_px, int screen_dpi,
                                                   const QString& distance_text,
                                                   const QString& eye_text);

}  // namespace tessaline::acuity
