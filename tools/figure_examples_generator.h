#pragma once
#include <QString>
#include <vector>

#include "acuity/figures_file.h"

namespace tessaline::tools {

// Example figures for "Assimilation chromatique", each a classic demonstration two clicks
// away ("Fichier" > "Lire des figures"): two rectangles of one colour, each under a grid of
// its own line colour, side by side.
struct FigureExample {
    const char* file_name;
    std::vector<acuity::FigureRecord> figures;
};
std::vector<FigureExample> figure_examples();

// Writes every example into `data_dir`. Throws FileError.
void write_figure_examples(const QString& data_dir);

}  // namespace tessaline::tools
