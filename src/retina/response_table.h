#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "colour/spectrum.h"
#include "retina/cone_model.h"
#include "retina/gains.h"
#include "retina/pathways.h"

namespace tessaline::retina {

// Response of the three cones at one spectrum column, the one computation shared by the
// sweep, the spectrum read-out, the pixel inspector and the variability curve, so every
// number the page shows agrees. The gain is applied once:
//   response_c = Round((300 - Round(y_c)) * gain_c), y_c the curve row at the column.
struct ColumnReadout {
    int column = 0;
    int wavelength = 0;                     // nm, Round(400 + 0.6 * column)
    std::array<double, 3> y_courbe{};       // curve rows, unrounded; 300 where uncovered
    std::array<std::int32_t, 3> reponse{};  // integer responses of cones 1, 2, 3
    PathwayValues voies;                    // from the unrounded rows, as the pathway graph
};

// Any integer column is accepted (negative columns come from pink pixels); uncovered columns
// answer 0 everywhere.
ColumnReadout column_readout(const ConeModel& model, const Gains& gains, int column);

// Top of a cone marker in window pixels: Round((1 - g) * 300 + image_top + g * y - 5), the
// marker sitting on the curve as drawn with gain g.
int cone_marker_top(double gain, double y, int image_top);

// One entry of table_teintes per spectrum column.
struct HueEntry {
    double hue = 0;          // coordtohue(column), or -1 when the three responses are 0
    double hue_ambigue = 0;  // hue of a later column whose responses bracket these, or hue
    std::array<std::int32_t, 3> reponse{};
};
using HueTable = std::array<HueEntry, colour::spectrum_columns>;

// The response list line of one column: the hue with 4 decimals and a decimal point, then
// the three responses in brackets separated by single spaces, e.g. "0.9375[0 0 0]".
QString response_line(double hue, const std::array<std::int32_t, 3>& reponse);

// Result of a sweep over the 481 columns.
struct ResponseTable {
    HueTable table_teintes{};
    QStringList memo_lines;  // the lines of Memo1, column 0 first
};

// The full sweep: responses of every column (as column_readout), the Memo1 lines and the
// ambiguity marking of table_teintes. For each column X, every Z from X + 1 to 479 whose
// responses are not all 0 and, cone by cone, are >= those of X while the responses of Z + 1
// are <= them, sets hue_ambigue of X to the hue of Z (the last such Z wins); a column with
// three zero responses then gets hue -1.
ResponseTable sweep(const ConeModel& model, const Gains& gains);

}  // namespace tessaline::retina
