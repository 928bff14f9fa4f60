/*
 * Checks the opsin tree pipeline end to end. A distance table built from an alignment feeds upgma,
 * and the resulting tree gives a leaf order under one flip flag per joining node. From that order
 * come the placements counted as right and a drawn image. A second test reads, from a text file of
 * answers, the line that belongs to a picture path.
 */
#include "opsins/opsin_tree.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/file_error.h"

namespace tessaline::opsins {
namespace {

// Names are s1, s2, ... with a trailing space, one sequence per row, and every row is shown in its
// given order.
Alignment four(const QStringList& rows) {
    Alignment a;
    for (int i = 0; i < rows.size(); ++i) {
        a.names.append(QStringLiteral("s%1 ").arg(i + 1));
        a.sequences.append(rows[i]);
        a.shown.append(i);
    }
    return a;
}

// Two pairs, (1,2) close and (3,4) further apart: answers keep each pair in its own boxes.
TEST(OpsinTree, AnswersAreThePlacementsWithTheDrawnDistances) {
    const Alignment a = four({"AAAAAAAA", "AAAAAAAC", "CCCCAAAA", "CCCCGGAA"});
    // Rows 1 and 2 differ at one position and rows 3 and 4 at two, so the pairs meet at half those
    // counts: 0.5 and 1.0.
    const UpgmaTree tree = upgma(DistanceTable(a, DeletionsMode::counted));
    EXPECT_DOUBLE_EQ(tree.meeting_height(0, 1), 0.5);
    EXPECT_DOUBLE_EQ(tree.meeting_height(2, 3), 1.0);
    // Four leaves give three joining nodes, hence three flags; flipping only the first one swaps
    // the two pairs whole.
    const std::vector<int> order = tree.leaf_order({false, false, false});
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
    // Each pair may be swapped inside its own two boxes, which gives four accepted strings for one
    // order.
    EXPECT_EQ(correct_placements(tree, order), (QStringList{"1234", "1243", "2134", "2143"}));
    const std::vector<int> flipped = tree.leaf_order({true, false, false});
    EXPECT_EQ(flipped, (std::vector<int>{2, 3, 0, 1}));
    EXPECT_EQ(correct_placements(tree, flipped), (QStringList{"3412", "3421", "4312", "4321"}));
    const QImage image = draw_tree(tree, flipped);
    EXPECT_EQ(image.size(), QSize(tree_width, tree_height));
    EXPECT_EQ(image.pixel(tree_root_x, 33), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(tree_root_x, 6), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(tree_leaf_x, 6 + 3 * tree_box_pitch), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(1, 1), qRgb(255, 255, 255));
    // Each entry becomes one digit, so an unplaced 0 shows as 0.
    EXPECT_EQ(placement_text({3, 0, 1, 2}), QStringLiteral("3012"));
}

TEST(OpsinTree, AnswerLineIsTheLastWhoseKeyIsInThePicturePath) {
    const QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("arbres.txt"));
    QFile f(file);
    f.open(QIODevice::WriteOnly);
    // The protein key appears on two lines, so the later one must win; CRLF endings are written
    // and must not reach the answer.
    f.write(
        "opsines-HS-pro_1. 3412 3421\r\n.no key\r\nopsines-HS-adn_1. 1234\r\n"
        "opsines-HS-pro_1. 4321\r\n");
    f.close();
    EXPECT_EQ(read_tree_answer(file, QStringLiteral("/d/opsines-HS-pro_1.jpg")),
              QStringLiteral("opsines-HS-pro_1. 4321"));
    EXPECT_EQ(read_tree_answer(file, QStringLiteral("/d/opsines-HS-adn_1.jpg")),
              QStringLiteral("opsines-HS-adn_1. 1234"));
    // No key occurs in this path, so the answer is empty.
    EXPECT_TRUE(read_tree_answer(file, QStringLiteral("/d/autre.jpg")).isEmpty());
    // A missing answer file throws instead of giving an empty answer.
    EXPECT_THROW(read_tree_answer(dir.filePath(QStringLiteral("absent.txt")), QString()),
                 FileError);
}

}  // namespace
}  // namespace tessaline::opsins
