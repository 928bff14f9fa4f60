#pragma once
#include <QImage>
#include <QWidget>

#include "colour/colour_value.h"

namespace tessaline::anomaloscope {

// A picture control holding an editable bitmap of fixed size: the two colour patches of the
// anomaloscope. A patch is uniform, so its colour is read at (10, 10) and it is repainted by
// filling, from (10, 10), the connected area of the colour found there.
class PatchView : public QWidget {
    Q_OBJECT
public:
    PatchView(int width, int height, colour::ColourValue fill, QWidget* parent = nullptr);

    const QImage& image() const { return image_; }
    // Colour of the patch, read at the seed pixel (10, 10).
    colour::ColourValue colour() const;
    // Flood-fills from (10, 10) with `c` and repaints.
    void paint_patch(colour::ColourValue c);

    static constexpr int seed_x = 10;
    static constexpr int seed_y = 10;

signals:
    void pressed(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Presses stop here: a press on a patch is not a press on the panel behind it.
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage image_;
};

}  // namespace tessaline::anomaloscope
