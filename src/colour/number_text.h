#pragma once
#include <string>

namespace tessaline::colour {

// Every "." of the text replaced by ",", for numbers written with a decimal comma.
std::string met_virgule(std::string text);

// x written with exactly `decimals` decimals and a decimal point, whatever the locale;
// the value is rounded half to even at the last decimal.
std::string fixed_text(double x, int decimals);

}  // namespace tessaline::colour
