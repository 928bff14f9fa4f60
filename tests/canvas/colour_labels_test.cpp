#include "canvas/colour_labels.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

#include "canvas/fonts.h"
#include "canvas/pixels.h"

namespace tessaline::canvas {
namespace {

using colour::colour_value;
using colour::ColourValue;

constexpr ColourValue grey = colour_value(128, 128, 128);
constexpr ColourValue teal = colour_value(40, 160, 150);
constexpr ColourValue rose = colour_value(220, 120, 140);

// Canvas set up as the cap test draws its result: small font, black text on white.
struct LabelCanvas {
    QImage image = make_image(60, 50, grey);
    Canvas canvas{image};
    LabelCanvas() {
        canvas.font = program_font(QStringLiteral("Small Fonts"), 7);
        canvas.pen.colour = colour::black;
        canvas.brush.colour = colour::white;
    }
};

// x is the outer loop: a pixel further right comes later even when it is higher up.
TEST(LabelColourMatches, LastMatchInColumnOrderWinsAndMissingColoursGiveNothing) {
    LabelCanvas c;
    set_pixel(c.image, 30, 2, teal);
    set_pixel(c.image, 12, 40, teal);
    set_pixel(c.image, 30, 1, rose);
    set_pixel(c.image, 30, 3, rose);
    const auto found = label_colour_matches(c.canvas, {teal, colour_value(1, 2, 3), rose}, false);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0], QPoint(30, 2));
    EXPECT_EQ(found[1], std::nullopt);
    EXPECT_EQ(found[2], QPoint(30, 3));
    EXPECT_EQ(pixel(c.image, 30, 2), teal) << "nothing is written without labels";

    EXPECT_TRUE(label_colour_matches(c.canvas, {}, true).empty());
}

TEST(LabelColourMatches, EachChannelMustDifferByLessThanTheTolerance) {
    struct Case {
        int dr, dg, db, tolerance;
        bool matches;
    };
    const Case cases[] = {
        {2, -2, 2, 3, true},     {-2, 2, -2, 3, true}, {3, 0, 0, 3, false}, {0, -3, 0, 3, false},
        {0, 0, 3, 3, false},     {0, 0, 0, 1, true},   {1, 0, 0, 1, false}, {0, 0, 0, 0, false},
        {90, -90, 90, 91, true}, {0, 0, 0, -5, false},
    };
    for (const Case& t : cases) {
        LabelCanvas c;
        set_pixel(c.image, 5, 5, teal);
        const ColourValue near =
            colour_value(colour::red_of(teal) + t.dr, colour::green_of(teal) + t.dg,
                         colour::blue_of(teal) + t.db);
        const auto found = label_colour_matches(c.canvas, {near}, false, t.tolerance);
        EXPECT_EQ(found[0].has_value(), t.matches)
            << t.dr << ", " << t.dg << ", " << t.db << " tolerance " << t.tolerance;
    }
}

// Channel values near 0 and 255 must not wrap round into the other end.
TEST(LabelColourMatches, ToleranceDoesNotWrapAtTheEndsOfTheRange) {
    LabelCanvas c;
    set_pixel(c.image, 1, 1, colour_value(254, 1, 0));
    set_pixel(c.image, 2, 1, colour_value(0, 255, 255));
    const auto found = label_colour_matches(
        c.canvas, {colour_value(255, 0, 2), colour_value(255, 255, 255), colour_value(2, 253, 255)},
        false);
    EXPECT_EQ(found[0], QPoint(1, 1));
    EXPECT_EQ(found[1], std::nullopt);
    EXPECT_EQ(found[2], QPoint(2, 1));
}

// A uniform patch: the first label covers the pixels to its right and below, so the patch
// is labelled on a grid of label boxes and the last label's corner is the colour's position.
TEST(LabelColourMatches, LabelsCoverTheirOwnLaterMatches) {
    LabelCanvas c;
    for (int x = 10; x < 30; ++x)
        for (int y = 10; y < 30; ++y) set_pixel(c.image, x, y, teal);
    // The picture shared with a copy: the first label gives the canvas its own pixels, which
    // the scan must go on reading.
    const QImage before = c.image;

    EXPECT_EQ(label_colour_matches(c.canvas, {teal}, false)[0], QPoint(29, 29));

    const int w = c.canvas.text_width(QStringLiteral("1"));
    const int h = QFontMetrics(c.canvas.font).height();
    ASSERT_GT(w, 1);
    ASSERT_GT(h, 1);
    const auto found = label_colour_matches(c.canvas, {teal}, true);
    EXPECT_EQ(found[0], QPoint(10 + w * (19 / w), 10 + h * (19 / h)));
    EXPECT_EQ(pixel(c.image, 10, 10), colour::white) << "label background at the first match";
    EXPECT_NE(pixel(c.image, 29, 29), teal);
    EXPECT_EQ(pixel(before, 10, 10), teal) << "the copy is left alone";
    // Once labelled, nothing of the patch is left to find.
    EXPECT_EQ(label_colour_matches(c.canvas, {teal}, false)[0], std::nullopt);
}

// Pixels are read as the labels left them: a label's white box is found by a white colour.
TEST(LabelColourMatches, LabelsWrittenEarlierAreSeenByLaterPixels) {
    LabelCanvas c;
    set_pixel(c.image, 20, 20, rose);
    EXPECT_EQ(label_colour_matches(c.canvas, {rose, colour::white}, false)[1], std::nullopt);
    const auto found = label_colour_matches(c.canvas, {rose, colour::white}, true);
    EXPECT_EQ(found[0], QPoint(20, 20));
    ASSERT_TRUE(found[1].has_value());
    EXPECT_GE(found[1]->x(), 20);
}

// More colours than one 64-bit mask holds: numbering and positions stay right past 64.
TEST(LabelColourMatches, ManyColours) {
    LabelCanvas c;
    std::vector<ColourValue> colours;
    for (int k = 0; k < 70; ++k) colours.push_back(colour_value(3 * k, 255 - 3 * k, 7));
    set_pixel(c.image, 3, 4, colours[66]);
    set_pixel(c.image, 5, 6, colours[2]);
    const auto found = label_colour_matches(c.canvas, colours, false);
    for (int k = 0; k < 70; ++k) {
        const std::optional<QPoint> expected = k == 66  ? std::optional(QPoint(3, 4))
                                               : k == 2 ? std::optional(QPoint(5, 6))
                                                        : std::nullopt;
        EXPECT_EQ(found[static_cast<std::size_t>(k)], expected) << k;
    }
}

}  // namespace
}  // namespace tessaline::canvas
