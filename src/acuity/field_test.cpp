/*
 * Builds the forty-trial table for the centre/periphery test, places and draws each target around
 * the keypad, turns a keypad click into an answer kind, and keeps the counter of one run in
 * FieldTestRun. The page calls start, then next_trial after every answer, and stop at the end.
 * Every random draw goes through the Random callback, so the caller decides which generator is
 * used.
 */
#include "acuity/field_test.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "canvas/painter.h"
#include "colour/rounding.h"

namespace tessaline::acuity {

TrialTable rempli_tableau_test2(const Random& random) {
    TrialTable t{};
    for (int n = 1; n <= trial_count; ++n) {
        // Example: n = 1 gives 30 and n = 10 gives 300, then n = 11 wraps back to 30. Each block
        // of ten classes therefore covers 30 to 300 in steps of 30.
        const int radius = 30 * (((n - 1) % 10) + 1);
        t[static_cast<std::size_t>(n - 1)] = {radius, radius, n};
    }
    // A draw with i == j leaves the table unchanged. Swaps move whole entries, so each radius
    // stays paired with its class.
    for (int k = 0; k < 200; ++k) {
        const int i = random(trial_count), j = random(trial_count);
        std::swap(t[static_cast<std::size_t>(i)], t[static_cast<std::size_t>(j)]);
    }
    return t;
}

int needle_pen_width(int size) {
    if (size <= 9) return 1;
    // Example: size 10 gives 1, 11 gives 2, and 21 (item "7") gives 7.
    return (size - 7) / 2;
}

// The +1 and -1 offsets put the needle's end on or just past the square's border. Example: with s
// = 7, as on the keypad, kind 1 ends at (x + 3, y - 1), one pixel above the square.
std::optional<QPoint> needle_end(int x, int y, int s, int kind) {
    switch (kind) {
        case 1:
            return QPoint(x + s / 2, y - 1);
        case 2:
            return QPoint(x + s + 1, y - s / 2 + 1);
        case 3:
            return QPoint(x + s + 1, y + s / 2);
        case 4:
            return QPoint(x + (3 * s) / 4 + 2, y + (3 * s) / 4 + 2);
        case 5:
            return QPoint(x + s / 2, y + s);
        case 6:
            return QPoint(x + s / 4 - 1, y + (3 * s) / 4 + 1);
        case 7:
            return QPoint(x - 1, y + s / 2);
        case 8:
            return QPoint(x + s / 4 - 2, y + s / 4 - 2);
        default:
            return std::nullopt;
    }
}

void trace_cible(QImage& picture, int x, int y, int s, int kind, colour::ColourValue colour) {
    canvas::Canvas c(picture);
    c.pen = {colour, 1};
    c.brush.colour = colour;
    c.ellipse(x, y, x + s, y + s);
    // The disc is filled first and the white needle is drawn over it. A kind with no needle leaves
    // a plain disc.
    const std::optional<QPoint> end = needle_end(x, y, s, kind);
    if (!end) return;
    c.pen = {colour::white, needle_pen_width(s)};
    c.line(x + s / 2, y + s / 2, end->x(), end->y());
}

QPoint target_position(const Trial& trial, int size_number, int target_size, QRect keypad) {
    // Classes 1-10 give quadrant 0, 11-20 give 1, 21-30 give 2 and 31-40 give 3, so each ray is a
    // quarter turn from the last.
    const int quadrant = (trial.direction_class - 1) / 10;
    const double theta =
        (size_number - 1) * std::numbers::pi / 14 + quadrant * std::numbers::pi / 2;
    const int x = colour::round_int(std::cos(theta) * trial.a) + keypad.left() +
                  keypad.width() / 2 - target_size / 2;
    // Example: class 15 (radius 150), item 1 and size 9 on the 856 x 649 picture: the keypad
    // centre is (428, 324) and theta is pi / 2, so x = 0 + 428 - 4 = 424 and y = 324 - 4 - 150 =
    // 170.
    const int y = keypad.top() + keypad.height() / 2 - target_size / 2 -
                  colour::round_int(std::sin(theta) * trial.b);
    return {x, y};
}

int answer_kind(int x, int y) {
    // The keypad draws needle kind k + 1 in cell (k mod 3, k / 3), so the cell decoded here
    // matches the needle drawn there. Example: (20, 20) gives 2 + 6 + 1 = 9, the "?" cell. The
    // caller must keep x and y within 0..23.
    return x / keypad_cell + 3 * (y / keypad_cell) + 1;
}

void FieldTestRun::refill(const Random& random) {
    table_ = rempli_tableau_test2(random);
}

void FieldTestRun::start(const Random& random) {
    refill(random);
    trial_number_ = 0;
    running_ = true;
}

void FieldTestRun::stop(const Random& random) {
    running_ = false;
    refill(random);
    trial_number_ = 0;
}

bool FieldTestRun::next_trial(const Random& random) {
    if (trial_number_ >= trial_count) return false;
    ++trial_number_;
    // Kinds run from 1 to 7, so kind 8 and the "?" cell can be clicked but never match a target.
    target_kind_ = 1 + random(7);
    return true;
}

}  // namespace tessaline::acuity
