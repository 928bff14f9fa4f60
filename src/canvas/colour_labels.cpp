#include "canvas/colour_labels.h"

#include <QImage>
#include <QString>
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace tessaline::canvas {

namespace {

// For each channel value 0..255, the set of colours whose component in that channel is close
// enough, as bit masks of 64 colours per word. A pixel's matches are then three look-ups and
// two ANDs per word instead of a comparison with every colour.
class ChannelMasks {
public:
    ChannelMasks(const std::vector<colour::ColourValue>& colours, int tolerance)
        : words_((colours.size() + 63) / 64), masks_(3 * 256 * words_, 0) {
        const int reach = std::clamp(tolerance, 0, 256) - 1;
        for (std::size_t k = 0; k < colours.size(); ++k) {
            const std::uint64_t bit = std::uint64_t{1} << (k % 64);
            const std::array<int, 3> rgb{colour::red_of(colours[k]), colour::green_of(colours[k]),
                                         colour::blue_of(colours[k])};
            for (int channel = 0; channel < 3; ++channel) {
                const int low = std::max(0, rgb[channel] - reach);
                const int high = std::min(255, rgb[channel] + reach);
                for (int v = low; v <= high; ++v) at(channel, v)[k / 64] |= bit;
            }
        }
    }

    std::size_t words() const { return words_; }
    const std::uint64_t* at(int channel, int value) const {
        return masks_.data() + (static_cast<std::size_t>(channel) * 256 + value) * words_;
    }

private:
    std::uint64_t* at(int channel, int value) {
        return masks_.data() + (static_cast<std::size_t>(channel) * 256 + value) * words_;
    }

    std::size_t words_;
    std::vector<std::uint64_t> masks_;
};

bool has_32bit_pixels(const QImage& image) {
    const QImage::Format f = image.format();
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 ||
           f == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

std::vector<std::optional<QPoint>> label_colour_matches(
    Canvas& canvas, const std::vector<colour::ColourValue>& colours, bool write_labels,
    int tolerance) {
    std::vector<std::optional<QPoint>> found(colours.size());
    QImage& image = canvas.image();
    if (colours.empty() || image.isNull() || tolerance <= 0) return found;
    // A canvas keeps its picture in 32-bit pixels; one changed behind its back is brought back.
    if (!has_32bit_pixels(image)) image.convertTo(QImage::Format_RGB32);

    const ChannelMasks masks(colours, tolerance);
    const std::size_t words = masks.words();
    const int width = image.width(), height = image.height();
    // Read through constBits: it never detaches, while writing a label may (a picture shared
    // with a copy gets its own pixels), so the pointer is fetched again after every label.
    const uchar* bits = image.constBits();
    qsizetype stride = image.bytesPerLine();

    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const QRgb px = reinterpret_cast<const QRgb*>(bits + y * stride)[x];
            const std::uint64_t* r = masks.at(0, qRed(px));
            const std::uint64_t* g = masks.at(1, qGreen(px));
            const std::uint64_t* b = masks.at(2, qBlue(px));
            bool wrote = false;
            for (std::size_t w = 0; w < words; ++w) {
                std::uint64_t m = r[w] & g[w] & b[w];
                while (m != 0) {
                    const std::size_t k = w * 64 + static_cast<std::size_t>(std::countr_zero(m));
                    m &= m - 1;
                    found[k] = QPoint(x, y);
                    if (write_labels) {
                        canvas.text_out(x, y, QString::number(k + 1));
                        wrote = true;
                    }
                }
            }
            if (wrote) {
                bits = image.constBits();
                stride = image.bytesPerLine();
            }
        }
    }
    return found;
}

}  // namespace tessaline::canvas
