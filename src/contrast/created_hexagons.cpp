/*
 * Keeps the numbered records of the created hexagons and supplies the pixel arithmetic the page
 * uses for them: picture sizes, the point where a colour is read, which honeycomb a hexagon lies
 * on, slider mappings, and the colour chart and lightness ramp pictures. The free functions depend
 * only on the HoneycombGeometry or values passed in; the only stored state is CreatedHexagons'
 * vector.
 */
#include "contrast/created_hexagons.h"

#include "canvas/flood_fill.h"
#include "canvas/painter.h"
#include "canvas/pixels.h"
#include "colour/rounding.h"

namespace tessaline::contrast {

using colour::round_int;

int CreatedHexagons::add(const HexagonRecord& record) {
    records_.push_back(record);
    // The new count is the new record's 1-based number: the first add returns 1.
    return count();
}

void CreatedHexagons::remove(int k) {
    // Numbers out of range, including 0 for no hexagon, are ignored.
    if (!valid(k)) return;
    records_.erase(records_.begin() + (k - 1));
}

QSize created_hexagon_size(const HoneycombGeometry& g) {
    // Uses the unrounded sizes: for W = 25, 2 x 6.25 + 12.5 + 5 = 30 and 2 x 10.825 + 5 = 26.65,
    // rounded to 27.
    return {round_int(2.0 * g.a + g.s + 5.0), round_int(2.0 * g.h + 5.0)};
}

QImage blank_hexagon_image(const HoneycombGeometry& g) {
    const QSize size = created_hexagon_size(g);
    return canvas::make_image(size.width(), size.height(), colour::white);
}

void draw_created_hexagon(QImage& image, const HoneycombGeometry& g, colour::ColourValue colour) {
    // With the rounded sizes 6, 12 and 11 the hexagon covers x 1..25 and y 1..23, inside the 30 x
    // 27 picture.
    hexagone(image, 1, 1, colour, g.rh, g.ra, g.rs);
}

QPoint hexagon_colour_point(const HoneycombGeometry& g) {
    // (12, 11) for W = 25: one pixel up and left of the fill seed (13, 12) that hexagone uses,
    // still inside the hexagon.
    return {g.rs, g.rh};
}

colour::ColourValue created_hexagon_colour(const QImage& image, const HoneycombGeometry& g) {
    const QPoint at = hexagon_colour_point(g);
    return canvas::pixel(image, at.x(), at.y());
}

void supprime_recree_hexa(QImage& image, const HoneycombGeometry& g) {
    const QPoint at = hexagon_colour_point(g);
    canvas::flood_fill_surface(image, at.x(), at.y(), colour::white);
}

int target_honeycomb(int current_left) {
    // Any left edge not strictly on image 0, even one outside both images, chooses image 1.
    return on_honeycomb(current_left, 0) ? 0 : 1;
}

bool on_honeycomb(int left, int target) {
    const int image_left = Honeycomb::image_left(target);
    // Image 0 spans 70..510, so left edges of exactly 70 or 510 are not on it.
    return left > image_left && left < image_left + Honeycomb::image_width;
}

QSize scaled_hexagon_size(int position, const HoneycombGeometry& g) {
    // Position 50 gives factor 1 and 30 x 27; position 0 gives 2 and 60 x 53; position 100 gives 0
    // x 0.
    const double factor = (100 - position) / 50.0;
    return {round_int((2.0 * g.a + g.s + 5.0) * factor), round_int((2.0 * g.h + 5.0) * factor)};
}

int position_of_fraction(double value) {
    // 0.7 gives position 30 and 1.0 gives 0; fraction_of_position maps them back.
    return round_int(100.0 - 100.0 * value);
}

double fraction_of_position(int position) {
    return (100 - position) / 100.0;
}

int bar_width(int component) {
    // Component 0 gives 1 pixel and 255 gives 61, so a bar never vanishes.
    return round_int(60.0 * component / 255.0) + 1;
}

QImage colour_chart() {
    constexpr int lightness_columns = 39;
    QImage chart = canvas::make_image(chart_width, chart_height, colour::white);
    for (int y = 0; y < chart_height; ++y) {
        // The hue grows by 1/94 per row, so the last row stops just short of wrapping back to red.
        const double hue = double(y) / chart_height;
        for (int x = 0; x < lightness_columns; ++x)
            canvas::set_pixel(
                chart, x, y,
                colour::hsl_vers_couleur(hue, 1.0, (x + 1) / double(lightness_columns + 1)));
        const colour::ColourValue grey =
            colour::hsl_vers_couleur(0.0, 0.0, 1.0 - double(y) / (chart_height - 1));
        for (int x = lightness_columns; x < chart_width; ++x) canvas::set_pixel(chart, x, y, grey);
    }
    return chart;
}

QImage framed_white(int w, int h) {
    QImage image = canvas::make_image(w, h, colour::white);
    canvas::Canvas canvas(image);
    canvas.move_to(0, 0);
    canvas.line_to(w - 1, 0);
    canvas.line_to(w - 1, h - 1);
    canvas.line_to(0, h - 1);
    canvas.line_to(0, 0);
    return image;
}

void lightness_ramp(QImage& framed, colour::ColourValue colour) {
    const int w = framed.width(), h = framed.height();
    // Without at least one pixel inside the frame the picture is left as it is.
    if (w < 3 || h < 3) return;
    const colour::Hsl hsl = colour::couleur_vers_hsl(colour);
    // Ramp step x paints pixel column x + 1, so columns 1..w-2 are filled; the last reaches
    // L(w-3)/(w-1), for w = 100 about 0.97 L.
    for (int x = 0; x <= w - 3; ++x) {
        const colour::ColourValue c =
            colour::hsl_vers_couleur(hsl.h, hsl.s, hsl.l * x / double(w - 1));
        for (int y = 0; y <= h - 3; ++y) canvas::set_pixel(framed, x + 1, y + 1, c);
    }
}

}  // namespace tessaline::contrast
