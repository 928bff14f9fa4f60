#pragma once
#include <QString>

#include "contrast/random_colour_model.h"

namespace tessaline::tools {

// The default intervals for the anomaloscope's colour to match: every hue, saturation 0.5 to
// 1 and lightness 0.3 to 0.7. Greys, washed-out tints and colours near black or white are
// left out because pupils cannot name or match them by hue, which is what the exercise is
// about; the whole hue circle is kept so that every region of the spectrum comes up.
contrast::RandomColourModel default_colour_model();

// Name of the default random colour model in the data folder.
inline constexpr const char* colour_model_file_name = "opt_aleat.coul";

// Writes default_colour_model() as opt_aleat.coul into `data_dir`. Throws FileError.
void write_default_colour_model(const QString& data_dir);

}  // namespace tessaline::tools
