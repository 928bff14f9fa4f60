/*
 * Builds the QFonts used for texts drawn on pictures: three family names, matched after trimming
 * and ignoring case, become DejaVu Sans, and point sizes go through the pixel-size path.
 */
#include "canvas/fonts.h"

#include <algorithm>

#include "colour/rounding.h"

namespace tessaline::canvas {

namespace {
QString linux_family(const QString& family) {
    const QString key = family.trimmed().toLower();
    if (key == u"small fonts" || key == u"ms sans serif" || key == u"arial") {
        return QStringLiteral("DejaVu Sans");
    }
    return family;
}
}  // namespace

QFont program_font(const QString& family, int pixel_size, bool bold) {
    QFont font(linux_family(family));
    font.setPixelSize(std::max(1, pixel_size));
    font.setBold(bold);
    return font;
}

QFont program_font_points(const QString& family, int points, bool bold) {
    // 12 points gives 12 * 96 / 72 = 16 pixels.
    return program_font(family, colour::round_int(points * 96.0 / 72.0), bold);
}

}  // namespace tessaline::canvas
