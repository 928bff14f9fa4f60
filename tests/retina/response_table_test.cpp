/*
 * Pins down the sweep that turns a cone model and gains into a response table over spectrum
 * columns 0 to 480, and the helpers built around it. Each column gets a memo line, a hue (-1 when
 * no cone answers), an ambiguous hue and three cone responses, each response being 300 minus the
 * curve's row, scaled by the cone's gain. column_readout and remplissage_voies compute the same
 * quantities for one column or a range, adding the konio, parvo and magno pathway values and their
 * marker rows. The tests cover the text format, a gain applied once, rounding before the gain,
 * saturation at the 32-bit limits, the tie-break for the ambiguous hue, and gains read from scroll
 * bars.
 */
#include "retina/response_table.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "colour/spectrum.h"
#include "retina/con_file.h"
#include "retina/pathways.h"
#include "support/test_paths.h"

using namespace tessaline::retina;
using tessaline::colour::coordtohue;

namespace {

// Sets cone 0's curve only; the result of set_points is ignored because every caller passes fewer
// than 100 points.
ConeModel one_curve(std::vector<ConePoint> points) {
    ConeModel m;
    m.set_points(0, points);
    return m;
}

ConeModel default_model() {
    return read_con_file(tessaline::test::data_dir() + QStringLiteral("/trois_reels2.con"));
}

}  // namespace

TEST(Sweep, ResponseListLines) {
    struct Case {
        const char* name;
        ConeModel model;
        QString first, line451, last;
    };
    // Each line is the column's hue to four decimals followed by the three responses in brackets.
    const std::vector<Case> cases = {
        {"empty model", ConeModel{}, "0.9375[0 0 0]", "0.0000[0 0 0]", "0.9375[0 0 0]"},
        {"default model", default_model(), "0.9375[11 0 0]", "0.0000[0 1 14]", "0.9375[0 0 4]"},
    };
    for (const Case& c : cases) {
        const ResponseTable t = sweep(c.model, Gains{});
        // One line for each column from 0 to 480.
        ASSERT_EQ(t.memo_lines.size(), 481) << c.name;
        EXPECT_EQ(t.memo_lines[0], c.first) << c.name;
        EXPECT_EQ(t.memo_lines[450], c.line451) << c.name;
        EXPECT_EQ(t.memo_lines[480], c.last) << c.name;
    }
}

TEST(Sweep, EmptyModelHasNoHues) {
    const ResponseTable t = sweep(ConeModel{}, Gains{});
    for (int x = 0; x <= 480; ++x) {
        EXPECT_EQ(t.table_teintes[x].hue, -1) << x;
        // With no answer, the ambiguous hue falls back to the column's own hue.
        EXPECT_EQ(t.table_teintes[x].hue_ambigue, coordtohue(x)) << x;
        EXPECT_TRUE(t.memo_lines[x].endsWith(QStringLiteral("[0 0 0]")));
    }
}

TEST(Sweep, GainIsAppliedOnceEverywhere) {
    // Sensitivity 200 at column 150; half gain must halve it in the table, the list, the
    // read-out and the pathways alike (never a quarter).
    const ConeModel m = one_curve({{100, 100}, {200, 100}});
    Gains half;
    half.cone = {0.5, 1.0, 1.0};
    const ResponseTable full_t = sweep(m, Gains{});
    const ResponseTable half_t = sweep(m, half);
    // The curve lies flat at row 100, so the response is 300 - 100 = 200.
    EXPECT_EQ(full_t.table_teintes[150].reponse[0], 200);
    EXPECT_EQ(half_t.table_teintes[150].reponse[0], 100);
    EXPECT_TRUE(half_t.memo_lines[150].endsWith(QStringLiteral("[100 0 0]")));
    const ColumnReadout r = column_readout(m, half, 150);
    EXPECT_EQ(r.reponse[0], 100);
    EXPECT_DOUBLE_EQ(r.voies.reponse_cone[0], 100);
    // With cones 1 and 2 empty, konio equals cone 0's scaled response.
    EXPECT_DOUBLE_EQ(r.voies.konio, 100);
}

TEST(Sweep, ResponsesRoundTheCurveRowThenApplyTheGain) {
    // Row 100.5 at column 101 rounds to 100 (half to even) before the gain: 200 * 0.75.
    const ConeModel m = one_curve({{100, 100}, {102, 101}});
    Gains g;
    g.cone = {0.75, 1, 1};
    const ColumnReadout r = column_readout(m, g, 101);
    EXPECT_DOUBLE_EQ(r.y_courbe[0], 100.5);
    EXPECT_EQ(r.reponse[0], 150);
    EXPECT_DOUBLE_EQ(r.voies.reponse_cone[0], 0.75 * 199.5);  // pathways use the raw row
    EXPECT_EQ(r.wavelength, 461);
}

TEST(Sweep, FarOffPointsFromAFileSaturateInsteadOfOverflowing) {
    constexpr std::int32_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t hi = std::numeric_limits<std::int32_t>::max();
    ConeModel m;
    // Curve 0 at row INT32_MIN would give 300 - lo, which is beyond int32, so it saturates to hi;
    // curve 1 at row hi gives 300 - hi, which fits.
    m.set_points(0, std::vector<ConePoint>{{lo, lo}, {hi, lo}});
    m.set_points(1, std::vector<ConePoint>{{0, hi}, {480, hi}});
    const ResponseTable t = sweep(m, Gains{});
    EXPECT_EQ(t.table_teintes[10].reponse[0], hi);
    EXPECT_EQ(t.table_teintes[10].reponse[1], 300 - hi);
    EXPECT_EQ(t.memo_lines.size(), 481);
}

TEST(Sweep, AmbiguousHueIsTheLastBracketingLaterColumn) {
    // A single triangular curve: rising 0..100, falling 100..200.
    const ResponseTable t = sweep(one_curve({{0, 300}, {100, 100}, {200, 300}}), Gains{});
    // Column 50 answers 100; on the falling side columns 149 (102) -> 150 (100) and
    // 150 (100) -> 151 (98) both bracket it, and the later one wins.
    EXPECT_EQ(t.table_teintes[50].reponse[0], 100);
    // Column 150 is its own last bracketing column, so it maps to itself.
    EXPECT_DOUBLE_EQ(t.table_teintes[50].hue_ambigue, coordtohue(150));
    EXPECT_DOUBLE_EQ(t.table_teintes[150].hue_ambigue, coordtohue(150));
    // Column 0 answers nothing: its hue is -1 but it still finds the last non-zero column.
    EXPECT_EQ(t.table_teintes[0].hue, -1);
    // Column 199 is the last one that answers: column 200 is the last point's own column and stays
    // uncovered.
    EXPECT_DOUBLE_EQ(t.table_teintes[0].hue_ambigue, coordtohue(199));
}

TEST(Pathways, ValuesAndRows) {
    // A flat curve at row 100 over columns 0 to 479 gives response 200; gain 0.5 brings it to 100.
    const ConeModel only_s = one_curve({{0, 100}, {480, 100}});
    Gains g;
    g.cone = {0.5, 1, 1};
    // The range is inclusive, 1 to 480, giving 480 columns.
    const auto cols = remplissage_voies(only_s, g, 1, 480);
    ASSERT_EQ(cols.size(), 480u);
    for (const PathwayColumn& c : cols) {
        if (c.column == 480) continue;
        EXPECT_DOUBLE_EQ(c.values.konio, 100) << c.column;  // K = g1 * R1
        EXPECT_DOUBLE_EQ(c.values.parvo, 0);
        EXPECT_DOUBLE_EQ(c.values.magno, 0);
        // Marker row = 110 - 0.18 × pathway value: 110 - 0.18 × 100 = 92.
        EXPECT_DOUBLE_EQ(c.row_konio, 110 - 18);
    }
    // Uncovered column (the last point's own): every value 0, every marker on row 110.
    const PathwayColumn last = cols.back();
    EXPECT_DOUBLE_EQ(last.row_konio, 110);
    EXPECT_DOUBLE_EQ(last.row_parvo, 110);
    EXPECT_DOUBLE_EQ(last.row_magno, 110);
    // A start after the end gives no columns.
    EXPECT_TRUE(remplissage_voies(only_s, g, 5, 4).empty());

    Gains zero;
    zero.cone = {0, 0, 0};
    // Zero gains silence every cone whatever the rows are.
    EXPECT_DOUBLE_EQ(val_voies('k', 300, 200, 100, zero), 0);
    EXPECT_DOUBLE_EQ(val_voies('p', 10, 20, 50, Gains{}), 30);
    EXPECT_DOUBLE_EQ(val_voies('m', 10, 20, 50, Gains{}), 70);
    EXPECT_DOUBLE_EQ(voies_courbe('k', 290, 280, 270, Gains{}), 110 - 0.18 * (10 - 50));
}

TEST(Pathways, LabelTexts) {
    EXPECT_EQ(pathway_label_text('k', -12.5), QStringLiteral("K=-12.5"));
    EXPECT_EQ(pathway_label_text('p', 3), QStringLiteral("P=3.0"));
    EXPECT_EQ(pathway_label_text('m', 600), QStringLiteral("M=600.0"));
    // Cone index 2 is labelled C3, and the value is printed with one decimal.
    EXPECT_EQ(cone_label_text(2, 14.25), QStringLiteral("C3=14.2"));
}

TEST(Gains, FromScrollBars) {
    // Intensity is the position over 300 (150 → 0.5); each cone gain is 1 minus its position over
    // 300: 0 → 1, 300 → 0, 75 → 0.75.
    const Gains g = gains_from_scroll_bars(150, {0, 300, 75});
    EXPECT_DOUBLE_EQ(g.intensite_globale, 0.5);
    EXPECT_DOUBLE_EQ(g.cone[0], 1);
    EXPECT_DOUBLE_EQ(g.cone[1], 0);
    EXPECT_DOUBLE_EQ(g.cone[2], 0.75);
    EXPECT_EQ(percent_text(g.cone[0]), QStringLiteral("100%"));
    EXPECT_EQ(percent_text(g.cone[1]), QStringLiteral("0%"));
    EXPECT_EQ(percent_text(0.125), QStringLiteral("12%"));  // 12.5 rounds to even
    // Gain 0 silences the cone everywhere.
    const ResponseTable t =
        sweep(one_curve({{0, 0}, {480, 0}}), gains_from_scroll_bars(0, {300, 0, 0}));
    // The curve sits at row 0, which would answer 300, but the cone's zero gain silences it.
    EXPECT_EQ(t.table_teintes[200].reponse[0], 0);
    EXPECT_EQ(cone_marker_top(1.0, 100, 50), 145);
    EXPECT_EQ(cone_marker_top(0.5, 100, 50), 245);
}
