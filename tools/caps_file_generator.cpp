/*
 * Derives the D-15 cap colours from the CIE diagram picture and writes them as the caps file.
 * place_caps reads each cap's pixel and runs the cap test's own label scan on a copy of the
 * picture. cap_problems then checks that result against the same decoded picture.
 * generate_caps_file calls these in that order and writes the caps file only when no problem is
 * found, so an unsuitable diagram leaves any existing file unchanged.
 */
#include "caps_file_generator.h"

#include <QDir>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "canvas/colour_labels.h"
#include "canvas/fonts.h"
#include "canvas/jpeg_codec.h"
#include "canvas/painter.h"
#include "canvas/pixels.h"
#include "cie_diagram_generator.h"
#include "core/file_error.h"

namespace tessaline::tools {

namespace {

// The cap test's own matching rule: each channel differs by less than this.
constexpr int scan_tolerance = 3;

// The pilot is cap 0. Other caps carry two numbers: k + 1 as the cap's number and k as its D-15
// number, so k = 3 gives "pastille 4 (D-15 n° 3)".
QString cap_name(std::size_t k) {
    return k == 0 ? QStringLiteral("pastille 1 (pilote)")
                  : QStringLiteral("pastille %1 (D-15 n° %2)").arg(k + 1).arg(k);
}

QString rgb_text(colour::ColourValue c) {
    return QStringLiteral("(%1, %2, %3)")
        .arg(colour::red_of(c))
        .arg(colour::green_of(c))
        .arg(colour::blue_of(c));
}

// The comparison is strict, so tolerance 3 accepts per-channel differences of 0 to 2 only.
bool close(colour::ColourValue a, colour::ColourValue b, int tolerance) {
    return std::abs(colour::red_of(a) - colour::red_of(b)) < tolerance &&
           std::abs(colour::green_of(a) - colour::green_of(b)) < tolerance &&
           std::abs(colour::blue_of(a) - colour::blue_of(b)) < tolerance;
}

double distance(QPoint a, QPoint b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

}  // namespace

// Flooring, not truncation, picks the pixel whose square [i, i + 1) contains the point, even for
// negative coordinates; a point at 173.7 maps to pixel 173.
QPoint cap_pixel(std::size_t k) {
    const QPointF p = chromaticity_to_pixel(d15_caps.at(k).x, d15_caps.at(k).y);
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

// The first loop fills point, colour and computed for every cap and leaves found empty. Labels are
// drawn on `copy`, which detaches from `diagram`, so the caller's image keeps its unlabelled
// pixels for cap_problems. The scan's results are indexed in the same order as `colours`, which
// lets found[k] go back to cap k.
std::vector<CapPlacement> place_caps(const QImage& diagram) {
    std::vector<CapPlacement> placement;
    std::vector<colour::ColourValue> colours;
    for (std::size_t k = 0; k < d15_caps.size(); ++k) {
        const QPoint p = cap_pixel(k);
        const colour::ColourValue c = canvas::pixel(diagram, p.x(), p.y());
        placement.push_back({p, c, chromaticity_colour(d15_caps[k].x, d15_caps[k].y), {}});
        colours.push_back(c);
    }
    QImage copy = diagram;
    canvas::Canvas canvas(copy);
    canvas.font = canvas::program_font(QStringLiteral("Small Fonts"), 7);
    canvas.pen.colour = colour::black;
    canvas.brush.colour = colour::white;
    const auto found = canvas::label_colour_matches(canvas, colours, true, scan_tolerance);
    for (std::size_t k = 0; k < placement.size(); ++k) placement[k].found = found[k];
    return placement;
}

QStringList cap_problems(const QImage& diagram, const std::vector<CapPlacement>& placement) {
    QStringList problems;
    // Truncating 6.0 gives 6, the half-width of the square searched around each other cap.
    const int reach = static_cast<int>(cap_match_distance);
    for (std::size_t k = 0; k < placement.size(); ++k) {
        const CapPlacement& cap = placement[k];
        // Passing the tolerance plus one makes the strict test accept differences up to
        // cap_colour_tolerance itself, so 4 passes and 5 fails.
        if (!close(cap.colour, cap.computed, cap_colour_tolerance + 1))
            problems << QStringLiteral(
                            "%1 : couleur %2 au point (%3, %4), loin de %5 calculée "
                            "pour x %6, y %7")
                            .arg(cap_name(k), rgb_text(cap.colour))
                            .arg(cap.point.x())
                            .arg(cap.point.y())
                            .arg(rgb_text(cap.computed))
                            .arg(d15_caps[k].x)
                            .arg(d15_caps[k].y);
        // A cap can yield both a colour fault and a scan fault; each adds its own sentence.
        if (!cap.found)
            problems << QStringLiteral("%1 : couleur introuvable").arg(cap_name(k));
        else if (distance(*cap.found, cap.point) > cap_match_distance)
            problems << QStringLiteral(
                            "%1 : trouvée en (%2, %3), à %4 pixels de son point (%5, %6)")
                            .arg(cap_name(k))
                            .arg(cap.found->x())
                            .arg(cap.found->y())
                            .arg(distance(*cap.found, cap.point), 0, 'f', 1)
                            .arg(cap.point.x())
                            .arg(cap.point.y());
        // Cap k's colour anywhere near another cap's point would put its label there.
        for (std::size_t j = 0; j < placement.size(); ++j) {
            if (j == k) continue;
            const QPoint centre = placement[j].point;
            bool near_other = false;
            // The scan visits a 13 x 13 square and keeps only points within the circle of radius
            // cap_match_distance that lie inside the picture. The bounds tests come before the
            // pixel read, so the && chain never reads outside the image. Both loops stop at the
            // first matching pixel.
            for (int x = centre.x() - reach; x <= centre.x() + reach && !near_other; ++x)
                for (int y = centre.y() - reach; y <= centre.y() + reach && !near_other; ++y)
                    near_other = distance(QPoint(x, y), centre) <= cap_match_distance && x >= 0 &&
                                 y >= 0 && x < diagram.width() && y < diagram.height() &&
                                 close(canvas::pixel(diagram, x, y), cap.colour, scan_tolerance);
            if (near_other)
                problems << QStringLiteral("%1 : sa couleur se trouve près du point de la %2")
                                .arg(cap_name(k), cap_name(j));
        }
    }
    return problems;
}

// The header comes first, so an empty list still yields the header line. Colour (12, 200, 7)
// becomes "12;200;7;\r\n".
QByteArray caps_file_text(const std::vector<colour::ColourValue>& colours) {
    QByteArray text("R;V;B;\r\n");
    for (const colour::ColourValue c : colours)
        text += QByteArray::number(colour::red_of(c)) + ';' +
                QByteArray::number(colour::green_of(c)) + ';' +
                QByteArray::number(colour::blue_of(c)) + ";\r\n";
    return text;
}

void generate_caps_file(const QString& data_dir) {
    const QString picture = QDir(data_dir).filePath(QString::fromLatin1(cie_diagram_file_name));
    const QImage diagram = canvas::decode_jpeg(picture);
    const std::vector<CapPlacement> placement = place_caps(diagram);
    const QStringList problems = cap_problems(diagram, placement);
    // All faults are reported in one error, joined by " ; ".
    if (!problems.isEmpty())
        throw FileError(picture.toStdString(),
                        QStringLiteral("le diagramme ne convient pas au test des pastilles : %1")
                            .arg(problems.join(QStringLiteral(" ; ")))
                            .toStdString());

    std::vector<colour::ColourValue> colours;
    for (const CapPlacement& cap : placement) colours.push_back(cap.colour);
    const QString file = QDir(data_dir).filePath(QString::fromLatin1(caps_file_name));
    QSaveFile out(file);
    const QByteArray text = caps_file_text(colours);
    // The || chain stops at the first failure. QSaveFile replaces the target only on a successful
    // commit, so a failed open, a short write or a failed commit leaves the old file in place.
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit())
        throw FileError(file.toStdString(), QStringLiteral("impossible d'écrire ce fichier (%1).")
                                                .arg(out.errorString())
                                                .toStdString());
}

}  // namespace tessaline::tools
