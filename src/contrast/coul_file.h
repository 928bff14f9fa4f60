#pragma once
#include <QString>
#include <optional>

#include "contrast/random_colour_model.h"

namespace tessaline::contrast {

// A ".coul" file holds the six bound texts of a RandomColourModel, one per line, in the order
// h_min, h_max, s_min, s_max, l_min, l_max, and nothing else. Lines end in CR LF (files are
// shared with classroom machines running Windows); LF and CR alone are read as well.

// Longest line accepted; a model line is a short number, so anything longer is not a model.
inline constexpr int coul_max_line_length = 1000;

// Reads the model in `file`. Only the first six lines count; a line missing at the end gives
// an empty text. Text is taken as UTF-8, or as Windows-1252 when it is not valid UTF-8.
// Throws tessaline::FileError (file name and what is wrong) when the file cannot be opened or
// read, holds control characters of a binary file, or has a line longer than
// coul_max_line_length; nothing is returned half-read.
RandomColourModel read_coul_file(const QString& file);

// As read_coul_file, but a file that does not exist gives nothing instead of an error, so the
// default model read at start-up can be absent without a message.
std::optional<RandomColourModel> read_coul_file_if_present(const QString& file);

// Writes the six texts atomically (the old file stays intact if writing fails), in UTF-8.
// Throws tessaline::FileError when the file cannot be written or a text holds a line break
// (it would not read back as the same model).
void write_coul_file(const RandomColourModel& model, const QString& file);

}  // namespace tessaline::contrast
