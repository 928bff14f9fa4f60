#pragma once
#include <QString>
#include <array>
#include <span>

namespace tessaline::farnsworth {

// Number of movable caps of the Farnsworth D-15; the pilot is cap 0 and stays first.
inline constexpr int d15_cap_count = 15;

// A point of the CIELUV chromatic plane (L* is not used by the scores).
struct CapUv {
    double u = 0.0;
    double v = 0.0;
};

// u*, v* of the pilot (index 0) and of caps 1..15 of the standard Farnsworth D-15, as used by
// the scoring program of Vingrys & King-Smith (1988). The published scores depend on this very
// table (not on a conversion of the caps' x, y), so it is kept unchanged. Σu* = 41.26,
// Σv* = -4.92.
extern const std::array<CapUv, d15_cap_count + 1> d15_caps_uv;

// Major radius of the perfect arrangement 1..15 with this table, as printed by the scoring
// program (Vingrys & King-Smith 1988); the C-index is relative to it.
inline constexpr double d15_perfect_major_radius = 9.234669;

// What an arrangement indicates. An arrangement counts as abnormal only when its C-index is
// above 1.78; an abnormal arrangement is then typed by its confusion angle, with the ranges
// of Vingrys & King-Smith (1988) as applied by the R package CVD: protan 3° < angle < 17°,
// deutan -11° < angle < -4°, tritan -90° < angle < -70°. Outside those ranges it is abnormal
// without a clear axis; so is an axis just past -90°, which the method gives as +80° to +90°.
// A C-index of 1.78 or less is normal whatever the angle: the angle of a near-perfect
// arrangement only says which few caps were swapped, not a defect. The unrounded values are
// compared, not the ones shown.
enum class D15Interpretation { normal, protan, deutan, tritan, abnormal_without_axis };

// The moment-of-inertia scores of Vingrys & King-Smith (1988).
struct D15Scores {
    double confusion_angle = 0.0;  // degrees counter-clockwise from +u*, within ±90.01
    double major_radius = 0.0;     // R0 = sqrt(major moment / N), u*v* units, >= 0
    double minor_radius = 0.0;     // R1 = sqrt(minor moment / N), 0 <= R1 <= R0
    double total_error = 0.0;      // TES = sqrt(R0² + R1²)
    double s_index = 0.0;          // selectivity R0 / R1, >= 1 (infinite when R1 = 0)
    double c_index = 0.0;          // confusion R0 / R2, 1.00 for the perfect arrangement
    D15Interpretation interpretation = D15Interpretation::normal;
};

// Sums over the colour difference vectors (Δu, Δv) of an arrangement: Σ Δu², Σ Δv², Σ Δu Δv.
struct CdvSums {
    double uu = 0.0;
    double vv = 0.0;
    double uv = 0.0;
};

// The scores from the sums of `vector_count` colour difference vectors, with
// `perfect_major_radius` the major radius of the test's perfect arrangement: the
// moment-of-inertia part of Vingrys & King-Smith (1988), usable for any panel test. Throws
// std::invalid_argument unless both are > 0. Principal axis
// θ0 = ½ atan(2 UV / (UU - VV)), or 0.7854 rad when UU = VV; the other axis 1.5708 rad away;
// the angle is converted with 57.3 degrees per radian. These constants are the program's own:
// with them the perfect D-15 gives the printed 61.98° (exact π gives 61.97°).
D15Scores vks_scores(const CdvSums& sums, int vector_count, double perfect_major_radius);

// The scores of a D-15 arrangement: `order` holds the 15 cap numbers placed after the pilot,
// first to last. The 15 vectors run pilot -> order[0] -> ... -> order[14]; none closes the
// loop back to the pilot. Throws std::invalid_argument unless `order` is a permutation of
// 1..15 (wrong length, a number outside 1..15, or a cap given twice). Since the caps are
// distinct and not collinear, both radii are then > 0 and every score is finite.
D15Scores d15_scores(std::span<const int> order);

// The type indicated by a confusion angle (degrees) and a C-index, by the rule above. The
// range bounds are exclusive; a C-index of exactly 1.78 is normal.
D15Interpretation d15_interpretation(double confusion_angle, double c_index);

// Short French text of an interpretation, for display under the board.
QString d15_interpretation_text(D15Interpretation interpretation);

}  // namespace tessaline::farnsworth
