#include "mixing/afterimage_scene.h"

#include <QList>
#include <QPoint>

#include "canvas/painter.h"
#include "canvas/pixels.h"

namespace tessaline::mixing {

namespace {

using colour::colour_value;
using colour::ColourValue;

constexpr ColourValue yellow = colour_value(255, 255, 0);
constexpr ColourValue mountain_blue = colour_value(85, 85, 255);
constexpr ColourValue ground_red = colour_value(239, 0, 0);
constexpr ColourValue roof_green = colour_value(0, 170, 0);
constexpr ColourValue front_purple = colour_value(170, 0, 170);
constexpr ColourValue side_pink = colour_value(255, 85, 255);
constexpr ColourValue edge_green = colour_value(85, 255, 85);
constexpr ColourValue door_orange = colour_value(240, 191, 125);

// Draws every element with its fill, or, for the grey scene, white fills and grey outlines.
class SceneDrawer {
public:
    SceneDrawer(QImage& image, bool grey) : canvas_(image), grey_(grey) {}

    void rectangle(ColourValue fill, int x1, int y1, int x2, int y2) {
        set(fill);
        canvas_.rectangle(x1, y1, x2, y2);
    }
    void ellipse(ColourValue fill, int x1, int y1, int x2, int y2) {
        set(fill);
        canvas_.ellipse(x1, y1, x2, y2);
    }
    void polygon(ColourValue fill, const QList<QPoint>& points) {
        set(fill);
        canvas_.polygon(points);
    }

private:
    void set(ColourValue fill) {
        canvas_.brush = {grey_ ? colour::white : fill, false};
        canvas_.pen = {grey_ ? grey_outline : colour::black, 1};
    }

    canvas::Canvas canvas_;
    bool grey_;
};

QImage draw_scene(bool grey) {
    QImage image = canvas::make_image(scene_width, scene_height, grey ? colour::white : yellow);
    SceneDrawer d(image, grey);
    // Mountains, then the ground in front of them.
    d.polygon(mountain_blue, {{-1, 74},
                              {30, 34},
                              {62, 62},
                              {100, 22},
                              {148, 60},
                              {186, 30},
                              {232, 66},
                              {232, 92},
                              {-1, 92}});
    d.rectangle(ground_red, -1, 90, scene_width + 1, scene_height + 1);
    // The tree: a white trunk under a red crown.
    d.rectangle(colour::white, 33, 66, 42, 104);
    d.ellipse(ground_red, 14, 28, 62, 72);
    // The house: side wall and roof edge first so the front overlaps their joints.
    d.polygon(side_pink, {{166, 66}, {206, 58}, {206, 98}, {166, 108}});
    d.polygon(edge_green, {{140, 40}, {190, 34}, {212, 58}, {166, 66}});
    d.rectangle(front_purple, 114, 66, 167, 109);
    d.polygon(roof_green, {{108, 67}, {140, 40}, {172, 67}});
    // The chimney the pupil stares at.
    d.rectangle(colour::black, 150, 42, 157, 55);
    d.rectangle(colour::white, 120, 74, 133, 86);
    d.rectangle(colour::white, 148, 74, 161, 86);
    d.rectangle(door_orange, 134, 88, 147, 109);
    // The frame.
    canvas::Canvas frame(image);
    frame.brush.clear = true;
    frame.pen = {colour::black, 1};
    frame.rectangle(0, 0, scene_width, scene_height);
    return image;
}

}  // namespace

QImage colour_scene() {
    return draw_scene(false);
}

QImage grey_scene() {
    return draw_scene(true);
}

}  // namespace tessaline::mixing
