#include <gtest/gtest.h>

#include <stdexcept>

#include "canvas/painter.h"
#include "canvas/pixels.h"

namespace tessaline::canvas {
namespace {

// Model code draws shapes without any application object; text is the one thing that needs
// fonts, and asking for it must fail cleanly instead of ending the process.
TEST(CanvasWithoutApplication, ShapesDrawAndTextIsRefused) {
    QImage image = make_image(10, 10, colour::white);
    Canvas canvas(image);
    canvas.brush.colour = colour::colour_value(255, 0, 0);
    canvas.rectangle(0, 0, 10, 10);
    canvas.ellipse(2, 2, 8, 8);
    canvas.polygon({{1, 1}, {8, 1}, {5, 8}});
    EXPECT_EQ(pixel(image, 0, 0), colour::black);
    EXPECT_THROW(canvas.text_width(QStringLiteral("a")), std::logic_error);
    EXPECT_THROW(canvas.text_out(1, 1, QStringLiteral("a")), std::logic_error);
}

}  // namespace
}  // namespace tessaline::canvas
