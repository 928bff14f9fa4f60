#pragma once
#include <QWidget>

#include "colour/colour_value.h"

namespace tessaline::retina {

// A shape control: a filled circle or rectangle with a one-pixel outline, used for the cone
// and pathway markers, the colour bars and the decorrelation bars.
class ShapeWidget : public QWidget {
public:
    enum class Kind { rectangle, circle };

    ShapeWidget(Kind kind, colour::ColourValue brush, QWidget* parent = nullptr,
                colour::ColourValue pen = colour::black);

    colour::ColourValue brush() const { return brush_; }
    void set_brush(colour::ColourValue c);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Kind kind_;
    colour::ColourValue brush_, pen_;
};

}  // namespace tessaline::retina
