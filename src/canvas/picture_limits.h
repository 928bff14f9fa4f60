#pragma once
#include <QtGlobal>
#include <cstdint>

namespace tessaline::canvas {

// The largest picture the readers accept. The program's pictures are a few megapixels; this
// leaves room for big photos while a damaged or hostile header is refused before gigabytes are
// allocated for it.
inline constexpr std::uint64_t max_picture_pixels = 100'000'000;
// Picture files beyond this are not read into memory at all.
inline constexpr qint64 max_picture_file_bytes = 512LL * 1024 * 1024;

}  // namespace tessaline::canvas
