#pragma once
#include <array>
#include <optional>

#include "colour/colour_value.h"

namespace tessaline::mixing {

// The colours of the chooser palette, column 1..8: the pale after-image colour handed out by
// the column (upper square) and the saturated colour it is the after-image of (lower square).
// Columns outside 1..8 give white.
colour::ColourValue palette_upper_colour(int column);
colour::ColourValue palette_lower_colour(int column);
inline constexpr int palette_columns = 8;

// The questionnaire of the after-image experiment: for eight colours of the scene, the colour
// the pupil saw in the after-image, and the marks given by the correction.
class AfterimageQuestionnaire {
public:
    static constexpr int rows = 8;
    enum class Mark { none, right, wrong };

    static constexpr colour::ColourValue right_colour = colour::colour_value(0, 255, 0);
    static constexpr colour::ColourValue wrong_colour = colour::colour_value(255, 0, 0);

    // Row 1..8: the scene's colour and the palette column whose colour is its after-image.
    static colour::ColourValue real_colour(int row);
    static int answer_column(int row);
    static colour::ColourValue expected_answer(int row) {
        return palette_upper_colour(answer_column(row));
    }

    // The pupil's answer, none until the row is answered.
    std::optional<colour::ColourValue> answer(int row) const;
    // What the answer square shows: the answer, white when there is none.
    colour::ColourValue answer_shown(int row) const;
    void set_answer(int row, colour::ColourValue c);

    // Marks every row: right when its answer is exactly the expected colour, wrong otherwise,
    // including an unanswered row (white is the expected answer of black, and a pupil who
    // never answered has not seen it).
    void correct();
    Mark mark(int row) const;
    // The mark's fill: white before a correction, green for right, red for wrong.
    colour::ColourValue mark_colour(int row) const;

    // Whitens answers and marks for the next pupil.
    void clear();

private:
    static bool valid(int row) { return row >= 1 && row <= rows; }

    std::array<std::optional<colour::ColourValue>, rows> answers_{};
    std::array<Mark, rows> marks_{};
};

}  // namespace tessaline::mixing
