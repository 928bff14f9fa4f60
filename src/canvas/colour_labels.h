#pragma once
#include <QPoint>
#include <optional>
#include <vector>

#include "canvas/painter.h"
#include "colour/colour_value.h"

namespace tessaline::canvas {

// Finds where each of `colours` lies in the canvas's picture, the way the cap test locates
// the caps on the CIE diagram.
//
// Every pixel (x, y) is visited with x in the outer loop and y in the inner loop, both
// increasing, and read in its current state, so labels written earlier in the scan count. A
// colour k matches a pixel when its red, green and blue each differ from the pixel's by less
// than `tolerance` (so 3 accepts differences up to 2; 0 or less matches nothing). At a match,
// (x, y) becomes k's position and, when `write_labels`, k + 1 in decimal is written there
// with canvas.text_out (top-left corner at (x, y), current font and pen, on the brush colour
// unless the brush is clear). An opaque label covers the pixels to its right and below, so a
// patch of a colour is labelled only at its first uncovered pixels. The last match in scan
// order gives the position; a colour that matches nothing gives nullopt.
//
// The pixel is read once per visit: every colour that matches it at that moment is labelled
// there, in increasing k, even when an earlier colour's label has just covered it.
std::vector<std::optional<QPoint>> label_colour_matches(
    Canvas& canvas, const std::vector<colour::ColourValue>& colours, bool write_labels,
    int tolerance = 3);

}  // namespace tessaline::canvas
