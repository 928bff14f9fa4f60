#include "contrast/random_colour_model.h"

#include <charconv>
#include <cmath>
#include <string>

namespace tessaline::contrast {

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Whether `s` is [sign] digits [. digits] [e [sign] digits] with at least one mantissa digit:
// the decimal form with a point, and nothing else (no comma, no "inf", no hexadecimal).
bool is_decimal_form(const std::string& s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && is_digit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && is_digit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t exponent_digits = 0;
        while (i < s.size() && is_digit(s[i])) ++i, ++exponent_digits;
        if (exponent_digits == 0) return false;
    }
    return i == s.size();
}

}  // namespace

RandomColourModel::RandomColourModel()
    : texts_{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"),
             QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1")} {}

std::optional<double> decimal_value(const QString& text) {
    // Spaces around the number are tolerated, as a teacher may leave one after typing.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    for (const QChar c : trimmed)
        if (c.unicode() > 127) return std::nullopt;
    std::string s = trimmed.toStdString();
    if (!is_decimal_form(s)) return std::nullopt;
    // from_chars does not take a leading '+'.
    if (s.front() == '+') s.erase(0, 1);
    double value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
    if (!std::isfinite(value) || std::fabs(value) > RandomColourModel::largest_bound)
        return std::nullopt;
    return value;
}

double RandomColourModel::bound_value(Bound b) const {
    if (const auto v = decimal_value(text(b))) return *v;
    const bool lower = b == h_min || b == s_min || b == l_min;
    return lower ? 0.0 : 1.0;
}

RandomColour RandomColourModel::draw(const std::function<double()>& uniform) const {
    RandomColour out;
    const double u1 = uniform();
    out.hsl.h = bound_value(h_min) + u1 * (bound_value(h_max) - bound_value(h_min));
    const double u2 = uniform();
    out.hsl.s = bound_value(s_min) + u2 * (bound_value(s_max) - bound_value(s_min));
    const double u3 = uniform();
    out.hsl.l = bound_value(l_min) + u3 * (bound_value(l_max) - bound_value(l_min));
    out.colour = colour::hsl_vers_couleur(out.hsl.h, out.hsl.s, out.hsl.l);
    return out;
}

RandomColour RandomColourModel::draw(std::mt19937& rng) const {
    return draw([&rng] { return uniform_01(rng); });
}

double uniform_01(std::mt19937& rng) {
    // 32 random bits scaled by 2^-32: exactly representable, so never rounds up to 1.
    return static_cast<double>(rng()) * (1.0 / 4294967296.0);
}

}  // namespace tessaline::contrast
