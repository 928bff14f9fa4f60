#pragma once
#include <QFont>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include "colour/colour_value.h"

namespace tessaline::canvas {

// A drawing surface over a QImage with the habits of a Windows canvas: a current pen
// position, a pen for outlines, a brush for interiors and text backgrounds, and exact pixels
// (no antialiasing) so flood fills and tests can rely on them.
class Canvas {
public:
    struct Pen {
        colour::ColourValue colour = colour::black;
        int width = 1;
    };
    struct Brush {
        colour::ColourValue colour = colour::white;
        bool clear = false;  // true: shapes are not filled and text has no background
    };

    explicit Canvas(QImage& image);

    Pen pen;
    Brush brush;
    QFont font;

    QImage& image() { return image_; }
    QPoint pen_position() const { return position_; }

    void move_to(int x, int y);
    // Line from the pen position to (x, y), which becomes the new position. With a 1-pixel pen
    // the end pixel is not drawn, so joined lines never paint a corner twice.
    void line_to(int x, int y);
    // move_to(x1, y1) then line_to(x2, y2).
    void line(int x1, int y1, int x2, int y2);
    // Rectangle covering x1..x2-1, y1..y2-1 (right and bottom exclusive): filled with the brush
    // unless it is clear, outlined with the pen. Corners may be given in any order.
    void rectangle(int x1, int y1, int x2, int y2);
    // Fills r with the brush colour, no outline (even when the brush is clear).
    void fill_rect(const QRect& r);
    // Ellipse inscribed in the box x1..x2-1, y1..y2-1, filled and outlined like rectangle.
    void ellipse(int x1, int y1, int x2, int y2);
    // Closed polygon through the points (odd-even interior), filled and outlined likewise.
    void polygon(const QList<QPoint>& points);
    // Shapes need nothing but the picture; the three text calls need a QGuiApplication (fonts)
    // and throw std::logic_error without one.
    // Text with its top-left corner at (x, y) in the current font and the pen colour, on a
    // brush-coloured box unless the brush is clear. The pen position moves to the text's end.
    void text_out(int x, int y, const QString& text);
    int text_width(const QString& text) const;
    int text_height(const QString& text) const;

private:
    QImage& image_;
    QPoint position_{0, 0};
};

}  // namespace tessaline::canvas
