#pragma once
#include <QString>
#include <array>
#include <vector>

#include "retina/cone_model.h"
#include "retina/gains.h"

namespace tessaline::retina {

// The pathway graph image: 480 x 220, zero line at row 220 - 110.
inline constexpr int pathway_image_height = 220;

// Cone responses C1..C3 (gain x raw sensitivity) and the three pathway values at a column.
// konio K = S - (L + M), parvo P = L - M, magno M = L + M, with S, M, L the weighted
// responses of cones 1, 2, 3. K spans about -600..300, P -300..300, M 0..600.
struct PathwayValues {
    std::array<double, 3> reponse_cone{};  // C1, C2, C3
    double konio = 0, parvo = 0, magno = 0;
};

// Value of one pathway, kind 'k', 'p' or 'm' (any other kind gives 0), from the raw
// sensitivities R_c = 300 - y_c and the gains.
double val_voies(char kind, double r1, double r2, double r3, const Gains& gains);

// All pathway values and weighted cone responses from the raw sensitivities.
PathwayValues pathway_values(const std::array<double, 3>& raw, const Gains& gains);

// Graph row of a pathway value: (image height - 110) - 0.18 * value, not rounded.
double pathway_row(double value, int image_height = pathway_image_height);

// Graph row of one pathway for the three (unrounded) curve rows y1..y3.
double voies_courbe(char kind, double y1, double y2, double y3, const Gains& gains,
                    int image_height = pathway_image_height);

// Everything the pathway graph needs at one column.
struct PathwayColumn {
    int column = 0;
    std::array<double, 3> y_courbe{};  // unrounded curve rows, 300 where uncovered
    PathwayValues values;
    double row_konio = 0, row_parvo = 0, row_magno = 0;  // graph rows, not rounded
};

// The pathways of columns first..last (both included; empty when last < first). The sweep
// asks for 1..480 (each column drawn as a small ellipse from (X - 2, Round(row)) to
// (X + 2, Round(row + 2))); the read-out asks for one column (the markers).
std::vector<PathwayColumn> remplissage_voies(const ConeModel& model, const Gains& gains, int first,
                                             int last, int image_height = pathway_image_height);

// Label texts: "K=", "P=" or "M=" followed by the value with one decimal ("K=-12.5"), and
// "C1=".."C3=" followed by a weighted cone response with one decimal (cone 0..2).
QString pathway_label_text(char kind, double value);
QString cone_label_text(int cone, double value);

// The three legends of the full graph and where they are written.
struct PathwayLegend {
    int x, y;
    QString text;
};
std::array<PathwayLegend, 3> pathway_legends();

}  // namespace tessaline::retina
