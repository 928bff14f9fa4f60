#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "opsins/clustal_alignment.h"

namespace tessaline::opsins {

// How a position where a sequence has a gap counts in a distance.
enum class DeletionsMode {
    counted = 0,          // "Comptées": a gap against a residue is a difference
    ignored_in_pair = 1,  // "Ignorées dans une paire": not when either of the two has a gap
    ignored_in_set = 2,   // "Ignorées pour l'ensemble": not when any shown sequence has one
};

// The right distance matrix of an alignment: for shown sequences i >= j (1-based, file order)
// the number of differing positions (p-distance counts, not corrected). Entry (0, j) and
// (j, 0) hold the names in table form: trailing space removed, first letter upper-cased.
class DistanceTable {
public:
    DistanceTable() = default;
    DistanceTable(const Alignment& alignment, DeletionsMode mode);

    int size() const { return n_; }  // shown sequences
    // Text of entry (i, j), 0 <= i, j <= size(): a name, a count for i >= j >= 1, else empty.
    QString entry(int i, int j) const;
    int count(int i, int j) const;  // symmetric, 1-based
    // Index 1..size() of the sequence called `name` (case and trailing spaces ignored); 0 if none.
    int find(const QString& name) const;
    const QString& name(int i) const { return names_[i - 1]; }

private:
    int n_ = 0;
    QStringList names_;
    std::vector<int> counts_;
};

// The name as the matrix shows it: one trailing space removed, a first letter a-z upper-cased.
QString table_name(const QString& name);

// Marks a pupil's matrix. `cells[c][r]` (1-based columns and rows, size() + 1 of each) are
// the grid's texts; an earlier " OUI" mark is stripped before comparing, right answers gain
// " OUI", wrong ones " NON" (once). The matrix is perfect when exactly one triangle and the
// diagonal are right and nothing is wrong; then the marks are removed again.
struct Grading {
    std::vector<std::vector<QString>> cells;
    int good = 0;
    int bad = 0;
    bool perfect = false;
};
Grading grade_matrix(std::vector<std::vector<QString>> cells, const DistanceTable& table);

// The grading message of matrix `a` (1 proteins, 2 genes) after `prefix` (the label's caption
// up to its first ":"); lines are separated by a line break.
QString grading_message(const QString& prefix, int a, const Grading& grading, int n);

}  // namespace tessaline::opsins
