#include "retina/variability.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace tessaline::retina;

TEST(Variability, FlatCurvesGiveNothingAndAStepRaisesOnePoint) {
    // Cone 1 steps from row 250 to row 50 at column 200 and is flat elsewhere across the
    // whole sweep (its last point lies past every window).
    ConeModel m;
    m.set_points(0, std::vector<ConePoint>{{0, 250}, {200, 250}, {200, 50}, {500, 50}});
    const VariabilityTable t = trace_courbe_redondance(m, Gains{});
    std::vector<int> raised;
    for (int c = 0; c <= 480; ++c)
        if (t[c].cone != 0 || t[c].voie != 0) raised.push_back(c);
    // The window starting at 193 covers columns 193..200 and ends on the step.
    EXPECT_EQ(raised, std::vector<int>{193});
    EXPECT_DOUBLE_EQ(t[193].cone, 80 * 200);
    EXPECT_DOUBLE_EQ(t[193].voie, 80 * 200);  // only konio moves

    const Variability v = calcul_redondance(m, Gains{}, 193);
    EXPECT_DOUBLE_EQ(v.d_cone[0], 200);
    EXPECT_DOUBLE_EQ(v.d_voie[0], 200);
    EXPECT_DOUBLE_EQ(v.d_voie[1], 0);
    EXPECT_EQ(correlation_bar_height(v.d_cone[0]), 3000);
    EXPECT_EQ(cone_total_text(v.s_cone), QString::fromUtf8("Cônes=16000.00"));
    EXPECT_EQ(voie_total_text(0), QStringLiteral("Voies=0.00"));
}

TEST(Variability, ScaleButtons) {
    VariabilityScale scale;
    EXPECT_EQ(scale.label_text(), QStringLiteral("1.00"));
    scale.plus();
    EXPECT_EQ(scale.label_text(), QStringLiteral("1.05"));
    EXPECT_TRUE(scale.apply_button(7));  // "courbe variabilité": back to 0.1, new sweep
    EXPECT_EQ(scale.label_text(), QStringLiteral("1.00"));
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(scale.apply_button(2));
    EXPECT_NEAR(scale.echelle_voies(), 0, 1e-12);
    EXPECT_EQ(scale.label_text(), QStringLiteral("0.00"));
    // At scale ~0 the pathway dot sits on the baseline; one more press puts it below.
    EXPECT_EQ(variability_dot_rows(200, scale.echelle_voies(), 1000).row1, 200);
    scale.moins();
    EXPECT_GT(variability_dot_rows(200, scale.echelle_voies(), 1000).row1, 200);
    EXPECT_EQ(variability_dot_rows(200, 0.1, 300).row2, 165);
}

TEST(Variability, PanelHidesNearTheRightEnd) {
    EXPECT_TRUE(correlation_panel_visible(80 + 450, 80));
    EXPECT_FALSE(correlation_panel_visible(80 + 451, 80));
}
