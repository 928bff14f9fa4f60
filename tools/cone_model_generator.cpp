/*
 * Turns a tabulated CIE 1931 colour-matching-function file into cone models for the retina module.
 * read_cgats_cmf parses the header and three data rows into ColourMatchingFunctions, whose at
 * interpolates them. lms converts X, Y, Z at one wavelength to S, M, L, and DeficientCones wraps
 * that with a dropped or rescaled cone. make_cone_model normalises each curve to its peak and
 * samples it into image points, and generate_cone_model writes the default model and then one file
 * per entry of deficiency_models. Errors are thrown as FileError, so a failure stops before any
 * later file is written.
 */
#include "cone_model_generator.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>

#include "colour/rounding.h"
#include "core/file_error.h"
#include "retina/con_file.h"

namespace tessaline::tools {

namespace {

[[noreturn]] void fail(const QString& file, const QString& problem) {
    throw FileError(file.toStdString(), problem.toStdString());
}

// Returns the value from the first line that is exactly the keyword and one other word once runs
// of whitespace are collapsed. A matching line whose value is not a finite number fails at once,
// without trying later lines. No match fails after the loop, which is why no return is needed
// there.
double header_number(const QStringList& lines, const QString& keyword, const QString& file) {
    for (const QString& line : lines) {
        const QStringList words = line.simplified().split(QLatin1Char(' '));
        if (words.size() == 2 && words[0] == keyword) {
            bool ok = false;
            const double v = words[1].toDouble(&ok);
            if (ok && std::isfinite(v)) return v;
            fail(file, QStringLiteral("la valeur de %1 n'est pas un nombre").arg(keyword));
        }
    }
    fail(file, QStringLiteral("le mot-clé %1 manque").arg(keyword));
}

}  // namespace

double ColourMatchingFunctions::at(const std::vector<double>& f, double nm) const {
    if (f.empty() || step_nm <= 0) return 0;
    // Position counted in table steps: start 360, step 5 and nm 362 give pos 0.4, so the result is
    // f[0] plus 0.4 of the way to f[1]. Any nm before the first sample or after the last gives 0.
    const double pos = (nm - start_nm) / step_nm;
    if (pos < 0 || pos > static_cast<double>(f.size() - 1)) return 0;
    const auto i = static_cast<std::size_t>(pos);
    // Only pos equal to the last index reaches this line, where f[i + 1] would lie past the end.
    if (i + 1 >= f.size()) return f.back();
    const double t = pos - static_cast<double>(i);
    return f[i] + (f[i + 1] - f[i]) * t;
}

ColourMatchingFunctions read_cgats_cmf(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        fail(file, QStringLiteral("impossible d'ouvrir le fichier (%1)").arg(in.errorString()));
    const QStringList lines = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));

    const double start = header_number(lines, QStringLiteral("SPECTRAL_START_NM"), file);
    const double end = header_number(lines, QStringLiteral("SPECTRAL_END_NM"), file);
    const double bands = header_number(lines, QStringLiteral("SPECTRAL_BANDS"), file);
    // The band count must be a whole number from 2 to 10000 and the range must rise; at least 2
    // bands keeps the step division below finite.
    if (bands < 2 || bands > 10000 || bands != std::floor(bands) || end <= start)
        fail(file, QStringLiteral("l'intervalle des longueurs d'onde n'est pas valide"));
    const auto n = static_cast<std::size_t>(bands);

    std::vector<std::vector<double>> sets;
    // Only the first BEGIN_DATA line counts, and any text after the matching END_DATA is ignored.
    const qsizetype begin =
        lines.indexOf(QRegularExpression(QStringLiteral("^\\s*BEGIN_DATA\\s*$")));
    if (begin < 0) fail(file, QStringLiteral("le bloc BEGIN_DATA manque"));
    bool closed = false;
    for (qsizetype i = begin + 1; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line == QLatin1String("END_DATA")) {
            closed = true;
            break;
        }
        // Each non-blank line is one whole function of n values, so x̄, ȳ and z̄ are taken in line
        // order.
        if (line.isEmpty()) continue;
        std::vector<double> values;
        for (const QString& word : line.split(QRegularExpression(QStringLiteral("\\s+")))) {
            bool ok = false;
            const double v = word.toDouble(&ok);
            if (!ok || !std::isfinite(v))
                fail(file,
                     QStringLiteral("ligne %1 : « %2 » n'est pas un nombre").arg(i + 1).arg(word));
            values.push_back(v);
        }
        if (values.size() != n)
            fail(file, QStringLiteral("ligne %1 : %2 valeurs au lieu de %3")
                           .arg(i + 1)
                           .arg(values.size())
                           .arg(n));
        sets.push_back(std::move(values));
    }
    if (!closed) fail(file, QStringLiteral("le bloc de données n'est pas fermé par END_DATA"));
    if (sets.size() != 3)
        fail(file, QStringLiteral("%1 fonctions au lieu de 3 (x, y, z)").arg(sets.size()));

    ColourMatchingFunctions cmf;
    cmf.start_nm = start;
    // Bands are spaced evenly with both ends included: 360 to 830 nm over 471 bands gives a 1 nm
    // step.
    cmf.step_nm = (end - start) / (bands - 1);
    cmf.x = std::move(sets[0]);
    cmf.y = std::move(sets[1]);
    cmf.z = std::move(sets[2]);
    return cmf;
}

namespace {

// Smith and Pokorny (1975), from CIE 1931 X, Y, Z to S, M, L cone excitations (tiny negative
// values of the linear transform taken as 0).
std::array<double, 3> lms(const ColourMatchingFunctions& cmf, double nm) {
    // Outside the table at gives 0, so all three cones read 0 there.
    const double x = cmf.at(cmf.x, nm), y = cmf.at(cmf.y, nm), z = cmf.at(cmf.z, nm);
    return {std::max(0.0, 0.00801 * z),                               // S
            std::max(0.0, -0.15514 * x + 0.45684 * y + 0.03286 * z),  // M
            std::max(0.0, 0.15514 * x + 0.54312 * y - 0.03286 * z)};  // L
}

// Wavelength of the last sample, start plus step times (count - 1); x must hold at least one
// value.
double table_end_nm(const ColourMatchingFunctions& cmf) {
    return cmf.start_nm + cmf.step_nm * static_cast<double>(cmf.x.size() - 1);
}

// Index of the cone a dichromat lacks (0 S, 1 M, 2 L). None and the anomalous cases give -1, which
// matches no cone.
int missing_cone(ConeDeficiency d) {
    switch (d) {
        case ConeDeficiency::protanope:
            return 2;
        case ConeDeficiency::deuteranope:
            return 1;
        case ConeDeficiency::tritanope:
            return 0;
        default:
            return -1;
    }
}

// The fundamentals as seen with `deficiency`: an anomalous curve is read at the wavelength
// that its unshifted peak maps to.
class DeficientCones {
public:
    DeficientCones(const ColourMatchingFunctions& cmf, ConeDeficiency deficiency)
        : cmf_(cmf), missing_(missing_cone(deficiency)) {
        // shift runs in the body, after cmf_ is bound and scale_ holds {1, 1, 1}. It asks
        // cone_peak_nm for the unshifted peak, which builds its own DeficientCones with no
        // deficiency, so the call does not loop.
        if (deficiency == ConeDeficiency::protanomal) shift(2, protanomal_shift_nm);
        if (deficiency == ConeDeficiency::deuteranomal) shift(1, deuteranomal_shift_nm);
    }
    // Reads the unshifted fundamental at nm * scale_[c], so only a rescaled cone differs from lms.
    double operator()(int c, double nm) const {
        if (c == missing_) return 0;
        return lms(cmf_, nm * scale_[c])[c];
    }
    bool present(int c) const { return c != missing_; }

private:
    void shift(int c, double nm) {
        const double peak = cone_peak_nm(cmf_, c);
        // Makes the curve reach its peak value at peak + nm. With a peak at 560 nm and a shift of
        // -20, scale is 560 / 540, and reading at 540 nm looks up 560 nm.
        scale_[c] = peak / (peak + nm);
    }
    // Held by reference, so the functions passed in must outlive this object; every use here is
    // local to one call.
    const ColourMatchingFunctions& cmf_;
    int missing_;
    std::array<double, 3> scale_{1, 1, 1};
};

}  // namespace

double cone_peak_nm(const ColourMatchingFunctions& cmf, int c, ConeDeficiency deficiency) {
    const DeficientCones cones(cmf, deficiency);
    // best starts below any lms value, which max clamps to 0 or more, so the first sample is
    // always taken. A missing cone reads 0 everywhere and returns start_nm.
    double best_nm = cmf.start_nm, best = -1;
    // Each wavelength is computed from i rather than by adding 0.1 repeatedly, so rounding does
    // not drift over a long table. Ties keep the shorter wavelength because only a strictly larger
    // value replaces best.
    for (int i = 0; cmf.start_nm + 0.1 * i <= table_end_nm(cmf); ++i) {
        const double nm = cmf.start_nm + 0.1 * i;
        const double v = cones(c, nm);
        if (v > best) {
            best = v;
            best_nm = nm;
        }
    }
    return best_nm;
}

retina::ConeModel make_cone_model(const ColourMatchingFunctions& cmf) {
    return make_cone_model(cmf, ConeDeficiency::none);
}

retina::ConeModel make_cone_model(const ColourMatchingFunctions& cmf, ConeDeficiency deficiency) {
    const DeficientCones cones(cmf, deficiency);
    // Each curve is normalised to its peak over the table's wavelengths. A shifted curve takes
    // the same values at other wavelengths, so it shares its peak and still reaches row 20.
    std::array<double, 3> peak{};
    // Peaks come from the table's own rows of the unshifted fundamentals, not from the 0.1 nm
    // scan.
    for (std::size_t i = 0; i < cmf.x.size(); ++i) {
        const auto v = lms(cmf, cmf.start_nm + cmf.step_nm * static_cast<double>(i));
        for (int c = 0; c < 3; ++c) peak[c] = std::max(peak[c], v[c]);
    }

    // A normalised value of 1 lands peak_height rows above the bottom, that is 20 rows below the
    // top of the image.
    constexpr int peak_height = retina::cone_image_height - 20;
    constexpr int column_step = 5;
    retina::ConeModel model;
    auto add_column = [&](int column) {
        for (int c = 0; c < 3; ++c) {
            if (!cones.present(c)) continue;
            // Columns 0 to 481 cover 400 to 688.6 nm. A missing cone, or a wavelength read beyond
            // the table, gives 0 and so a point on the bottom row.
            const double v = cones(c, 400 + 0.6 * column);
            // A curve with no positive value anywhere would divide by 0; it is drawn flat at the
            // bottom instead.
            const double s = peak[c] > 0 ? v / peak[c] : 0;
            model.add_point(
                c, {column, retina::cone_image_height - colour::round_int(peak_height * s)});
        }
    };
    // Columns 0 to 480 by 5 give 97 columns, and 481 makes 98, so each present curve gets 98
    // points in rising column order.
    for (int column = 0; column <= 480; column += column_step) add_column(column);
    add_column(481);
    return model;
}

void generate_cone_model(const QString& sources_dir, const QString& data_dir) {
    const auto cmf =
        read_cgats_cmf(QDir(sources_dir).filePath(QStringLiteral("CIE1931-2deg-XYZ.cmf")));
    retina::write_con_file(make_cone_model(cmf),
                           QDir(data_dir).filePath(QString::fromLatin1(cone_model_file_name)));
    // Each deficiency model is written after the default one, in the array's order, and the first
    // error thrown stops the rest.
    for (const DeficiencyModel& m : deficiency_models)
        retina::write_con_file(make_cone_model(cmf, m.deficiency),
                               QDir(data_dir).filePath(QString::fromLatin1(m.file_name)));
}

}  // namespace tessaline::tools
