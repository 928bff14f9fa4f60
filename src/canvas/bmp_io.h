#pragma once
#include <QImage>
#include <QString>

namespace tessaline::canvas {

// Reads a Windows bitmap into a Format_RGB32 picture. The header and the file size are
// checked before the pixels are trusted; throws tessaline::FileError naming the file when it
// is missing, unreadable, not a BMP, truncated or otherwise damaged.
QImage read_bmp(const QString& file);

// Writes a 24-bit bitmap, replacing `file` atomically. Throws tessaline::FileError.
void write_bmp(const QImage& image, const QString& file);

}  // namespace tessaline::canvas
