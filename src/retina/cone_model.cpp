/*
 * Implements the three-curve cone model over fixed arrays. Each curve keeps 100 slots, of which
 * only the first counts_[c] are meaningful. Every accessor first checks the curve index through
 * check_curve, which throws std::out_of_range outside 0..2. add_point and set_points refuse rather
 * than grow past max_points. set_points and clear reset unused slots to (0, 0), so models with the
 * same meaningful points compare equal under the defaulted equality. curve_value reads points in
 * stored order, so callers sort first when they want a left-to-right polyline.
 */
#include "retina/cone_model.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace tessaline::retina {

namespace {

void check_curve(int c) {
    if (c < 0 || c >= cone_count)
        throw std::out_of_range("cone curve " + std::to_string(c) + " does not exist");
}

}  // namespace

int ConeModel::nb_points(int c) const {
    check_curve(c);
    return counts_[c];
}

ConePoint ConeModel::point(int c, int i) const {
    check_curve(c);
    if (i < 0 || i >= counts_[c])
        throw std::out_of_range("cone curve point " + std::to_string(i) + " does not exist");
    return points_[c][i];
}

std::span<const ConePoint> ConeModel::points(int c) const {
    check_curve(c);
    // The span views the model's own array: points changed later through set_point show through
    // it, but its length stays the count at the time of the call.
    return {points_[c].data(), static_cast<std::size_t>(counts_[c])};
}

void ConeModel::set_point(int c, int i, ConePoint p) {
    check_curve(c);
    if (i < 0 || i >= counts_[c])
        throw std::out_of_range("cone curve point " + std::to_string(i) + " does not exist");
    points_[c][i] = p;
}

bool ConeModel::add_point(int c, ConePoint p) {
    check_curve(c);
    if (counts_[c] >= max_points) return false;
    points_[c][counts_[c]++] = p;
    return true;
}

bool ConeModel::set_points(int c, std::span<const ConePoint> points) {
    check_curve(c);
    if (points.size() > static_cast<std::size_t>(max_points)) return false;
    // Filling the whole row first keeps the slots past the new count at (0, 0), which the
    // defaulted equality relies on: replacing 5 points with 2 leaves slots 2..4 zero rather than
    // stale.
    std::fill(points_[c].begin(), points_[c].end(), ConePoint{});
    std::copy(points.begin(), points.end(), points_[c].begin());
    counts_[c] = static_cast<int>(points.size());
    return true;
}

void ConeModel::clear() {
    for (auto& curve : points_) curve.fill(ConePoint{});
    counts_.fill(0);
}

void ConeModel::sort_points() {
    // A bubble sort, not std::stable_sort, only to keep the documented swap rule obvious:
    // neighbours swap when the left x is strictly greater, so equal x keep their order.
    for (int c = 0; c < cone_count; ++c) {
        auto& pts = points_[c];
        const int n = counts_[c];
        // Each pass bubbles the largest remaining x to the end, so pass k stops k slots early, and
        // a pass without a swap ends the curve. Curves of 0 or 1 point run no pass.
        for (int pass = 0; pass < n - 1; ++pass) {
            bool swapped = false;
            for (int i = 0; i < n - 1 - pass; ++i) {
                if (pts[i].x > pts[i + 1].x) {
                    std::swap(pts[i], pts[i + 1]);
                    swapped = true;
                }
            }
            if (!swapped) break;
        }
    }
}

double ConeModel::curve_value(int c, int x) const {
    check_curve(c);
    const auto& pts = points_[c];
    double y = cone_image_height;
    // Example with points (10, 200), (20, 100): x = 15 gives 200 + (-100)(5)/10 = 150, x = 10
    // gives 200, and x = 20 gives 300 because only a pair's left point is matched exactly.
    for (int i = 0; i + 1 < counts_[c]; ++i) {
        const ConePoint a = pts[i];
        const ConePoint b = pts[i + 1];
        if (a.x < x && x < b.x) {
            // Differences in double: coordinates read from a file may be far apart.
            y = a.y + (static_cast<double>(b.y) - a.y) * (static_cast<double>(x) - a.x) /
                          (static_cast<double>(b.x) - a.x);
        } else if (a.x == x) {
            y = a.y;
        }
    }
    return y;
}

}  // namespace tessaline::retina
