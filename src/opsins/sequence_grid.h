#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "opsins/clustal_alignment.h"

namespace tessaline::opsins {

// The cells of an alignment's sequence grid: row 0 holds the position every fifth column,
// row 1 the reference written out in full, and every further row only what differs from
// the reference ("-" where it agrees, "___" for a gap). Column 0 stays empty. Rows follow
// the order of the name buttons, which the pupil changes; the hidden conservation line is
// kept as the last row, never shown.
class SequenceGrid {
public:
    static inline const QString gap_mark = QStringLiteral("___");
    static inline const QString same_mark = QStringLiteral("-");

    SequenceGrid() = default;
    explicit SequenceGrid(const Alignment& alignment);

    int columns() const { return length_ + 1; }  // 0..L
    int rows() const {
        return static_cast<int>(row_sequence_.size()) + 1;
    }                                              // 0..N, hidden included
    int shown_rows() const { return shown_ + 1; }  // rows 0..shown, the header included
    const QString& cell(int column, int row) const { return cells_[index(column, row)]; }

    // The file index (into Alignment::names) of the sequence shown in `row` (1-based).
    int sequence_in_row(int row) const { return row_sequence_[row - 1]; }

    // Exchanges shown rows `row` and `row` - 1 (or + 1) and rewrites every shown row against
    // the reference now in row 1. False, and nothing changes, outside the shown rows.
    bool move_up(int row);
    bool move_down(int row);

    // "name : K296" for each shown row at `column`, the residue's number in its own sequence;
    // "name : -" where the row has a gap. Empty for column 0.
    QStringList residues_at(int column) const;

private:
    int index(int column, int row) const { return row * columns() + column; }
    void fill();
    bool exchange(int a, int b);

    Alignment alignment_;
    int length_ = 0;
    int shown_ = 0;
    std::vector<int> row_sequence_;
    std::vector<QString> cells_;
};

}  // namespace tessaline::opsins
