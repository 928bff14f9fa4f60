#pragma once
#include <QPoint>
#include <array>
#include <vector>

#include "colour/rounding.h"
#include "retina/cone_model.h"
#include "retina/gains.h"

namespace tessaline::retina {

// Keys and buttons held during a mouse event. The editor asks "exactly Shift" or "exactly
// Shift and the left button", so every modifier counts.
struct ShiftState {
    bool shift = false, ctrl = false, alt = false;
    bool left = false, right = false, middle = false;

    bool only_shift() const { return shift && !ctrl && !alt && !left && !right && !middle; }
    bool only_shift_left() const { return shift && left && !ctrl && !alt && !right && !middle; }
};

// Cursor the cone image shows while hovering.
enum class EditorCursor { hand, move_point, stretch };

// Mouse editing of the cone curves on the 480 x 300 cone image, as pure state: the page feeds
// it mouse positions in image pixels (the points' own space) and redraws when told. A plain
// drag moves one point; Shift with the last point held stretches the curve from its first
// point; Shift with another point held shifts the whole curve sideways. Stretches and shifts
// are only shown while the button is held and reach the stored points at the release.
class CurveEditor {
public:
    // Stored coordinates stay within this range however often a curve is stretched, so the
    // curve arithmetic can never overflow.
    static constexpr int coordinate_limit = colour::farthest_pixel;

    int cone() const { return cone_; }
    // Chooses the curve to edit (0..2); anything else is ignored. Forgets the hovered point,
    // which belongs to the previous curve.
    void set_cone(int c);
    // The model was replaced or cleared: hovered indices and a drag in progress are stale.
    void forget_points();

    // 1-based index of the hovered point of the current curve, -1 when none.
    int point_choisi() const { return point_choisi_; }
    bool bouton_enfonce() const { return bouton_enfonce_; }
    bool mode_etirement() const { return mode_etirement_; }
    bool mode_translation() const { return mode_translation_; }
    double facteur_etirement(int c) const { return facteur_etirement_.at(c); }
    int decalage_x(int c) const { return decalage_x_.at(c); }
    int clic_x() const { return clic_x_; }
    int clic_y() const { return clic_y_; }

    // Mouse move without the button held: picks the last point within 5 pixels.
    EditorCursor hover(const ConeModel& model, int x, int y, ShiftState s);

    // Left press. In creation mode a press beside every point appends (x, y) to the current
    // curve while it holds fewer than 100 points. Returns true when the curves must be sorted
    // and redrawn (every press in creation mode that grabbed no point).
    bool press_left(ConeModel& model, int x, int y, bool creation_mode);

    // Mouse move with the button held. Returns true when the curves must be redrawn.
    bool drag(ConeModel& model, int x, int y, ShiftState s);

    // Button released: applies a stretch or a shift to the stored points. Nothing is sorted.
    void release(ConeModel& model);

    // Where the points of curve c are drawn with gain g, in stored order, including a stretch
    // or shift in progress. During a shift the held point is pinned to the press height, in
    // the model too, which is why the model is not const.
    std::vector<QPoint> drawn_points(ConeModel& model, int c, double gain);

private:
    bool held_point_valid(const ConeModel& model) const;

    int cone_ = 0;
    int point_choisi_ = -1;
    bool bouton_enfonce_ = false;
    bool premier_mouvement_ = false;
    bool mode_etirement_ = false;
    bool mode_translation_ = false;
    int ancre_etirement_ = 0;
    // In double: a file may put the first and last points of a curve 2^32 columns apart.
    double largeur_etirement_ = 0;
    std::array<double, cone_count> facteur_etirement_{1.0, 1.0, 1.0};
    std::array<int, cone_count> decalage_x_{0, 0, 0};
    int x_saisi_ = 0;
    int clic_x_ = 0, clic_y_ = 0;
};

}  // namespace tessaline::retina
