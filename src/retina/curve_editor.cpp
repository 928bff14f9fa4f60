/*
 * Turns mouse positions on the cone image into edits of a ConeModel. The editor itself keeps only
 * the curve and point in hand and the pending stretch or shift. The expected order is hover to
 * pick a point, press_left, any number of drag calls, then release. drawn_points may be called in
 * between to show a pending stretch or shift, which release then writes into the points. Point
 * indices are held 1-based with -1 for none, and press_left and drag recheck them against the
 * current count because the model may change between events.
 */
#include "retina/curve_editor.h"

#include <algorithm>
#include <cmath>

#include "colour/rounding.h"

namespace tessaline::retina {
namespace {

// Euclidean distance in image pixels, strictly below 5: a point 3 right and 4 down (distance 5) is
// out of reach.
constexpr double grab_radius = 5.0;

}  // namespace

void CurveEditor::set_cone(int c) {
    if (c < 0 || c >= cone_count) return;
    cone_ = c;
    // The index belonged to the old curve and could name a different point on the new one.
    point_choisi_ = -1;
}

void CurveEditor::forget_points() {
    point_choisi_ = -1;
    bouton_enfonce_ = false;
    premier_mouvement_ = false;
    mode_etirement_ = false;
    mode_translation_ = false;
    ancre_etirement_ = 0;
    largeur_etirement_ = 0;
    facteur_etirement_ = {1.0, 1.0, 1.0};
    decalage_x_ = {0, 0, 0};
    x_saisi_ = 0;
}

bool CurveEditor::held_point_valid(const ConeModel& model) const {
    return point_choisi_ >= 1 && point_choisi_ <= model.nb_points(cone_);
}

EditorCursor CurveEditor::hover(const ConeModel& model, int x, int y, ShiftState s) {
    // Cleared first, so a move away from every point drops the previous pick. With Shift alone the
    // cursor announces a stretch even over a point that drag would shift instead.
    point_choisi_ = -1;
    EditorCursor cursor = EditorCursor::hand;
    const int n = model.nb_points(cone_);
    for (int i = 0; i < n; ++i) {
        const ConePoint p = model.point(cone_, i);
        const double dx = double(p.x) - x, dy = double(p.y) - y;
        if (std::sqrt(dx * dx + dy * dy) < grab_radius) {
            cursor = s.only_shift() ? EditorCursor::stretch : EditorCursor::move_point;
            point_choisi_ = i + 1;  // the last point within reach wins
        }
    }
    return cursor;
}

bool CurveEditor::press_left(ConeModel& model, int x, int y, bool creation_mode) {
    bouton_enfonce_ = true;
    premier_mouvement_ = true;
    bool resort = false;
    // A stale index, left when the model was shortened since the hover, is treated as a press
    // beside every point.
    if (!held_point_valid(model)) point_choisi_ = -1;
    if (point_choisi_ == -1 && creation_mode) {
        // At 100 points add_point refuses without changing the curve.
        model.add_point(cone_, {colour::round_to_pixel(x), colour::round_to_pixel(y)});
        resort = true;  // also when the curve is full: the user sees the click was taken
    }
    clic_x_ = x;
    clic_y_ = y;
    return resort;
}

bool CurveEditor::drag(ConeModel& model, int x, int y, ShiftState s) {
    if (!held_point_valid(model)) return false;  // a press beside every point drags nothing
    const int c = cone_;
    const int n = model.nb_points(c);
    // 0-based index of the held point; n is at least 1 here because held_point_valid passed.
    const int held = point_choisi_ - 1;
    const ConePoint first = model.point(c, 0);

    // Stretch example: first x 100 and last x 300 give width 200. Dragging the last point to x 400
    // gives factor (400 - 100) / 200 = 1.5, and release maps x 300 to 400 and x 200 to 250.
    if (s.only_shift_left() && point_choisi_ == n) {
        if (premier_mouvement_) {
            ancre_etirement_ = first.x;
            largeur_etirement_ = static_cast<double>(model.point(c, n - 1).x) - first.x;
            premier_mouvement_ = false;
            mode_etirement_ = true;
        }
        // A curve whose first and last points share x has width 0 and keeps factor 1, so nothing
        // stretches.
        if (largeur_etirement_ != 0)
            facteur_etirement_[c] = (double(x) - first.x) / largeur_etirement_;
    } else if (s.only_shift_left() && point_choisi_ < n) {
        if (premier_mouvement_) {
            premier_mouvement_ = false;
            x_saisi_ = model.point(c, held).x;
            mode_translation_ = true;
        }
        // Taken before the held point moves, so the shift trails the mouse by one move.
        decalage_x_[c] = model.point(c, held).x - x_saisi_;
    }
    // During a stretch the held point is not moved here; release moves it with the rest.
    if (!mode_etirement_)
        model.set_point(c, held, {colour::round_to_pixel(x), colour::round_to_pixel(y)});
    return true;
}

void CurveEditor::release(ConeModel& model) {
    const int c = cone_;
    const int n = model.nb_points(c);
    // A factor other than 1 is applied only if a stretch began in this drag, and the factor is
    // reset either way.
    if (facteur_etirement_[c] != 1.0) {
        if (mode_etirement_) {
            const double f = facteur_etirement_[c];
            for (int i = 0; i < n; ++i) {
                ConePoint p = model.point(c, i);
                p.x =
                    colour::round_to_pixel((double(p.x) - ancre_etirement_) * f + ancre_etirement_);
                model.set_point(c, i, p);
            }
        }
        facteur_etirement_[c] = 1.0;
        ancre_etirement_ = 0;
    }
    bouton_enfonce_ = false;
    mode_etirement_ = false;
    if (mode_translation_) {
        for (int i = 0; i < n; ++i) {
            // The held point already followed the mouse in drag, so it alone is not shifted again.
            if (i == point_choisi_ - 1) continue;
            ConePoint p = model.point(c, i);
            p.x = colour::round_to_pixel(double(p.x) + decalage_x_[c]);
            model.set_point(c, i, p);
        }
        decalage_x_[c] = 0;
        x_saisi_ = 0;
        mode_translation_ = false;
    }
}

std::vector<QPoint> CurveEditor::drawn_points(ConeModel& model, int c, double gain) {
    std::vector<QPoint> out;
    if (c < 0 || c >= cone_count) return out;
    const int n = model.nb_points(c);
    const double f = facteur_etirement_[c];
    out.reserve(n);
    for (int i = 0; i < n; ++i) {
        ConePoint p = model.point(c, i);
        int x;
        // ancre_etirement_ returns to 0 on release, so a nonzero anchor marks a pending stretch. A
        // curve whose first point sits at x 0 takes the other branch, p.x * f, which scales by the
        // same factor.
        if (ancre_etirement_ != 0)
            x = colour::round_to_pixel((double(p.x) - ancre_etirement_) * f + ancre_etirement_);
        else
            x = colour::round_to_pixel(p.x * f) + (i + 1 == point_choisi_ ? 0 : decalage_x_[c]);
        // The gain shrinks the sensitivity 300 - y proportionally: y 100 with gain 0.5 draws at
        // 100 * 0.5 + 150 = 200, sensitivity 100 instead of 200.
        int y = colour::round_to_pixel(p.y * gain + (1.0 - gain) * cone_image_height);
        if (decalage_x_[c] != 0 && mode_translation_ && i + 1 == point_choisi_) {
            // The held point slides along the press height while the curve is shifted.
            y = clic_y_;
            p.y = colour::round_to_pixel(clic_y_);
            model.set_point(c, i, p);
        }
        out.emplace_back(x, y);
    }
    return out;
}

}  // namespace tessaline::retina
