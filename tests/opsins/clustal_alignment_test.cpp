/*
 * Tests read_clustal, which turns a Clustal alignment file into an Alignment of names and
 * sequences, and SequenceGrid, which lays that alignment out as a table with a reference row in
 * full and the other rows by difference from it. Each test writes bytes to a temporary folder with
 * write and reads them back. Files that cannot be shown end in a FileError carrying the file's
 * path and a message.
 */
#include "opsins/clustal_alignment.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/file_error.h"
#include "opsins/sequence_grid.h"
#include "support/test_paths.h"

namespace tessaline::opsins {
namespace {

// Always the same name, truncated, so each case overwrites the one before it in the folder.
QString write(const QTemporaryDir& dir, const QByteArray& bytes) {
    const QString file = dir.filePath(QStringLiteral("essai.aln"));
    QFile f(file);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
    return file;
}

// Two blocks of three names, each block followed by a conservation line whose name column is
// blank.
const QByteArray two_blocks =
    "CLUSTAL O(1.2.4) multiple sequence alignment\n"
    "\n"
    "\n"
    "alpha       MK-LV\n"
    "beta        MKALI\n"
    "gamma       M--LV\n"
    "            **  :\n"
    "\n"
    "alpha       AG\n"
    "beta        AG\n"
    "gamma       SG\n"
    "            .*\n";

TEST(ReadClustal, JoinsBlocksPerNameAndHidesTheConservationLine) {
    const QTemporaryDir dir;
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // Each variant must give the same alignment: CR LF line ends, no header, trailing residue
    // counts, or no conservation lines.
    QByteArray crlf = two_blocks;
    crlf.replace("\n", "\r\n");
    QByteArray no_header = two_blocks.mid(two_blocks.indexOf("alpha"));
    QByteArray counts = two_blocks;
    counts.replace("alpha       MK-LV\n", "alpha       MK-LV 4\n");
    counts.replace("alpha       AG\n", "alpha       AG 6\n");
    QByteArray no_marks = two_blocks;
    no_marks.replace("            **  :\n", "").replace("            .*\n", "");
    const Case cases[] = {{"conservation lines", two_blocks},
                          {"CR LF", crlf},
                          {"no CLUSTAL line", no_header},
                          {"residue counts", counts},
                          {"no conservation line", no_marks}};
    for (const Case& c : cases) {
        const Alignment a = read_clustal(write(dir, c.bytes));
        ASSERT_EQ(a.shown_count(), 3) << c.what;
        // Names keep one trailing space, and the gaps "-" are read as "_".
        EXPECT_EQ(a.shown_name(0), QStringLiteral("alpha ")) << c.what;
        EXPECT_EQ(a.shown_name(2), QStringLiteral("gamma ")) << c.what;
        EXPECT_EQ(a.shown_sequence(0), QStringLiteral("MK_LVAG")) << c.what;
        EXPECT_EQ(a.shown_sequence(2), QStringLiteral("M__LVSG")) << c.what;
        EXPECT_EQ(a.length(), 7) << c.what;
        // The conservation line is kept as an extra hidden entry when present, giving 4 names
        // instead of 3.
        EXPECT_EQ(a.names.size(), c.bytes == no_marks ? 3 : 4) << c.what;
    }
}

TEST(ReadClustal, RefusesWholeFilesItCannotShow) {
    const QTemporaryDir dir;
    QByteArray many;
    // 21 names are one more than the 20 that can be shown.
    for (int k = 1; k <= 21; ++k) many += "seq" + QByteArray::number(k) + " ACGT\n";
    QByteArray unequal = two_blocks;
    unequal.replace("gamma       SG\n", "gamma       S\n");
    const struct {
        const char* what;
        QByteArray bytes;
        const char* says;
    } cases[] = {
        {"21 names", many, "plus de 20 noms"},
        {"unequal lengths", unequal, "même longueur"},
        {"empty", "", "aucune séquence"},
        {"only marks", "      ***\n", "aucune séquence"},
        {"endless line", QByteArray(20000, 'A'), "trop longue"},
    };
    for (const auto& c : cases) {
        const QString file = write(dir, c.bytes);
        // A read that returns counts as a failure; a throw must name this case's file and carry
        // the expected words.
        try {
            read_clustal(file);
            ADD_FAILURE() << c.what << " was read";
        } catch (const FileError& e) {
            EXPECT_EQ(e.file(), file.toStdString()) << c.what;
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(read_clustal(dir.filePath(QStringLiteral("absent.aln"))), FileError);
}

TEST(SequenceGrid, ShowsTheReferenceInFullAndOthersByDifference) {
    const QTemporaryDir dir;
    const SequenceGrid grid(read_clustal(write(dir, two_blocks)));
    EXPECT_EQ(grid.shown_rows(), 4);
    EXPECT_EQ(grid.rows(), 5);  // the conservation line is kept, hidden
    // Cells are addressed by column first; row 0 holds column numbers and column 0 is empty on
    // every row.
    EXPECT_EQ(grid.cell(5, 0), QStringLiteral("5"));
    EXPECT_TRUE(grid.cell(4, 0).isEmpty());
    for (int r = 0; r < grid.rows(); ++r) EXPECT_TRUE(grid.cell(0, r).isEmpty());
    // The reference row is in full with its gaps as "___"; other rows show "-" where they match
    // the reference, their own residue where they differ, and "___" for their own gap.
    const QString row1[] = {"", "M", "K", "___", "L", "V", "A", "G"};
    const QString row2[] = {"", "-", "-", "A", "-", "I", "-", "-"};
    const QString row3[] = {"", "-", "___", "___", "-", "-", "S", "-"};
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(grid.cell(c, 1), row1[c]) << c;
        EXPECT_EQ(grid.cell(c, 2), row2[c]) << c;
        EXPECT_EQ(grid.cell(c, 3), row3[c]) << c;
    }
}

TEST(SequenceGrid, MovingUpChangesTheReferenceAndBackRestores) {
    const QTemporaryDir dir;
    SequenceGrid grid(read_clustal(write(dir, two_blocks)));
    const SequenceGrid before = grid;
    // Moving row 2 up makes beta the reference, so the other rows are now shown by difference from
    // beta.
    ASSERT_TRUE(grid.move_up(2));
    EXPECT_EQ(grid.sequence_in_row(1), 1);
    const QString row1[] = {"", "M", "K", "A", "L", "I", "A", "G"};
    const QString row2[] = {"", "-", "-", "___", "-", "V", "-", "-"};
    const QString row3[] = {"", "-", "___", "___", "-", "V", "S", "-"};
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(grid.cell(c, 1), row1[c]) << c;
        EXPECT_EQ(grid.cell(c, 2), row2[c]) << c;
        EXPECT_EQ(grid.cell(c, 3), row3[c]) << c;
    }
    // Moving it back down restores every cell.
    ASSERT_TRUE(grid.move_down(1));
    for (int c = 0; c < grid.columns(); ++c)
        for (int r = 0; r < grid.rows(); ++r) EXPECT_EQ(grid.cell(c, r), before.cell(c, r));
    // Refusals: no row above the first, none below the last shown one, the hidden row stays.
    EXPECT_FALSE(grid.move_up(1));
    EXPECT_FALSE(grid.move_down(3));
    EXPECT_FALSE(grid.move_up(0));
    EXPECT_EQ(grid.residues_at(5), (QStringList{"alpha : V4", "beta : I5", "gamma : V3"}));
    EXPECT_EQ(grid.residues_at(3), (QStringList{"alpha : -", "beta : A3", "gamma : -"}));
}

}  // namespace
}  // namespace tessaline::opsins
