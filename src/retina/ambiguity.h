#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace tessaline::retina {

// The single output line when no pair was found.
QString pas_d_ambiguites();

// Pairs of response-list lines with the same response triple. The key of a line is its text
// from the first "[" on, at most 20 characters; its hue text is what comes before. Line j
// (after i) pairs with line i when the keys are equal, the key is not "[0 0 0]", both hue
// texts read as numbers and they differ by more than 0.005. Each pair gives
// "<hue text i> <hue text j> <key>", in the order of i then j; no pair gives the single line
// "Pas d'ambiguités". Lines without "[" never pair.
QStringList find_ambiguities(const QStringList& memo_lines);

// Column of a hue read from a list (0.937, not 0.9375, as the reading lines have always
// used): Round((0.937 - h) * 480), plus 480 when negative. Empty when the text is not a
// number or gives a column outside 0..480.
std::optional<int> column_of_hue_text(const QString& hue_text);

// Where the reading lines go for an output line of find_ambiguities: the two vertical lines
// at the columns of its hues (offsets from the spectrum's left edge) and the horizontal line
// at the top of the largest response of the triple drawn with the global gain g:
// Round((1 - g) * 300 + cone_image_top + (300 - rmax) * g - 5), kept within -30000..30000.
// Empty when the two hue texts do not read as numbers (the line "Pas d'ambiguités");
// horiz_top is empty when the triple does not read as three integers.
struct AmbiguityMarks {
    int column1 = 0, column2 = 0;
    std::optional<int> horiz_top;
};
std::optional<AmbiguityMarks> ambiguity_marks(const QString& line, double global_gain,
                                              int cone_image_top);

// Column to read out for the text selected by a double click in the response list (such
// as "0.3042[120"): the part before the first "[" read as a hue.
std::optional<int> memo_selection_column(const QString& selected_text);

}  // namespace tessaline::retina
