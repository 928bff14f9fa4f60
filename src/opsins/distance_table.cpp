/*
 * Computes the reference distance matrix of an alignment's shown sequences and marks a pupil's
 * matrix against it. The constructor fills a symmetric n by n count array once; entry turns it
 * into the texts of an (n+1) by (n+1) grid with names in row and column 0 and an empty upper
 * triangle. grade_matrix accepts a cell matching either orientation, and grading_message turns the
 * result into the label text.
 */
#include "opsins/distance_table.h"

namespace tessaline::opsins {

QString table_name(const QString& name) {
    QString t = name;
    if (t.endsWith(QLatin1Char(' '))) t.chop(1);
    if (!t.isEmpty() && t[0] >= QLatin1Char('a') && t[0] <= QLatin1Char('z')) t[0] = t[0].toUpper();
    return t;
}

DistanceTable::DistanceTable(const Alignment& alignment, DeletionsMode mode)
    : n_(alignment.shown_count()), counts_(static_cast<std::size_t>(n_ * n_), 0) {
    const int length = alignment.length();
    // A first pass marks each column where any shown sequence has a gap, which ignored_in_set
    // needs.
    std::vector<bool> any_gap(static_cast<std::size_t>(length), false);
    for (int i = 0; i < n_; ++i) {
        names_.append(table_name(alignment.shown_name(i)));
        const QString& s = alignment.shown_sequence(i);
        for (int p = 0; p < length; ++p)
            if (s[p] == QLatin1Char('_')) any_gap[p] = true;
    }
    for (int i = 0; i < n_; ++i) {
        const QString& a = alignment.shown_sequence(i);
        for (int j = 0; j < i; ++j) {
            const QString& b = alignment.shown_sequence(j);
            int d = 0;
            // Example: "A_C" against "AGT" gives 2 when counted, and 1 in both ignored modes since
            // column 2 holds a gap; equal characters, two gaps included, never count.
            for (int p = 0; p < length; ++p) {
                if (a[p] == b[p]) continue;
                const bool gap = a[p] == QLatin1Char('_') || b[p] == QLatin1Char('_');
                if (mode == DeletionsMode::ignored_in_pair && gap) continue;
                if (mode == DeletionsMode::ignored_in_set && any_gap[p]) continue;
                ++d;
            }
            // Only j < i is computed and written to both halves; the diagonal stays 0.
            counts_[i * n_ + j] = counts_[j * n_ + i] = d;
        }
    }
}

int DistanceTable::count(int i, int j) const {
    return counts_[(i - 1) * n_ + (j - 1)];
}

QString DistanceTable::entry(int i, int j) const {
    if (i < 0 || j < 0 || i > n_ || j > n_ || (i == 0 && j == 0)) return {};
    if (i == 0) return names_[j - 1];
    if (j == 0) return names_[i - 1];
    if (i < j) return {};
    return QString::number(count(i, j));
}

int DistanceTable::find(const QString& name) const {
    const QString wanted = name.trimmed();
    for (int i = 0; i < n_; ++i)
        if (names_[i].trimmed().compare(wanted, Qt::CaseInsensitive) == 0) return i + 1;
    return 0;
}

Grading grade_matrix(std::vector<std::vector<QString>> cells, const DistanceTable& table) {
    Grading g;
    const int n = table.size();
    for (int c = 1; c <= n; ++c) {
        for (int r = 1; r <= n; ++r) {
            QString& t = cells[c][r];
            // Empty cells count neither good nor bad, so perfect needs exactly the expected number
            // of cells filled.
            if (t.isEmpty()) continue;
            const qsizetype oui = t.indexOf(QLatin1String("OUI"));
            if (oui >= 0) {
                // A previous mark is removed along with every space, so "12 OUI" becomes "12"; a "
                // NON" mark stays, so that cell fails again without a second mark.
                t.remove(oui, 3);
                t.remove(QLatin1Char(' '));
            }
            if (t == table.entry(c, r) || t == table.entry(r, c)) {
                t += QStringLiteral(" OUI");
                ++g.good;
            } else {
                if (!t.contains(QLatin1String("NON"))) t += QStringLiteral(" NON");
                ++g.bad;
            }
        }
    }
    // With n = 3: three diagonal and three off-diagonal cells make 6; filling both triangles gives
    // 9, since a mirror cell also matches, and is not perfect.
    g.perfect = g.bad == 0 && g.good == n + n * (n - 1) / 2;
    if (g.perfect) {
        for (int c = 1; c <= n; ++c)
            for (int r = 1; r <= n; ++r) {
                const qsizetype oui = cells[c][r].indexOf(QLatin1String(" OUI"));
                if (oui >= 0) cells[c][r].remove(oui, 4);
            }
    }
    g.cells = std::move(cells);
    return g;
}

QString grading_message(const QString& prefix, int a, const Grading& g, int n) {
    const QChar br(QLatin1Char('\n'));
    if (g.perfect)
        return prefix + QStringLiteral("C'est parfait.") + br +
               QStringLiteral("l'arbre %1 est donc accessible.").arg(a);
    const int total = n + n * (n - 1) / 2;
    return prefix + QStringLiteral(" %1/%2 bonne(s) réponse(s)").arg(g.good).arg(total) + br +
           QStringLiteral("%1 mauvaise(s) réponse(s).").arg(g.bad) + br +
           QStringLiteral("L'exercice sur l'arbre %1 sera accessible").arg(a) + br +
           QStringLiteral("lorsque la matrice %1 sera correcte.").arg(a);
}

}  // namespace tessaline::opsins
