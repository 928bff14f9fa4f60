/*
 * Builds the display grid for an alignment and keeps it in step with the row order. The
 * constructor fixes the order of sequences, with the shown ones first and then the rest. It then
 * sizes a flat cell array, writes the position header, and lets fill write every sequence row
 * against whichever sequence sits in row 1. exchange swaps two shown rows and refills, and move_up
 * and move_down only pick the pair for it. residues_at reads the alignment directly rather than
 * the cells, so it reports real residues even where a row shows the same-mark.
 */
#include "opsins/sequence_grid.h"

namespace tessaline::opsins {

SequenceGrid::SequenceGrid(const Alignment& alignment)
    : alignment_(alignment), length_(alignment.length()), shown_(alignment.shown_count()) {
    // Shown sequences come first in their listed order, then every remaining index, so
    // row_sequence_[r - 1] is the sequence of row r and the hidden ones sit after the first shown_
    // entries.
    for (const int k : alignment.shown) row_sequence_.push_back(k);
    for (int k = 0; k < alignment.names.size(); ++k)
        if (!alignment.shown.contains(k)) row_sequence_.push_back(k);
    // Row-major, one row per sequence plus the header: with length 12 there are 13 columns, and
    // cell (5, 2) lands at 2 * 13 + 5 = 31.
    cells_.assign(static_cast<std::size_t>(columns()) * static_cast<std::size_t>(rows()),
                  QString());
    // The header labels every fifth position; length 12 gives labels at 5 and 10 only.
    for (int p = 5; p <= length_; p += 5) cells_[index(p, 0)] = QString::number(p);
    fill();
}

void SequenceGrid::fill() {
    const QString& reference = alignment_.sequences[row_sequence_[0]];
    for (int row = 1; row < rows(); ++row) {
        const QString& s = alignment_.sequences[row_sequence_[row - 1]];
        for (int p = 1; p <= length_; ++p) {
            QString& c = cells_[index(p, row)];
            if (p > s.size()) {
                c.clear();  // a conservation line may be shorter
                continue;
            }
            const QChar here = s[p - 1];
            const bool gap = here == QLatin1Char('_');
            // Row 1 and any position past the reference's end are written in full. Elsewhere a
            // residue equal to the reference's becomes the same-mark, while a gap shows as the gap
            // mark in either case.
            if (row == 1 || p > reference.size() || here != reference[p - 1])
                c = gap ? gap_mark : QString(here);
            else
                c = gap ? gap_mark : same_mark;
        }
    }
}

bool SequenceGrid::exchange(int a, int b) {
    // Rows are 1-based and only shown rows may move, so move_up(1) and move_down(shown_) are
    // refused here.
    if (a < 1 || b < 1 || a > shown_ || b > shown_) return false;
    std::swap(row_sequence_[a - 1], row_sequence_[b - 1]);
    // The swap may change which sequence is in row 1, so every row is rewritten against the new
    // reference.
    fill();
    return true;
}

bool SequenceGrid::move_up(int row) {
    return exchange(row - 1, row);
}
bool SequenceGrid::move_down(int row) {
    return exchange(row, row + 1);
}

QStringList SequenceGrid::residues_at(int column) const {
    QStringList lines;
    if (column < 1 || column > length_) return lines;
    for (int row = 1; row <= shown_; ++row) {
        const int k = row_sequence_[row - 1];
        const QString& s = alignment_.sequences[k];
        const QChar here = s[column - 1];
        QString text = alignment_.names[k].trimmed() + QStringLiteral(" : ");
        if (here == QLatin1Char('_')) {
            text += QLatin1Char('-');
        } else {
            // Numbers the residue within its own sequence by counting the non-gap characters up to
            // and including this column: in "M_KV", column 4 counts M, K and V and gives "V3".
            int number = 0;
            for (int p = 0; p < column; ++p)
                if (s[p] != QLatin1Char('_')) ++number;
            text += here + QString::number(number);
        }
        lines.append(text);
    }
    return lines;
}

}  // namespace tessaline::opsins
