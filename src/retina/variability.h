#pragma once
#include <QString>
#include <array>

#include "colour/spectrum.h"
#include "retina/cone_model.h"
#include "retina/gains.h"

namespace tessaline::retina {

// The decorrelation window Panel_correlation is 7 pixels wide and covers 8 columns.
inline constexpr int correlation_window_width = 7;

// Variability of a window: how much the cone responses and pathway values change between
// the last two columns of the window (first + width - 1 and first + width).
struct Variability {
    std::array<double, 3> d_cone{};  // |dC1|, |dC2|, |dC3|
    std::array<double, 3> d_voie{};  // |dK|, |dP|, |dM|
    double s_cone = 0;               // 80 * (dC1 + dC2 + dC3)
    double s_voie = 0;               // 80 * (dK + dP + dM)
};

// Variability of the window starting at spectrum column `first` (any integer; columns
// outside the curves answer 0).
Variability calcul_redondance(const ConeModel& model, const Gains& gains, int first,
                              int window_width = correlation_window_width);

// Variability of the window starting at every column 0..480.
struct VariabilityEntry {
    double cone = 0, voie = 0;
};
using VariabilityTable = std::array<VariabilityEntry, colour::spectrum_columns>;
VariabilityTable trace_courbe_redondance(const ConeModel& model, const Gains& gains,
                                         int window_width = correlation_window_width);

// Height of a decorrelation bar for a difference d: Round(15 * d), within -30000..30000.
int correlation_bar_height(double d);
// "Cônes=" and "Voies=" followed by the total with 2 decimals.
QString cone_total_text(double s_cone);
QString voie_total_text(double s_voie);
// The decorrelation panel shows while the window's left edge is at most 30 pixels short of
// the spectrum's right end.
bool correlation_panel_visible(int window_left, int spectrum_left, int spectrum_width = 480);

// Rows of a curve dot for variability s at scale e on a picture of height h: the circle is
// inscribed between (x, row1) and (x + 5, row2), row1 = h - Round(e * s) and
// row2 = h - Round(e * s + 5) (row2 is the upper one for a positive s); each rounded term is
// kept within -30000..30000.
struct DotRows {
    int row1 = 0, row2 = 0;
};
DotRows variability_dot_rows(int picture_height, double scale, double s);

// Vertical scale of the pathway curve (echelle_voies): 0.1 at start and after every sweep,
// moved by 0.005 with "+" and "-". The cone curve always uses 0.1.
class VariabilityScale {
public:
    static constexpr double initial = 0.1;
    static constexpr double step = 0.005;
    static constexpr double cone_scale = 0.1;

    double echelle_voies() const { return echelle_; }
    void reset() { echelle_ = initial; }
    void plus() { echelle_ += step; }
    void moins() { echelle_ -= step; }
    // The shared handler of "courbe variabilité", "+" and "-", by the sender's tag: 1 ("+")
    // and 2 ("-") move the scale and call for a redisplay only (false); any other tag
    // restores the initial scale and calls for a new sweep (true).
    bool apply_button(int tag) {
        if (tag == 1) {
            plus();
            return false;
        }
        if (tag == 2) {
            moins();
            return false;
        }
        reset();
        return true;
    }
    // Lab_coeff_courbe: 10 * scale with 2 decimals ("1.00" at start, "1.05" after one "+").
    QString label_text() const;

private:
    double echelle_ = initial;
};

}  // namespace tessaline::retina
