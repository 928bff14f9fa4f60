#pragma once
#include <QString>
#include <array>

#include "colour/colour_value.h"

namespace tessaline::farnsworth {

inline constexpr int cap_count = 16;  // the pilot (cap 1) and fifteen movable caps
using CapColours = std::array<colour::ColourValue, cap_count>;

// A caps file: 8-bit text, lines ended by CR LF (LF alone is read as well). Line 1 is a header
// ("R;V;B;"); each following line is one cap, pilot first: red, green and blue as decimal
// integers 0..255, each followed by ";" (200;30;30;), anything after the third ";" ignored.

inline constexpr int caps_max_line_length = 200;

// The colours `current` becomes once `file` is read: its records replace caps 1, 2, ... in
// order, at most sixteen of them; caps it does not reach keep their colour. Blank lines are
// skipped. Reading is all-or-nothing: a missing ";", a value that is not a decimal integer or
// lies outside 0..255, a line longer than caps_max_line_length or a file that cannot be read
// throws tessaline::FileError naming the file and the line, and nothing is changed.
// Only the lines that count are read, so a huge file costs no more than a short one.
CapColours read_caps_file(const QString& file, const CapColours& current);

// The header and the sixteen records in the same format, CR LF, replacing `file` atomically.
// Throws tessaline::FileError.
void write_caps_file(const QString& file, const CapColours& colours);

}  // namespace tessaline::farnsworth
