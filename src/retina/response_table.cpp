#include "retina/response_table.h"

#include <algorithm>
#include <limits>

#include "colour/number_text.h"
#include "colour/rounding.h"

namespace tessaline::retina {

using colour::round_int;

namespace {

// A response in the table's 32-bit range: files may hold any 32-bit coordinates, and a
// far-off point must give a large response, not an overflow.
std::int32_t response_of(double y, double gain) {
    const double sensitivity = cone_image_height - static_cast<double>(colour::round_half_even(y));
    const long long r = colour::round_half_even(sensitivity * gain);
    return static_cast<std::int32_t>(std::clamp<long long>(
        r, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

ColumnReadout column_readout(const ConeModel& model, const Gains& gains, int column) {
    ColumnReadout r;
    r.column = column;
    r.wavelength = colour::wavelength_of_column(column);
    std::array<double, 3> raw{};
    for (int c = 0; c < 3; ++c) {
        r.y_courbe[c] = model.curve_value(c, column);
        raw[c] = cone_image_height - r.y_courbe[c];
        // The gain enters once, as a factor of the sensitivity read on the unscaled curve.
        r.reponse[c] = response_of(r.y_courbe[c], gains.cone[c]);
    }
    r.voies = pathway_values(raw, gains);
    return r;
}

int cone_marker_top(double gain, double y, int image_top) {
    return round_int((1 - gain) * cone_image_height + image_top + gain * y - 5);
}

QString response_line(double hue, const std::array<std::int32_t, 3>& reponse) {
    return QString::fromStdString(colour::fixed_text(hue, 4)) + QLatin1Char('[') +
           QString::number(reponse[0]) + QLatin1Char(' ') + QString::number(reponse[1]) +
           QLatin1Char(' ') + QString::number(reponse[2]) + QLatin1Char(']');
}

namespace {

bool all_zero(const std::array<std::int32_t, 3>& r) {
    return r[0] == 0 && r[1] == 0 && r[2] == 0;
}

// hue_ambigue of each column: the last later column Z (up to 479) whose responses are at
// least those of X while those of Z + 1 are at most them, so the responses of X lie on the
// falling stretch between Z and Z + 1.
void mark_ambiguous_hues(HueTable& table) {
    constexpr int n = colour::spectrum_columns;
    for (int x = 0; x < n; ++x) table[x].hue_ambigue = table[x].hue;
    for (int x = 0; x < n; ++x) {
        const auto& r = table[x].reponse;
        for (int z = n - 2; z > x; --z) {  // the last match wins, so search from the end
            const auto& rz = table[z].reponse;
            const auto& rz1 = table[z + 1].reponse;
            if (rz[0] >= r[0] && rz1[0] <= r[0] && rz[1] >= r[1] && rz1[1] <= r[1] &&
                rz[2] >= r[2] && rz1[2] <= r[2] && !all_zero(rz)) {
                table[x].hue_ambigue = table[z].hue;
                break;
            }
        }
        if (all_zero(r)) table[x].hue = -1;
    }
}

}  // namespace

ResponseTable sweep(const ConeModel& model, const Gains& gains) {
    ResponseTable out;
    out.memo_lines.reserve(colour::spectrum_columns);
    for (int x = 0; x < colour::spectrum_columns; ++x) {
        HueEntry& e = out.table_teintes[x];
        e.hue = colour::coordtohue(x);
        e.reponse = column_readout(model, gains, x).reponse;
        out.memo_lines.append(response_line(e.hue, e.reponse));
    }
    mark_ambiguous_hues(out.table_teintes);
    return out;
}

}  // namespace tessaline::retina
