#pragma once
#include <QImage>
#include <QPoint>
#include <QRect>
#include <array>
#include <functional>
#include <optional>

#include "colour/colour_value.h"

namespace tessaline::acuity {

// The centre/periphery test: forty targets around a keypad that the pupil fixates, at ten
// distances (30 to 300 pixels) on four rays, each a disc crossed by a white needle whose
// direction the pupil reports on the keypad.

inline constexpr int trial_count = 40;
inline constexpr int keypad_cell = 8;  // the keypad is 3 x 3 cells of 8 pixels
inline constexpr int keypad_size = 24;
inline constexpr int unknown_answer = 9;  // the keypad's "?" cell: never a target's kind
inline constexpr colour::ColourValue right_mark = colour::colour_value(190, 255, 255);
inline constexpr colour::ColourValue wrong_mark = colour::colour_value(255, 220, 220);

struct Trial {
    int a = 0;                // horizontal radius, pixels
    int b = 0;                // vertical radius, pixels (always equal to a)
    int direction_class = 0;  // 1-40: 1-10 on the first ray, 11-20 the second, ...
};
using TrialTable = std::array<Trial, trial_count>;
// random(n): a uniform integer 0..n-1 from the program's generator.
using Random = std::function<int(int)>;

// Entry n (1-40) gets the radius 30 * (((n - 1) mod 10) + 1) and class n; then 200 exchanges of
// two entries drawn uniformly, so each trial keeps its distance and ray, in a random order.
TrialTable rempli_tableau_test2(const Random& random);

// Disc diameter of the size items "1" to "7" (index 0-6): 9, 11, ... 21 pixels.
constexpr int target_size_of_item(int item) {
    return 9 + 2 * item;
}
// Width of the needle of a target of diameter `size`: 1 up to 9, then one more per 2 pixels.
int needle_pen_width(int size);
// End of the needle of kind 1-8 (up, steeply up-right, right, down-right, down, down-left,
// left, up-left) of the target whose square of side s has its top-left corner at (x, y); the
// needle starts at the centre (x + s / 2, y + s / 2). None for kind 9 and others: a plain disc.
std::optional<QPoint> needle_end(int x, int y, int s, int kind);
// Draws the target: the disc inscribed in the square in `colour`, then the white needle.
void trace_cible(QImage& picture, int x, int y, int s, int kind, colour::ColourValue colour);

// Top-left corner of the target of `trial`, for the size item N (1-7, which turns the four rays
// by (N - 1) * pi / 14) and disc diameter `target_size`, around the keypad at `keypad`
// (coordinates of the test picture; y grows downwards, positive angles point up).
QPoint target_position(const Trial& trial, int size_number, int target_size, QRect keypad);

// Keypad cell (1-9, row by row; 9 is "?") under the point (x, y) of the keypad.
int answer_kind(int x, int y);

// The progress of one run: idle, or showing trial 1..40 and waiting for its answer.
class FieldTestRun {
public:
    const TrialTable& table() const { return table_; }
    bool running() const { return running_; }
    int trial_number() const { return trial_number_; }
    int target_kind() const { return target_kind_; }
    // The trial shown; meaningful while trial_number() > 0.
    const Trial& current() const { return table_[static_cast<std::size_t>(trial_number_ - 1)]; }

    void refill(const Random& random);
    // A fresh table, running, no trial shown yet.
    void start(const Random& random);
    // Idle, fresh table, no trial.
    void stop(const Random& random);
    // The next trial and its needle kind (1-7); false once the fortieth has been shown.
    bool next_trial(const Random& random);
    // The mark of an answer to the trial shown: right when the cell is the needle's kind.
    colour::ColourValue mark_for(int answer) const {
        return answer == target_kind_ ? right_mark : wrong_mark;
    }
    bool last_trial_shown() const { return trial_number_ >= trial_count; }

private:
    TrialTable table_{};
    bool running_ = false;
    int trial_number_ = 0;
    int target_kind_ = 1;
};

}  // namespace tessaline::acuity
