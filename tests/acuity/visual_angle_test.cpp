/*
 * Checks calcul_angle_foucault and its helper formulas. calcul_angle_foucault takes a size in
 * pixels, a resolution in dpi, and the viewing distance and eye length as typed text. It returns
 * degrees, minutes and, when the eye length parses, the size of the image on the back of the eye.
 */
#include "acuity/visual_angle.h"

#include <gtest/gtest.h>

namespace tessaline::acuity {
namespace {

TEST(VisualAngle, CaptionsForTheDocumentedCases) {
    // A comma works as a decimal separator in both texts, as the 30,5 and 23,5 cases show.
    const struct {
        int size_px;
        int dpi;
        const char* distance;
        const char* eye;
        const char* degrees;
        const char* minutes;
        const char* fundus;
    } cases[] = {
        // A grid of step 10 at 96 dpi seen from 30 cm by an eye of 23 mm.
        {10, 96, "30", "23", "0.4548 degrés", "27.2870 minutes", "soit:0.1826 mm fond oeil"},
        {1, 96, "30", "23", "0.0000 degrés", "0.0000 minutes", "soit:0.0000 mm fond oeil"},
        {10, 96, "30.5", "23", "0.4473 degrés", nullptr, nullptr},
        {10, 96, "30,5", "23", "0.4473 degrés", nullptr, nullptr},
        {10, 96, "0", "23", "0.0000 degrés", "0.0000 minutes", "soit:0.0000 mm fond oeil"},
        {2, 96, "30", "23,5", nullptr, nullptr, nullptr},
    };
    // The step-10 angle is taken over 9 pixels: 0.2381 cm seen from 30 cm gives 2·atan(0.2381/60)
    // ≈ 0.4548°, and a size of 1 pixel gives zero.
    for (const auto& c : cases) {
        const auto got = calcul_angle_foucault(c.size_px, c.dpi, QString::fromUtf8(c.distance),
                                               QString::fromUtf8(c.eye));
        ASSERT_TRUE(got) << c.distance;
        if (c.degrees) {
            EXPECT_EQ(got->degrees, QString::fromUtf8(c.degrees)) << c.distance;
        }
        if (c.minutes) {
            EXPECT_EQ(got->minutes, QString::fromUtf8(c.minutes)) << c.distance;
        }
        if (c.fundus) {
            EXPECT_EQ(got->fundus, QString::fromUtf8(c.fundus)) << c.distance;
        }
        EXPECT_TRUE(got->fundus.has_value());
    }
}

// A distance that is not a finite, non-negative number gives no result, and so does a zero
// resolution; an unreadable eye length only drops the fundus.
TEST(VisualAngle, UnusableTextsChangeNothingOrOnlyTheFundus) {
    for (const char* distance : {"abc", "", "-30", "inf", "nan", "30 cm"})
        EXPECT_FALSE(calcul_angle_foucault(10, 96, QString::fromUtf8(distance), "23")) << distance;
    EXPECT_FALSE(calcul_angle_foucault(10, 0, "30", "23")) << "no resolution, no angle";
    const auto no_eye = calcul_angle_foucault(10, 96, "30", "oeil");
    ASSERT_TRUE(no_eye);
    EXPECT_EQ(no_eye->degrees, QString::fromUtf8("0.4548 degrés"));
    EXPECT_FALSE(no_eye->fundus);
}

TEST(VisualAngle, TheFormulasAgreeWithSmallAngles) {
    EXPECT_DOUBLE_EQ(screen_length_cm(96, 96), 2.54);
    EXPECT_NEAR(visual_angle(1, 57.29578), 1.0 / 57.29578, 1e-6);
    // A zero distance gives an angle of 0. Below, the half-angle tangent means visual_angle(2, 1)
    // must be a right angle, so the image is 2 × 23 × tan 45° = 46 mm.
    EXPECT_EQ(visual_angle(1, 0), 0.0);
    // The image on the back of the eye is the tangent of the half angle, not the arc.
    EXPECT_NEAR(retinal_image_mm(visual_angle(2, 1), 23), 2 * 23 * 1.0, 1e-12);
}

}  // namespace
}  // namespace tessaline::acuity
