#include "colour/number_text.h"

#include <algorithm>
#include <cstdio>

namespace tessaline::colour {

std::string met_virgule(std::string text) {
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

std::string fixed_text(double x, int decimals) {
    // printf rounds the exact binary value to nearest-even, independent of the C locale's
    // digits but not of its decimal separator, which is normalised below.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, x);
    std::string out(buffer);
    std::replace(out.begin(), out.end(), ',', '.');
    if (out.find_first_not_of("-0.") == std::string::npos && out[0] == '-') out.erase(0, 1);
    return out;
}

}  // namespace tessaline::colour
