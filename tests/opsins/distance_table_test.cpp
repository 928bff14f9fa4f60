/*
 * Tests DistanceTable, which counts the differing positions between each pair of shown sequences
 * under three ways of treating gaps, and grade_matrix with grading_message, which compare a
 * pupil's distance matrix with that table, mark each answer and say whether the matrix is perfect.
 * A crafted three-sequence alignment gives small counts that can be traced by hand, and two
 * shipped alignment files give their known distances.
 */
#include "opsins/distance_table.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "support/test_paths.h"

namespace tessaline::opsins {
namespace {

Alignment crafted() {
    Alignment a;
    // A fourth, hidden entry sits beside the three shown ones; shown lists only indices 0 to 2.
    a.names = {"a ", "b ", "c ", " "};
    a.sequences = {"ACGT_A", "AC_TTA", "TCTTTC", "*"};
    a.shown = {0, 1, 2};
    return a;
}

TEST(DistanceTable, CountsGapsByMode) {
    const Alignment a = crafted();
    // a-b differ at 3 (b's gap) and 5 (a's gap); a-c at 1, 3 (where only b has a gap),
    // 5 (a's gap) and 6; b-c at 1, 3 (b's gap) and 6.
    const struct {
        DeletionsMode mode;
        int ab, ac, bc;
    } cases[] = {{DeletionsMode::counted, 2, 4, 3},
                 {DeletionsMode::ignored_in_pair, 0, 3, 2},
                 {DeletionsMode::ignored_in_set, 0, 2, 2}};
    for (const auto& c : cases) {
        const DistanceTable t(a, c.mode);
        // Entries are 1-based with headers in row and column 0; only the triangle below the
        // diagonal is filled, so entry(1, 2) is empty.
        EXPECT_EQ(t.entry(2, 1), QString::number(c.ab));
        EXPECT_EQ(t.entry(3, 1), QString::number(c.ac));
        EXPECT_EQ(t.entry(3, 2), QString::number(c.bc));
        EXPECT_EQ(t.entry(2, 2), QStringLiteral("0"));
        EXPECT_TRUE(t.entry(1, 2).isEmpty());
        EXPECT_EQ(t.entry(0, 1), QStringLiteral("A"));
        // find gives a name's 1-based place, or 0 when the name is absent.
        EXPECT_EQ(t.find(QStringLiteral("c ")), 3);
        EXPECT_EQ(t.find(QStringLiteral("z")), 0);
    }
}

TEST(DistanceTable, ShippedAlignmentsGiveTheKnownDistances) {
    const struct {
        const char* file;
        int d[6];  // RHO-S RHO-M RHO-L S-M S-L M-L
    } cases[] = {{"opsines-HS-pro.aln", {198, 221, 224, 220, 224, 13}},
                 {"opsines-HS-adn.aln", {477, 538, 543, 535, 538, 20}}};
    for (const auto& c : cases) {
        const Alignment a = read_clustal(test::data_dir() + QLatin1Char('/') + c.file);
        ASSERT_EQ(a.shown_count(), 4);
        EXPECT_EQ(a.shown_name(0), QStringLiteral("rhodopsine "));
        const DistanceTable t(a, DeletionsMode::counted);
        // Table positions in the order of d: (2, 1) is RHO-S and (4, 3) is M-L.
        const int pairs[6][2] = {{2, 1}, {3, 1}, {4, 1}, {3, 2}, {4, 2}, {4, 3}};
        for (int p = 0; p < 6; ++p)
            EXPECT_EQ(t.count(pairs[p][0], pairs[p][1]), c.d[p]) << c.file << " pair " << p;
        EXPECT_EQ(t.entry(0, 4), QStringLiteral("Opsine_L"));
    }
}

TEST(GradeMatrix, MarksAnswersAndFindsThePerfectMatrix) {
    const Alignment a = crafted();
    const DistanceTable t(a, DeletionsMode::counted);  // ab 2, ac 4, bc 3
    using Cells = std::vector<std::vector<QString>>;
    auto empty = [] { return Cells(4, std::vector<QString>(4)); };
    // cells[column][row], as in DistanceTable::entry: three zeros on the diagonal and three
    // distances make 6 good answers.
    auto upper = [&] {
        Cells c = empty();
        c[1][1] = c[2][2] = c[3][3] = "0";
        c[2][1] = "2";
        c[3][1] = "4";
        c[3][2] = "3";
        return c;
    };
    auto lower = [&] {
        Cells c = empty();
        c[1][1] = c[2][2] = c[3][3] = "0";
        c[1][2] = "2";
        c[1][3] = "4";
        c[2][3] = "3";
        return c;
    };
    // A correct extra cell in the other triangle adds a good answer but prevents a perfect matrix.
    Cells both = upper();
    both[1][2] = "2";
    // Answers are compared as written, so "02" and " 2" are wrong, while " 2 OUI" is right.
    Cells leading_zero = upper();
    leading_zero[2][1] = "02";
    Cells spaces = upper();
    spaces[2][1] = " 2";
    Cells spaces_oui = upper();
    spaces_oui[2][1] = " 2 OUI";
    Cells marked = upper();
    marked[2][1] = "5 NON";
    Cells text = upper();
    text[2][1] = "deux";
    const struct {
        const char* what;
        Cells cells;
        int good, bad;
        bool perfect;
    } cases[] = {
        {"upper triangle", upper(), 6, 0, true}, {"lower triangle", lower(), 6, 0, true},
        {"both triangles", both, 7, 0, false},   {"leading zero", leading_zero, 5, 1, false},
        {"spaces", spaces, 5, 1, false},         {"spaces with OUI", spaces_oui, 6, 0, true},
        {"kept NON", marked, 5, 1, false},       {"not a number", text, 5, 1, false},
        {"all empty", empty(), 0, 0, false},
    };
    for (const auto& c : cases) {
        const Grading g = grade_matrix(c.cells, t);
        EXPECT_EQ(g.good, c.good) << c.what;
        EXPECT_EQ(g.bad, c.bad) << c.what;
        EXPECT_EQ(g.perfect, c.perfect) << c.what;
    }
    // Marks: added once, stripped before the next grading, removed on a perfect matrix.
    Grading g = grade_matrix(both, t);
    EXPECT_EQ(g.cells[2][1], QStringLiteral("2 OUI"));
    g = grade_matrix(g.cells, t);
    EXPECT_EQ(g.good, 7);
    EXPECT_EQ(g.cells[2][1], QStringLiteral("2 OUI"));
    g = grade_matrix(marked, t);
    EXPECT_EQ(g.cells[2][1], QStringLiteral("5 NON"));
    // On a perfect matrix the marks are removed and the message opens the tree of the same number.
    g = grade_matrix(upper(), t);
    EXPECT_EQ(g.cells[2][1], QStringLiteral("2"));
    EXPECT_EQ(grading_message(QStringLiteral("Matrice 1 :"), 1, g, 3),
              QStringLiteral("Matrice 1 :C'est parfait.\nl'arbre 1 est donc accessible."));
    // With an empty prefix, 5 of 6 good and 1 bad, the message tells which matrix must be
    // corrected first.
    EXPECT_EQ(grading_message(QString(), 2, grade_matrix(leading_zero, t), 3),
              QStringLiteral(" 5/6 bonne(s) réponse(s)\n1 mauvaise(s) réponse(s).\n"
                             "L'exercice sur l'arbre 2 sera accessible\n"
                             "lorsque la matrice 2 sera correcte."));
}

}  // namespace
}  // namespace tessaline::opsins
