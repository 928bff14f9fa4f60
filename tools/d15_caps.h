#pragma once
#include <array>

namespace tessaline::tools {

// The caps of the standard Farnsworth D-15, the pilot first and then caps 1 to 15, at their
// chromaticities under illuminant C from Farnsworth's 1947 manual (as carried by the R package
// CVD, data set FarnsworthD15). In the program's caps file and on the test's board the pilot
// is cap 1 and D-15 cap n is cap n + 1.
struct Chromaticity {
    double x, y;
};
inline constexpr std::array<Chromaticity, 16> d15_caps{{
    {0.228, 0.254},  // pilot, 10B 5/6
    {0.235, 0.277},  // 5B 5/4
    {0.247, 0.301},  // 10BG 5/4
    {0.254, 0.322},  // 5BG 5/4
    {0.264, 0.346},  // 10G 5/4
    {0.278, 0.375},  // 5G 5/4
    {0.312, 0.397},  // 10GY 5/4
    {0.350, 0.412},  // 5GY 5/4
    {0.390, 0.406},  // 5Y 5/4
    {0.407, 0.388},  // 10YR 5/4
    {0.412, 0.351},  // 2.5YR 5/4
    {0.397, 0.330},  // 7.5R 5/4
    {0.376, 0.312},  // 2.5R 5/4
    {0.343, 0.293},  // 5RP 5/4
    {0.326, 0.276},  // 10P 5/4
    {0.295, 0.261},  // 5P 5/4
}};

// The white of illuminant C, under which the caps' chromaticities are given; they lie in a
// ring around it.
inline constexpr Chromaticity illuminant_c{0.3101, 0.3162};

}  // namespace tessaline::tools
