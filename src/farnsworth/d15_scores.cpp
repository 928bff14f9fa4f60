/*
 * Computes the moment-of-inertia scores of a D-15 arrangement. d15_scores checks the order and
 * sums the steps (Δu, Δv) from the pilot through each cap's point in the table. vks_scores turns
 * those sums into principal axes, radii and indices, then d15_interpretation classifies the result
 * and d15_interpretation_text words it. vks_scores can also take sums from another panel test.
 */
#include "farnsworth/d15_scores.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace tessaline::farnsworth {

const std::array<CapUv, d15_cap_count + 1> d15_caps_uv = {{
    {-21.54, -38.39},  // pilot
    {-23.26, -25.56},  // 1
    {-22.41, -15.53},  // 2
    {-23.11, -7.45},   // 3
    {-22.45, 1.10},    // 4
    {-21.67, 7.35},    // 5
    {-14.08, 18.74},   // 6
    {-2.72, 28.13},    // 7
    {14.84, 31.13},    // 8
    {23.87, 26.35},    // 9
    {31.82, 14.76},    // 10
    {31.42, 6.99},     // 11
    {29.79, 0.10},     // 12
    {26.64, -9.38},    // 13
    {22.92, -18.65},   // 14
    {11.20, -24.61},   // 15
}};

namespace {

// The scoring program's rounded constants (Vingrys & King-Smith 1988); kept so that the
// printed reference values come out to their last digit.
constexpr double half_pi = 1.5708;
constexpr double quarter_pi = 0.7854;
constexpr double degrees_per_radian = 57.3;

// Moment of inertia of the vectors about an axis through the origin at angle `t` (radians).
double moment(const CdvSums& s, double t) {
    const double sn = std::sin(t);
    const double cs = std::cos(t);
    // This equals Σ(Δu sin t − Δv cos t)², the sum of the squared distances of the vectors' tips
    // from the line through the origin with direction (cos t, sin t).
    return s.uu * sn * sn + s.vv * cs * cs - 2.0 * s.uv * sn * cs;
}

}  // namespace

D15Scores vks_scores(const CdvSums& sums, int vector_count, double perfect_major_radius) {
    if (vector_count <= 0 || !(perfect_major_radius > 0.0))
        throw std::invalid_argument("vks_scores: vector count and perfect radius must be > 0");
    // Exact equality, as in the program: only there is the ratio undefined.
    double t0 =
        sums.uu == sums.vv ? quarter_pi : 0.5 * std::atan(2.0 * sums.uv / (sums.uu - sums.vv));
    // 0.5·atan keeps t0 within ±0.7854, and t1 is the perpendicular on the other side of zero.
    // After the swap below, the confusion angle therefore stays within about ±90°.
    double t1 = t0 < 0.0 ? t0 + half_pi : t0 - half_pi;
    double i0 = moment(sums, t0);
    double i1 = moment(sums, t1);
    // The axis with the larger moment becomes t0. Written as !(i0 > i1), the test also swaps when
    // the moments are equal or NaN.
    if (!(i0 > i1)) {
        std::swap(t0, t1);
        std::swap(i0, i1);
    }
    const double n = vector_count;
    D15Scores s;
    // A moment can come out a rounding error below zero when the vectors are collinear.
    s.major_radius = std::sqrt(std::max(i0, 0.0) / n);
    s.minor_radius = std::sqrt(std::max(i1, 0.0) / n);
    // The minor moment's axis is the one the vectors lie along: the confusion direction.
    s.confusion_angle = t1 * degrees_per_radian;
    s.total_error = std::hypot(s.major_radius, s.minor_radius);
    // A zero minor radius gives an infinite S-index, and both radii zero give NaN.
    s.s_index = s.major_radius / s.minor_radius;
    s.c_index = s.major_radius / perfect_major_radius;
    s.interpretation = d15_interpretation(s.confusion_angle, s.c_index);
    return s;
}

D15Scores d15_scores(std::span<const int> order) {
    if (order.size() != static_cast<std::size_t>(d15_cap_count))
        throw std::invalid_argument("d15_scores: the arrangement must hold 15 caps, not " +
                                    std::to_string(order.size()));
    std::array<bool, d15_cap_count + 1> seen{};
    CdvSums sums;
    CapUv previous = d15_caps_uv[0];
    // Each cap adds the vector from the previous point to its own, the first starting at the
    // pilot. For order 1, 2, … the first step is Δu = −23.26 − (−21.54) = −1.72 and Δv = −25.56 −
    // (−38.39) = 12.83.
    for (const int cap : order) {
        if (cap < 1 || cap > d15_cap_count)
            throw std::invalid_argument("d15_scores: cap number out of 1..15: " +
                                        std::to_string(cap));
        if (seen[static_cast<std::size_t>(cap)])
            throw std::invalid_argument("d15_scores: cap given twice: " + std::to_string(cap));
        seen[static_cast<std::size_t>(cap)] = true;
        const CapUv& p = d15_caps_uv[static_cast<std::size_t>(cap)];
        const double du = p.u - previous.u;
        const double dv = p.v - previous.v;
        sums.uu += du * du;
        sums.vv += dv * dv;
        sums.uv += du * dv;
        previous = p;
    }
    return vks_scores(sums, d15_cap_count, d15_perfect_major_radius);
}

D15Interpretation d15_interpretation(double confusion_angle, double c_index) {
    // A NaN C-index also falls into normal here.
    if (!(c_index > 1.78)) return D15Interpretation::normal;
    const double a = confusion_angle;
    if (a > 3.0 && a < 17.0) return D15Interpretation::protan;
    if (a > -11.0 && a < -4.0) return D15Interpretation::deutan;
    if (a > -90.0 && a < -70.0) return D15Interpretation::tritan;
    return D15Interpretation::abnormal_without_axis;
}

QString d15_interpretation_text(D15Interpretation interpretation) {
    switch (interpretation) {
        case D15Interpretation::normal:
            return QStringLiteral("Rangement normal");
        case D15Interpretation::protan:
            return QStringLiteral("Confusion de type protan");
        case D15Interpretation::deutan:
            return QStringLiteral("Confusion de type deutan");
        case D15Interpretation::tritan:
            return QStringLiteral("Confusion de type tritan");
        case D15Interpretation::abnormal_without_axis:
            return QStringLiteral("Rangement anormal, sans axe de confusion net");
    }
    // Reached only for a value outside the enumerators, such as one made by a cast, which gets an
    // empty text.
    return {};
}

}  // namespace tessaline::farnsworth
