/*
 * Checks find_ambiguities, which pairs lines of "hue[triple]" text whose triples are equal and
 * whose hues differ by more than 0.005. It also checks the helpers that turn a result line or a
 * hue text into columns and a height for marking.
 */
#include "retina/ambiguity.h"

#include <gtest/gtest.h>

using namespace tessaline::retina;

namespace {
// Turns UTF-8 literals into a QStringList.
QStringList lines(std::initializer_list<const char*> texts) {
    QStringList out;
    for (const char* t : texts) out.append(QString::fromUtf8(t));
    return out;
}
}  // namespace

TEST(FindAmbiguities, ReportsEqualTriplesInListOrder) {
    struct Case {
        const char* name;
        QStringList input;
        QStringList expected;
    };
    // The single line returned when no pair is found.
    const QString none = QString::fromUtf8("Pas d'ambiguités");
    // Result lines read "hue1 hue2 key". The key is cut to its first 20 characters, so triples
    // ending 300000 and 300009 match and print as [100000 200000 30000.
    const std::vector<Case> cases = {
        {"no pairs", lines({"0.9375[0 0 0]", "0.9354[1 2 3]", "0.9333[1 2 4]"}), {none}},
        {"zero triple never reported", lines({"0.9375[0 0 0]", "0.5000[0 0 0]"}), {none}},
        {"hues 0.005 apart are too close", lines({"0.5000[1 2 3]", "0.5050[1 2 3]"}), {none}},
        {"hues just over 0.005 apart", lines({"0.5000[1 2 3]", "0.5051[1 2 3]"}),
         lines({"0.5000 0.5051 [1 2 3]"})},
        {"three equal triples give three lines, by first then second line",
         lines(
             {"0.9000[5 5 5]", "0.8000[7 7 7]", "0.7000[5 5 5]", "0.6000[7 7 7]", "0.5000[5 5 5]"}),
         lines({"0.9000 0.7000 [5 5 5]", "0.9000 0.5000 [5 5 5]", "0.8000 0.6000 [7 7 7]",
                "0.7000 0.5000 [5 5 5]"})},
        {"a hue that is not a number skips its pairs; lines without [ are ignored",
         lines({"abc[1 1 1]", "0.1000[1 1 1]", "0.2000", "0.3000[1 1 1]"}),
         lines({"0.1000 0.3000 [1 1 1]"})},
        {"keys are compared on their first 20 characters",
         lines({"0.1000[100000 200000 300000]", "0.3000[100000 200000 300009]"}),
         lines({"0.1000 0.3000 [100000 200000 30000"})},
        {"empty list", {}, {none}},
    };
    // Each failing case is reported with its name.
    for (const Case& c : cases) EXPECT_EQ(find_ambiguities(c.input), c.expected) << c.name;
}

TEST(FindAmbiguities, MarkingPositions) {
    const auto marks = ambiguity_marks(QStringLiteral("0.8125 0.3042 [120 45 0]"), 1.0, 50);
    // Arguments: the result line, then a scale and a top offset used in the height.
    ASSERT_TRUE(marks);
    EXPECT_EQ(marks->column1, 60);     // Round((0.937 - 0.8125) * 480) = Round(59.76)
    EXPECT_EQ(marks->column2, 304);    // Round(303.744)
    EXPECT_EQ(marks->horiz_top, 225);  // 50 + (300 - 120) - 5
    const auto half = ambiguity_marks(QStringLiteral("0.8125 0.3042 [45 120 120]"), 0.5, 50);
    ASSERT_TRUE(half);
    EXPECT_EQ(half->horiz_top, 285);  // 150 + 50 + 180 * 0.5 - 5

    // The no-ambiguity line gives no marks at all.
    EXPECT_FALSE(ambiguity_marks(QString::fromUtf8("Pas d'ambiguités"), 1.0, 50));
    // An unreadable triple still yields both columns but no horizontal mark.
    const auto broken = ambiguity_marks(QStringLiteral("0.9000 0.7000 [5 x 5]"), 1.0, 50);
    ASSERT_TRUE(broken);
    EXPECT_FALSE(broken->horiz_top);

    // Hues past 0.937 wrap to the right end; the hue of column 480 reads out column 0.
    EXPECT_EQ(column_of_hue_text(QStringLiteral("0.9500")), 474);
    // Only the hue before the '[' is read.
    EXPECT_EQ(memo_selection_column(QStringLiteral("0.9375[0")), 0);
    EXPECT_EQ(memo_selection_column(QStringLiteral("0.3042[120")), 304);
    EXPECT_FALSE(memo_selection_column(QStringLiteral("45")));  // column 480 - 21120: nonsense
    EXPECT_FALSE(memo_selection_column(QStringLiteral("0]")));
    // Text that is not a finite number, or is empty, gives no column.
    EXPECT_FALSE(column_of_hue_text(QStringLiteral("inf")));
    EXPECT_FALSE(column_of_hue_text(QStringLiteral("")));
}
