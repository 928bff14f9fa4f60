/*
 * Builds the text of the colour-matching log: two fixed headers of ten tab-joined column names,
 * and one line per match. In each line the background and reference come from their colour values
 * and the pupil's three captions are copied as given. HSL lines give the two colours' hue,
 * saturation and lightness to three decimals, RGB lines give integers. Each line, but not the
 * headers, passes through colour::met_virgule before it is returned.
 */
#include "anomaloscope/matching_log.h"

#include <QStringList>

#include "colour/hsl.h"
#include "colour/number_text.h"

namespace tessaline::anomaloscope {

namespace {

QChar tab() {
    return QLatin1Char('\t');
}

// Goes through std::string to reach colour::met_virgule; the pupil's captions are inside the line,
// so their points are replaced too.
QString with_decimal_commas(const QString& line) {
    return QString::fromStdString(colour::met_virgule(line.toStdString()));
}

}  // namespace

// The column order must match hsl_log_line's fields: the gap, then the background, reference and
// pupil triples.
QString hsl_header() {
    return QStringList{QStringLiteral("Ecart."), QStringLiteral("H_fond"), QStringLiteral("S_fond"),
                       QStringLiteral("L_fond"), QStringLiteral("H_ref"),  QStringLiteral("S_ref"),
                       QStringLiteral("L_ref"),  QStringLiteral("H_util"), QStringLiteral("S_util"),
                       QStringLiteral("L_util")}
        .join(tab());
}

QString rgb_header() {
    return QStringList{QStringLiteral("Ecart."), QStringLiteral("R_fond"), QStringLiteral("V_fond"),
                       QStringLiteral("B_fond"), QStringLiteral("R_ref"),  QStringLiteral("V_ref"),
                       QStringLiteral("B_ref"),  QStringLiteral("R_util"), QStringLiteral("V_util"),
                       QStringLiteral("B_util")}
        .join(tab());
}

QString three_decimals(double x) {
    return QString::fromStdString(colour::fixed_text(x, 3));
}

QString hsl_log_line(int gap, colour::ColourValue background, colour::ColourValue reference,
                     const QString& user_h, const QString& user_s, const QString& user_l) {
    const colour::Hsl fond = colour::couleur_vers_hsl(background);
    const colour::Hsl ref = colour::couleur_vers_hsl(reference);
    const QString space = QStringLiteral(" ");
    // The space after each reference field is part of the line's fixed text, so the spreadsheet
    // columns depend on it.
    const QStringList fields{QString::number(gap),
                             three_decimals(fond.h),
                             three_decimals(fond.s),
                             three_decimals(fond.l),
                             three_decimals(ref.h) + space,
                             three_decimals(ref.s) + space,
                             three_decimals(ref.l) + space,
                             user_h,
                             user_s,
                             user_l};
    // The fields are joined first and replaced once, e.g. "0.804" becomes "0,804" in every column.
    return with_decimal_commas(fields.join(tab()));
}

QString rgb_log_line(int gap, colour::ColourValue background, colour::ColourValue reference,
                     const QString& user_r, const QString& user_g, const QString& user_b) {
    // RGB components are integers, so only the pupil's captions can hold points for the
    // replacement to change.
    const QStringList fields{QString::number(gap),
                             QString::number(colour::red_of(background)),
                             QString::number(colour::green_of(background)),
                             QString::number(colour::blue_of(background)),
                             QString::number(colour::red_of(reference)),
                             QString::number(colour::green_of(reference)),
                             QString::number(colour::blue_of(reference)),
                             user_r,
                             user_g,
                             user_b};
    return with_decimal_commas(fields.join(tab()));
}

}  // namespace tessaline::anomaloscope
