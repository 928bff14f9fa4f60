#include "figure_examples_generator.h"

#include <QDir>

namespace tessaline::tools {
namespace {

using acuity::FigureRecord;
using Kind = FigureRecord::Kind;

// Left of the two panels, clear of the colour editor and of the slider groups.
constexpr int left_panel = 220;
constexpr int right_panel = 500;
constexpr int top = 60;

// One colour seen through two gratings of fine lines: the colour takes on the lines' tint
// (assimilation), unlike the contrast a surround produces.
std::vector<FigureRecord> pair(colour::ColourValue rectangle, colour::ColourValue left_lines,
                               colour::ColourValue right_lines, int step) {
    return {
        {Kind::rectangle, left_panel, top, rectangle, 10, 1},
        {Kind::rectangle, right_panel, top, rectangle, 10, 1},
        {Kind::grid, left_panel, top, left_lines, step, 1},
        {Kind::grid, right_panel, top, right_lines, step, 1},
    };
}

}  // namespace

std::vector<FigureExample> figure_examples() {
    // A white line would be transparent on the page, so the light lines are a near white.
    const colour::ColourValue near_white = colour::colour_value(254, 254, 254);
    return {
        // The same grey looks bluish under blue lines and yellowish under yellow ones.
        {"assimilation_bleu_jaune.fig",
         pair(colour::colour_value(160, 160, 160), colour::colour_value(0, 0, 255),
              colour::colour_value(255, 255, 0), 4)},
        // Von Bezold's effect: the same red looks darker under black lines, lighter under
        // light ones.
        {"bezold_rouge.fig", pair(colour::colour_value(200, 30, 30), colour::black, near_white, 4)},
    };
}

void write_figure_examples(const QString& data_dir) {
    for (const FigureExample& e : figure_examples())
        acuity::write_figures_file(QDir(data_dir).filePath(QLatin1String(e.file_name)), e.figures);
}

}  // namespace tessaline::tools
