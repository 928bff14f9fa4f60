/*
 * Maps each scene row to the palette column holding its expected after-image, and keeps the
 * pupil's answers and marks per row. Rows are 1..8, and an invalid row gives white, 0 or none.
 * Answers may be set in any order; correct() marks every row at once, and clear() resets both
 * arrays.
 */
#include "mixing/afterimage_questionnaire.h"

namespace tessaline::mixing {

namespace {

using colour::colour_value;
using colour::ColourValue;

// Upper row: the after-image of the colour below it, the questionnaire's answers; lower row:
// the saturated colours of the scene.
constexpr std::array<ColourValue, palette_columns> pale_colours = {
    colour_value(255, 177, 167), colour_value(252, 249, 192), colour_value(179, 205, 255),
    colour_value(184, 255, 179), colour_value(255, 228, 179), colour_value(209, 179, 255),
    colour_value(255, 255, 255), colour_value(163, 163, 163)};
constexpr std::array<ColourValue, palette_columns> saturated_colours = {
    colour_value(255, 0, 0),     colour_value(255, 255, 0),   colour_value(0, 0, 255),
    colour_value(0, 255, 0),     colour_value(240, 191, 125), colour_value(145, 0, 215),
    colour_value(255, 255, 255), colour_value(0, 0, 0)};

// column is 1-based into the palette tables, so row 1 (red) expects pale_colours[3], (184, 255,
// 179).
struct Row {
    ColourValue real;
    int column;
};
// Red, yellow, blue, magenta, green, the door's orange, white and black; each is answered by
// its complementary pale colour (white by grey, black by white).
constexpr std::array<Row, AfterimageQuestionnaire::rows> row_table = {{
    {colour_value(255, 0, 0), 4},
    {colour_value(255, 255, 0), 6},
    {colour_value(0, 0, 255), 5},
    {colour_value(255, 0, 255), 2},
    {colour_value(0, 255, 0), 1},
    {colour_value(240, 191, 125), 3},
    {colour_value(255, 255, 255), 8},
    {colour_value(0, 0, 0), 7},
}};

}  // namespace

ColourValue palette_upper_colour(int column) {
    return (column >= 1 && column <= palette_columns) ? pale_colours[column - 1] : colour::white;
}

ColourValue palette_lower_colour(int column) {
    return (column >= 1 && column <= palette_columns) ? saturated_colours[column - 1]
                                                      : colour::white;
}

ColourValue AfterimageQuestionnaire::real_colour(int row) {
    return valid(row) ? row_table[row - 1].real : colour::white;
}

int AfterimageQuestionnaire::answer_column(int row) {
    // Gives 0 for invalid rows, which palette_upper_colour turns into white.
    return valid(row) ? row_table[row - 1].column : 0;
}

std::optional<ColourValue> AfterimageQuestionnaire::answer(int row) const {
    return valid(row) ? answers_[row - 1] : std::nullopt;
}

ColourValue AfterimageQuestionnaire::answer_shown(int row) const {
    return answer(row).value_or(colour::white);
}

void AfterimageQuestionnaire::set_answer(int row, ColourValue c) {
    // Masking with white drops any bits outside the three channels, so those bits cannot spoil the
    // later exact comparison with the palette colours.
    if (valid(row)) answers_[row - 1] = c & colour::white;
}

void AfterimageQuestionnaire::correct() {
    for (int row = 1; row <= rows; ++row) {
        const auto& a = answers_[row - 1];
        // Every row is re-marked on each call, so a correction after new answers replaces all
        // earlier marks.
        marks_[row - 1] = (a && *a == expected_answer(row)) ? Mark::right : Mark::wrong;
    }
}

AfterimageQuestionnaire::Mark AfterimageQuestionnaire::mark(int row) const {
    return valid(row) ? marks_[row - 1] : Mark::none;
}

ColourValue AfterimageQuestionnaire::mark_colour(int row) const {
    switch (mark(row)) {
        case Mark::right:
            return right_colour;
        case Mark::wrong:
            return wrong_colour;
        case Mark::none:
            break;
    }
    // Reached for Mark::none and for invalid rows.
    return colour::white;
}

void AfterimageQuestionnaire::clear() {
    answers_.fill(std::nullopt);
    // Both go back to their state before any answer, so mark_colour shows white again.
    marks_.fill(Mark::none);
}

}  // namespace tessaline::mixing
