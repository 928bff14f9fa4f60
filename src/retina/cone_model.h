#pragma once
#include <array>
#include <cstdint>
#include <span>

namespace tessaline::retina {

// The cone image on which the curves are drawn: 480 x 300 pixels. A point's row y gives the
// sensitivity 300 - y (0 on the bottom edge, 300 at the top).
inline constexpr int cone_image_width = 480;
inline constexpr int cone_image_height = 300;
inline constexpr int cone_count = 3;

// One curve point in cone-image pixels: x a spectrum column (0..480), y an image row.
struct ConePoint {
    std::int32_t x = 0, y = 0;
    friend bool operator==(const ConePoint&, const ConePoint&) = default;
};

// Three cone sensitivity curves: index 0 the short-wave cone, 1 the middle-wave, 2 the
// long-wave. Each curve is a polyline of at most 100 points in stored order.
class ConeModel {
public:
    static constexpr int max_points = 100;

    // Number of points of curve c (0..2); 0..100.
    int nb_points(int c) const;
    // Point i (0-based, below nb_points(c)) of curve c.
    ConePoint point(int c, int i) const;
    // The meaningful points of curve c, in stored order.
    std::span<const ConePoint> points(int c) const;

    // Replaces point i (0-based, below nb_points(c)); the curve is not re-sorted.
    void set_point(int c, int i, ConePoint p);
    // Appends p to curve c; false (and no change) when the curve already holds 100 points.
    bool add_point(int c, ConePoint p);
    // Replaces curve c with `points`; false (and no change) when there are more than 100.
    bool set_points(int c, std::span<const ConePoint> points);

    // Every count 0 and every stored point (0, 0).
    void clear();

    // Orders each curve by increasing x with a bubble sort that swaps neighbours only when
    // the left x is strictly greater, so points of equal x keep their order.
    void sort_points();

    // Image row of curve c at spectrum column x, not rounded. Starts from 300 (sensitivity
    // 0); for each consecutive pair i, i+1 in stored order, a column strictly between x_i and
    // x_(i+1) takes the linear interpolation, otherwise a column equal to x_i takes y_i;
    // later pairs override earlier ones. So a pair whose x decrease covers nothing, a
    // single-point curve covers nothing, and the last point's own column stays 300 unless an
    // earlier point shares it. Any integer x is accepted.
    double curve_value(int c, int x) const;

    friend bool operator==(const ConeModel&, const ConeModel&) = default;

private:
    std::array<std::array<ConePoint, max_points>, cone_count> points_{};
    std::array<int, cone_count> counts_{};
};

}  // namespace tessaline::retina
