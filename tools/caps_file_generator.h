#pragma once
#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <optional>
#include <vector>

#include "colour/colour_value.h"
#include "d15_caps.h"

namespace tessaline::tools {

// The diagram pixel that stands for cap k (0-based, 0 = pilot): the one covering the point of
// its chromaticity.
QPoint cap_pixel(std::size_t k);

// What the diagram must give the caps. Its colour at a cap's pixel, once decoded, stays this
// close (per channel) to the colour computed for the cap's chromaticity, so that JPEG noise
// does not shift a cap's hue; and the cap test's label scan finds each cap this close (in
// pixels) to its own point, and no cap's colour within that distance of another cap's point.
inline constexpr int cap_colour_tolerance = 4;
inline constexpr double cap_match_distance = 6;

struct CapPlacement {
    QPoint point;                  // cap_pixel
    colour::ColourValue colour;    // the decoded diagram's pixel there
    colour::ColourValue computed;  // chromaticity_colour of the cap's chromaticity
    std::optional<QPoint> found;   // the cap's last match in the label scan
};

// Reads every cap's colour from a decoded diagram and locates the caps as the test's result
// drawing does: the label scan with tolerance 3, writing the numbers in "Small Fonts" size 7,
// black on white, on a copy of the picture. Needs a QGuiApplication (the labels' font).
std::vector<CapPlacement> place_caps(const QImage& diagram);

// One French sentence per fault of the placement, each naming its cap; empty when the
// diagram serves the test.
QStringList cap_problems(const QImage& diagram, const std::vector<CapPlacement>& placement);

// The caps file: "R;V;B;" then one "r;g;b;" line per colour, lines ended by CR LF.
QByteArray caps_file_text(const std::vector<colour::ColourValue>& colours);

inline constexpr const char* caps_file_name = "pastilles2.txt";

// Reads DiagCIE4.jpg from `data_dir`, checks it with cap_problems and writes pastilles2.txt
// there (atomically). Throws FileError naming the picture, with every cap at fault, when the
// diagram does not serve, and naming either file when it cannot be read or written.
void generate_caps_file(const QString& data_dir);

}  // namespace tessaline::tools
