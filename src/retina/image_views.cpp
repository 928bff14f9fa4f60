/*
 * Recolours cone-sheet pictures through a hue table and builds the readouts for an inspected
 * pixel. recolour_pixel maps one colour. Near-white stays white, and hues whose table entry is -1
 * lose their saturation. Every other hue takes the entry's ambiguous hue, with either its own or
 * the user's saturation and lightness. calcul_nouvelle_image2_reference applies this to a whole
 * image through RecolourCache, and pixel_info scales the RGB and range-HSL components to bar
 * lengths out of 60.
 */
#include "retina/image_views.h"

#include <array>
#include <vector>

#include "canvas/pixels.h"
#include "colour/number_text.h"
#include "colour/rounding.h"
#include "colour/spectrum.h"

namespace tessaline::retina {

using colour::round_int;

namespace {

PixelInfo pixel_info(colour::ColourValue c, double rgb_divisor) {
    PixelInfo info;
    info.colour = c;
    info.rgb = colour::components(c);
    info.hsl = colour::couleur_vers_hsl_plage(c);
    // The divisor depends on the caller: 256 for a picture pixel and 255 for a spectrum pixel, so
    // a component of 255 scales to 59.77 or exactly 60.
    info.bar_r = round_int(info.rgb.r * 60 / rgb_divisor);
    info.bar_g = round_int(info.rgb.g * 60 / rgb_divisor);
    info.bar_b = round_int(info.rgb.b * 60 / rgb_divisor);
    info.bar_h = round_int(info.hsl.h * 60 / 190.0);
    info.bar_s = round_int(info.hsl.s * 60 / 255.0);
    info.bar_l = round_int(info.hsl.l * 60 / 255.0);
    info.column = colour::column_of_range_hue(info.hsl.h);
    return info;
}

}  // namespace

colour::ColourValue recolour_pixel(colour::ColourValue c, const HueTable& table,
                                   const SheetOptions& options) {
    const colour::Hsl hsl = colour::couleur_vers_hsl(c);
    // Lightness above 0.95 counts as white whatever the hue.
    if (hsl.l > 0.95) return colour::white;
    const HueEntry& entry = table[colour::huetocoord(hsl.h)];
    if (entry.hue == -1) return colour::hsl_vers_couleur(hsl.h, 0, hsl.l);
    double s = hsl.s, l = hsl.l;
    if (options.user_mode) {
        // User mode replaces both values with the bar positions, position p meaning (100 - p) /
        // 100: position 30 gives 0.7.
        s = (100 - options.saturation_position) / 100.0;
        l = (100 - options.lightness_position) / 100.0;
    }
    return colour::hsl_vers_couleur(entry.hue_ambigue, s, l);
}

namespace {

// Pictures hold far fewer distinct colours than pixels, and neighbouring pixels repeat
// them, so a direct-mapped cache of converted colours keyed by the pixel removes nearly all
// HSL conversions.
class RecolourCache {
public:
    RecolourCache(const HueTable& table, const SheetOptions& options)
        : table_(table), options_(options), keys_(size, empty), values_(size) {}

    QRgb operator()(QRgb pixel) {
        // Alpha is dropped, so pixels differing only in alpha share a slot, and the result is
        // computed from the RGB alone.
        const QRgb key = pixel & 0xFFFFFFu;
        // Multiplicative hashing: the product wraps to 32 bits in unsigned arithmetic, and its top
        // 16 bits pick one of 65536 slots. A collision overwrites the slot and costs one
        // reconversion later.
        const std::size_t slot = (key * 2654435761u) >> (32 - bits);
        if (keys_[slot] != key) {
            keys_[slot] = key;
            values_[slot] =
                canvas::to_qrgb(recolour_pixel(canvas::from_qrgb(key), table_, options_));
        }
        return values_[slot];
    }

private:
    static constexpr int bits = 16;
    static constexpr std::size_t size = std::size_t{1} << bits;
    static constexpr QRgb empty = 0xFF000000u;  // never a key: keys have no alpha bits

    // Held by reference, so the cache must not outlive the table and options it was built with;
    // calcul_nouvelle_image2_reference keeps it on its own stack.
    const HueTable& table_;
    const SheetOptions& options_;
    std::vector<QRgb> keys_;
    std::vector<QRgb> values_;
};

}  // namespace

QString PixelInfo::colour_text() const {
    return QString::number(colour);
}

QString PixelInfo::rgb_text() const {
    return QStringLiteral("r=%1\nv=%2\nb=%3").arg(rgb.r).arg(rgb.g).arg(rgb.b);
}

QString PixelInfo::hsl_text() const {
    return QStringLiteral("H=%1\nS=%2\nL=%3").arg(hsl.h).arg(hsl.s).arg(hsl.l);
}

PixelInfo inspect_pixel(colour::ColourValue c) {
    return pixel_info(c, 256.0);
}

PixelInfo inspect_spectrum_pixel(colour::ColourValue c) {
    return pixel_info(c, 255.0);
}

QString spectrum_coord_text(int column, colour::ColourValue c) {
    return QStringLiteral("x=%1   Hue=").arg(column) +
           QString::fromStdString(colour::fixed_text(colour::couleur_vers_hsl(c).h, 3));
}

QString option_value_text(int position, const QLocale& locale) {
    return locale.toString((100 - position) / 100.0, 'g', QLocale::FloatingPointShortest);
}

QImage calcul_nouvelle_image2_reference(const QImage& src, const HueTable& table,
                                        const SheetOptions& options) {
    if (src.isNull()) return {};
    // Only 32-bit RGB layouts are read in place, so the scan lines below can be read as QRgb;
    // other formats are converted first.
    const QImage in = src.format() == QImage::Format_RGB32 || src.format() == QImage::Format_ARGB32
                          ? src
                          : src.convertToFormat(QImage::Format_RGB32);
    QImage out(in.size(), QImage::Format_RGB32);
    // One cache serves the whole image, so a colour converted on one row is reused on every later
    // row unless a collision evicted it.
    RecolourCache convert(table, options);
    const int w = in.width();
    for (int y = 0; y < in.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(in.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(out.scanLine(y));
        QRgb previous_in = 0, previous_out = convert(0);
        for (int x = 0; x < w; ++x) {
            // Runs of one colour (flat areas, drawings) skip even the cache look-up.
            if (from[x] != previous_in) {
                previous_in = from[x];
                previous_out = convert(previous_in);
            }
            to[x] = previous_out;
        }
    }
    return out;
}

}  // namespace tessaline::retina
