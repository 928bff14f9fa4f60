#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>

namespace tessaline::canvas {

// Decodes a JPEG file (colour, grayscale or CMYK) into a Format_RGB32 picture. Throws
// tessaline::FileError naming the file when it is missing, unreadable, not a JPEG, damaged or
// truncated; nothing is returned half-decoded.
QImage decode_jpeg(const QString& file);
// The same from bytes already in memory; `name_for_messages` is the file named in errors.
QImage decode_jpeg(const QByteArray& bytes, const QString& name_for_messages);

// Encodes as a baseline colour JPEG (quality 1..100, clamped) and replaces `file` atomically:
// on failure the previous file is untouched. Throws tessaline::FileError.
void encode_jpeg(const QImage& image, const QString& file, int quality = 90);
// The same into memory (used by encode_jpeg and by tests and benchmarks). No file is involved,
// so a null picture throws std::invalid_argument, a side over 65500 pixels (the format's limit)
// std::length_error, a lack of memory std::bad_alloc, and any other codec failure
// std::runtime_error.
QByteArray encode_jpeg_bytes(const QImage& image, int quality = 90);

}  // namespace tessaline::canvas
