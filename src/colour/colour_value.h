#pragma once
#include <cstdint>

namespace tessaline::colour {

// One colour as R + 256*G + 65536*B, each component 0..255, red in the low byte
// (255 red, 65535 yellow, 16711680 blue, 16777215 white).
using ColourValue = std::uint32_t;

struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

constexpr ColourValue colour_value(int r, int g, int b) {
    return static_cast<ColourValue>(r & 255) | (static_cast<ColourValue>(g & 255) << 8) |
           (static_cast<ColourValue>(b & 255) << 16);
}
constexpr int red_of(ColourValue c) {
    return static_cast<int>(c & 255);
}
constexpr int green_of(ColourValue c) {
    return static_cast<int>((c >> 8) & 255);
}
constexpr int blue_of(ColourValue c) {
    return static_cast<int>((c >> 16) & 255);
}
constexpr Rgb components(ColourValue c) {
    return {red_of(c), green_of(c), blue_of(c)};
}

inline constexpr ColourValue black = 0;
inline constexpr ColourValue white = 16777215;

}  // namespace tessaline::colour
