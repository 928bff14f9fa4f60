#pragma once
#include <QByteArray>
#include <QString>
#include <vector>

#include "colour/colour_value.h"

namespace tessaline::acuity {

// One figure of a figures file: a rectangle or a grid at (left, top) on its page.
struct FigureRecord {
    enum class Kind { rectangle, grid };
    Kind kind = Kind::rectangle;
    int left = 0;
    int top = 0;
    colour::ColourValue colour = colour::white;
    int step = 10;       // grids only
    int line_width = 1;  // grids only
    friend bool operator==(const FigureRecord&, const FigureRecord&) = default;
};

// A figures file (.fig) is text, one figure per line, in the order they were saved:
//   carre;left=L;top=T;coul_carre=C;
//   grille;left=L;top=T;pix_grille=S;coul_grille=C;taille_trait=W;
// Fields are taken by position after the first ";" (everything up to a field's "=" is only a
// label) and each ends with ";". A line containing "carre" is a rectangle, else one containing
// "grille" a grid; other lines are ignored, and any line end (CR LF, LF, CR) is accepted.

inline constexpr qint64 figures_file_max_bytes = 4 * 1024 * 1024;
// Figures stay where the pupil can reach them: beyond this a position is not one we wrote.
inline constexpr int figure_position_limit = 32767;

// Reads the whole file before anything is used: a missing field, a number that is not a
// decimal integer, a colour outside 0..16777215, a step outside 1..41, a line width outside
// 1..5, a position beyond +/-figure_position_limit, binary content, a file that is too large
// or cannot be read throws tessaline::FileError naming the file, the line and what was expected.
std::vector<FigureRecord> read_figures_file(const QString& file);
// The same on bytes already read; `file` names them in messages.
std::vector<FigureRecord> parse_figures(const QString& file, const QByteArray& bytes);

// The records in the format above, each line ended by CR LF.
QByteArray figures_file_bytes(const std::vector<FigureRecord>& figures);
// Replaces `file` atomically; on failure the previous file is untouched and FileError says why.
void write_figures_file(const QString& file, const std::vector<FigureRecord>& figures);

}  // namespace tessaline::acuity
