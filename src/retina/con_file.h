#pragma once
#include <QString>

#include "retina/cone_model.h"

namespace tessaline::retina {

// Cone-model files (*.con): no header; every field a little-endian signed 32-bit integer.
// For curves 1, 2, 3 in turn: the point count (0..100), then x, y of each point.
// A file of three zero counts (12 bytes) is an empty model; bytes after curve 3 are ignored.

// Reads a whole model. The points are returned as stored (call sort_points() to order them).
// Throws FileError naming the file when it cannot be opened, is empty, announces a count
// outside 0..100, or ends before the points it announces. The caller's model is untouched
// by a failure because the result is assigned only on success.
ConeModel read_con_file(const QString& file);

// Writes the model atomically: a failed save leaves any previous file intact.
// Throws FileError naming the file when it cannot be written.
void write_con_file(const ConeModel& model, const QString& file);

}  // namespace tessaline::retina
