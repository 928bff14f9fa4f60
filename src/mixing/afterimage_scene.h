#pragma once
#include <QImage>

#include "colour/colour_value.h"

namespace tessaline::mixing {

// The scenes of the after-image experiment, 231 x 124: a landscape with a yellow sky, blue
// mountains, red ground and a red tree with a white trunk, and a house (green roof, purple
// front, pink side, light-green roof edge, orange door, white windows) whose small black
// chimney is the fixation point. Every colour of the questionnaire is in it.
inline constexpr int scene_width = 231;
inline constexpr int scene_height = 124;

// The same outlines in faint grey on white, in a black frame: the after-image is seen on it.
inline constexpr colour::ColourValue grey_outline = colour::colour_value(239, 239, 239);

QImage colour_scene();
QImage grey_scene();

}  // namespace tessaline::mixing
