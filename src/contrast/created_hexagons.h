#pragma once
#include <QImage>
#include <QSize>
#include <vector>

#include "colour/colour_value.h"
#include "colour/hsl.h"
#include "contrast/honeycomb.h"

namespace tessaline::contrast {

// What the program remembers of one hexagon the user created: the colour confirmed last, the
// cell it is snapped to ({-1, -1} when it is not) and the size confirmed last.
struct HexagonRecord {
    colour::ColourValue colour = 0;
    Cell cell;
    int width = 0;
    int height = 0;
};

// The created hexagons, numbered 1..count() as the users' controls carry them in their tag.
// Deleting one moves the later ones down by one number.
class CreatedHexagons {
public:
    int count() const { return static_cast<int>(records_.size()); }
    bool valid(int k) const { return k >= 1 && k <= count(); }
    // Record k (1..count()); throws std::out_of_range for any other number.
    HexagonRecord& operator[](int k) { return records_.at(index(k)); }
    const HexagonRecord& operator[](int k) const { return records_.at(index(k)); }

    // Appends a record and returns its number.
    int add(const HexagonRecord& record);
    // Removes record k; records k+1..count() become k..count()-1. Nothing for a bad number.
    void remove(int k);

private:
    static std::size_t index(int k) { return static_cast<std::size_t>(k < 1 ? -1 : k - 1); }
    std::vector<HexagonRecord> records_;
};

// The picture of a created hexagon: round(2a + s + 5) x round(2h + 5) (30 x 27), white, which
// the page shows transparent.
QSize created_hexagon_size(const HoneycombGeometry& g);
QImage blank_hexagon_image(const HoneycombGeometry& g);
// Draws the hexagon at (1, 1) of its picture.
void draw_created_hexagon(QImage& image, const HoneycombGeometry& g, colour::ColourValue colour);
// Where a created hexagon's colour is read: the middle of its hexagon, (round(s), round(h)).
QPoint hexagon_colour_point(const HoneycombGeometry& g);
colour::ColourValue created_hexagon_colour(const QImage& image, const HoneycombGeometry& g);
// Paints the created hexagon white again (the region of the colour at its middle) before it
// is drawn in another colour.
void supprime_recree_hexa(QImage& image, const HoneycombGeometry& g);

// The honeycomb a running change applies to: image 0 when the current hexagon's left edge lies
// strictly between image 0's left and right edges, otherwise image 1.
int target_honeycomb(int current_left);
// Whether a hexagon whose left edge is `left` is on honeycomb image `target`: strictly between
// that image's left and right edges.
bool on_honeycomb(int left, int target);

// Size of a created hexagon for the size slider at `position` (0-100, 50 at start): factor
// (100 - position) / 50 times the unrounded 2a + s + 5 by 2h + 5, rounded; 0 x 0 at the bottom.
QSize scaled_hexagon_size(int position, const HoneycombGeometry& g);

// Slider position (0-100, 0 at the top meaning 1.0) of a 0-1 value, and back.
int position_of_fraction(double value);
double fraction_of_position(int position);

// Width of the red, green or blue bar for a component 0..255: round(60 c / 255) + 1 pixels.
int bar_width(int component);

// The colour chart: 43 x 94 pixels, the hue running down the rows (red at the top), the
// lightness across the first 39 columns at full saturation (column 19 the pure hues), and a
// grey ramp from white to black down the last 4 columns.
QImage colour_chart();
inline constexpr int chart_width = 43;
inline constexpr int chart_height = 94;

// Inside a picture framed by one black pixel, a horizontal lightness ramp of `colour`: each
// column x' from black (x' = 0) towards the colour, L x' / (width - 1), the same on every row.
void lightness_ramp(QImage& framed, colour::ColourValue colour);
// A white picture of w x h with a one-pixel black frame along its border.
QImage framed_white(int w, int h);

}  // namespace tessaline::contrast
