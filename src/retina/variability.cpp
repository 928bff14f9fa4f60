/*
 * Measures how much the cone responses and pathway values change between two neighbouring spectrum
 * columns, sweeps that measure across the spectrum into a table, and formats the numbers and
 * positions the panel and curve dots need. Each measurement reads its two columns through
 * column_readout, so it depends on the model and gains only through that call.
 */
#include "retina/variability.h"

#include <algorithm>
#include <cmath>

#include "colour/number_text.h"
#include "colour/rounding.h"
#include "retina/response_table.h"

namespace tessaline::retina {

namespace {

struct Sample {
    std::array<double, 3> cone{};
    std::array<double, 3> voie{};
};

Sample sample(const ConeModel& model, const Gains& gains, int column) {
    const PathwayValues v = column_readout(model, gains, column).voies;
    // Reorders the pathways as konio, parvo, magno to match the order of d_voie.
    return {v.reponse_cone, {v.konio, v.parvo, v.magno}};
}

}  // namespace

Variability calcul_redondance(const ConeModel& model, const Gains& gains, int first,
                              int window_width) {
    Variability out;
    // Walking the window column by column keeps only the change between its last two
    // columns, so those two are all that is computed.
    if (window_width < 1) return out;
    // The compared columns are first + width - 1 and first + width; with first 0 and the default
    // width 7, these are columns 6 and 7.
    const int last = first + window_width;
    const Sample before = sample(model, gains, last - 1);
    const Sample after = sample(model, gains, last);
    for (int i = 0; i < 3; ++i) {
        out.d_cone[i] = std::abs(before.cone[i] - after.cone[i]);
        out.d_voie[i] = std::abs(before.voie[i] - after.voie[i]);
    }
    // Scaled by 80, so differences that add up to 0.1 give a total of 8.
    out.s_cone = 80 * (out.d_cone[0] + out.d_cone[1] + out.d_cone[2]);
    out.s_voie = 80 * (out.d_voie[0] + out.d_voie[1] + out.d_voie[2]);
    return out;
}

VariabilityTable trace_courbe_redondance(const ConeModel& model, const Gains& gains,
                                         int window_width) {
    VariabilityTable table{};
    for (int column = 0; column < colour::spectrum_columns; ++column) {
        const Variability v = calcul_redondance(model, gains, column, window_width);
        table[column] = {v.s_cone, v.s_voie};
    }
    return table;
}

int correlation_bar_height(double d) {
    // For example, d = 2 gives a bar 30 pixels high.
    return colour::round_to_pixel(15 * d);
}

QString cone_total_text(double s_cone) {
    return QString::fromUtf8("Cônes=") + QString::fromStdString(colour::fixed_text(s_cone, 2));
}

QString voie_total_text(double s_voie) {
    return QString::fromUtf8("Voies=") + QString::fromStdString(colour::fixed_text(s_voie, 2));
}

bool correlation_panel_visible(int window_left, int spectrum_left, int spectrum_width) {
    return window_left <= spectrum_left + spectrum_width - 30;
}

DotRows variability_dot_rows(int picture_height, double scale, double s) {
    // For example, h 200, scale 0.1 and s 100 give rows 200 - 10 = 190 and 200 - 15 = 185.
    return {picture_height - colour::round_to_pixel(scale * s),
            picture_height - colour::round_to_pixel(scale * s + 5)};
}

QString VariabilityScale::label_text() const {
    return QString::fromStdString(colour::fixed_text(10 * echelle_, 2));
}

}  // namespace tessaline::retina
