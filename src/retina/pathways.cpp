/*
 * Turns the three cone curves of a ConeModel into weighted cone responses and the konio, parvo and
 * magno pathway values, then into rows of the pathway graph, and makes the graph's labels and
 * legends. val_voies holds the one formula. pathway_values, voies_courbe and remplissage_voies all
 * feed it raw sensitivities (cone_image_height minus the curve row), and pathway_row turns each
 * value into a graph row. remplissage_voies does this for a run of columns. The labels print
 * values with one decimal.
 */
#include "retina/pathways.h"

#include "colour/number_text.h"

namespace tessaline::retina {

// Each raw sensitivity is scaled by its cone's gain before the three are combined, with cone 0 as
// S, 1 as M and 2 as L. With unit gains, r1 = 10, r2 = 50 and r3 = 80 give 'k' -120, 'p' 30 and
// 'm' 130.
double val_voies(char kind, double r1, double r2, double r3, const Gains& gains) {
    const double s = gains.cone[0] * r1;
    const double m = gains.cone[1] * r2;
    const double l = gains.cone[2] * r3;
    switch (kind) {
        case 'k':
            return s - (l + m);
        case 'p':
            return l - m;
        case 'm':
            return m + l;
        default:
            return 0;
    }
}

PathwayValues pathway_values(const std::array<double, 3>& raw, const Gains& gains) {
    PathwayValues v;
    // These are the same gain-times-raw products that val_voies forms inside, kept so the C1..C3
    // labels show what the pathways were built from.
    for (int c = 0; c < 3; ++c) v.reponse_cone[c] = gains.cone[c] * raw[c];
    v.konio = val_voies('k', raw[0], raw[1], raw[2], gains);
    v.parvo = val_voies('p', raw[0], raw[1], raw[2], gains);
    v.magno = val_voies('m', raw[0], raw[1], raw[2], gains);
    return v;
}

// The zero line is at image_height - 110, and positive values go up by 0.18 px per unit. With
// height 220, a value of 600 gives row 2 and -600 gives row 218. The caller rounds.
double pathway_row(double value, int image_height) {
    return (image_height - 110) - 0.18 * value;
}

double voies_courbe(char kind, double y1, double y2, double y3, const Gains& gains,
                    int image_height) {
    // A curve row of cone_image_height (an uncovered column) becomes a raw sensitivity of 0.
    const double v = val_voies(kind, cone_image_height - y1, cone_image_height - y2,
                               cone_image_height - y3, gains);
    return pathway_row(v, image_height);
}

std::vector<PathwayColumn> remplissage_voies(const ConeModel& model, const Gains& gains, int first,
                                             int last, int image_height) {
    std::vector<PathwayColumn> out;
    // The reserve below counts last - first + 1 columns, both ends included.
    if (last < first) return out;
    out.reserve(static_cast<std::size_t>(last - first) + 1);
    for (int x = first; x <= last; ++x) {
        PathwayColumn col;
        col.column = x;
        std::array<double, 3> raw{};
        for (int c = 0; c < 3; ++c) {
            col.y_courbe[c] = model.curve_value(c, x);
            // Same conversion as voies_courbe, done once per cone so y_courbe keeps the unrounded
            // row.
            raw[c] = cone_image_height - col.y_courbe[c];
        }
        col.values = pathway_values(raw, gains);
        col.row_konio = pathway_row(col.values.konio, image_height);
        col.row_parvo = pathway_row(col.values.parvo, image_height);
        col.row_magno = pathway_row(col.values.magno, image_height);
        out.push_back(col);
    }
    return out;
}

QString pathway_label_text(char kind, double value) {
    // Any kind other than 'k' or 'p' is labelled "M=".
    const char* prefix = kind == 'k' ? "K=" : kind == 'p' ? "P=" : "M=";
    return QString::fromLatin1(prefix) + QString::fromStdString(colour::fixed_text(value, 1));
}

// Cone indices 0..2 are shown as C1..C3.
QString cone_label_text(int cone, double value) {
    return QStringLiteral("C%1=").arg(cone + 1) +
           QString::fromStdString(colour::fixed_text(value, 1));
}

// Positions in graph pixels, one line every 15 rows, all in the left margin.
std::array<PathwayLegend, 3> pathway_legends() {
    return {{{5, 160, QStringLiteral("Konio(S-(L+M))Bleu/jaune")},
             {5, 175, QStringLiteral("Parvo (L-M) Rouge/vert")},
             {5, 190, QStringLiteral("Magno (L+M)=luminance")}}};
}

}  // namespace tessaline::retina
