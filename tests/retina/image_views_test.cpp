#include "retina/image_views.h"

#include <gtest/gtest.h>

#include <QImage>

#include "colour/hsl.h"
#include "colour/spectrum.h"
#include "retina/con_file.h"
#include "support/test_paths.h"

using namespace tessaline::retina;
using namespace tessaline::colour;

TEST(PixelInspector, PureRedPinkAndTheTwoBarScales) {
    const PixelInfo red = inspect_pixel(colour_value(255, 0, 0));
    EXPECT_EQ(red.colour_text(), QStringLiteral("255"));
    EXPECT_EQ(red.rgb_text(), QStringLiteral("r=255\nv=0\nb=0"));
    EXPECT_EQ(red.hsl_text(), QStringLiteral("H=0\nS=240\nL=120"));
    EXPECT_EQ(red.bar_r, 60);  // Round(255 * 60 / 256) = Round(59.77)
    EXPECT_EQ(red.bar_s, 56);  // Round(240 * 60 / 255)
    EXPECT_EQ(red.bar_l, 28);
    EXPECT_EQ(red.column, 480);

    // 130 * 60 / 256 = 30.47 but 130 * 60 / 255 = 30.59: the inspector and the spectrum
    // read-out disagree by one pixel here, as they always have.
    EXPECT_EQ(inspect_pixel(colour_value(130, 130, 130)).bar_g, 30);
    EXPECT_EQ(inspect_spectrum_pixel(colour_value(130, 130, 130)).bar_g, 31);

    // A pink lies past hue 209: negative column, which no curve covers.
    const PixelInfo pink = inspect_pixel(colour_value(255, 0, 128));
    EXPECT_EQ(pink.hsl.h, 219);
    EXPECT_EQ(pink.column, -23);
    const ConeModel model =
        read_con_file(tessaline::test::data_dir() + QStringLiteral("/trois_reels2.con"));
    const ColumnReadout r = column_readout(model, Gains{}, pink.column);
    EXPECT_EQ(r.reponse, (std::array<std::int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(r.voies.konio, 0);

    EXPECT_EQ(spectrum_coord_text(240, colour_value(0, 255, 0)),
              QStringLiteral("x=240   Hue=0.333"));
}

TEST(ConeSheet, RecolouringRules) {
    // Only one hue column answers; its ambiguous partner is pure blue's hue.
    const ColourValue green = colour_value(0, 255, 0);
    const int k = huetocoord(couleur_vers_hsl(green).h);
    HueTable table{};
    for (auto& e : table) e.hue = -1;
    table[k].hue = coordtohue(k);
    table[k].hue_ambigue = 2.0 / 3;

    const ColourValue red = colour_value(255, 0, 0);
    const ColourValue near_white = colour_value(250, 245, 250);
    QImage src(4, 1, QImage::Format_RGB32);
    src.setPixel(0, 0, qRgb(250, 245, 250));
    src.setPixel(1, 0, qRgb(255, 0, 0));
    src.setPixel(2, 0, qRgb(0, 255, 0));
    src.setPixel(3, 0, qRgb(0, 128, 0));
    ASSERT_GT(couleur_vers_hsl(near_white).l, 0.95);

    const QImage sheet = calcul_nouvelle_image2(src, table);
    ASSERT_EQ(sheet.size(), src.size());
    EXPECT_EQ(sheet.pixel(0, 0), qRgb(255, 255, 255));  // light pixel stays white
    const ColourValue grey = hsl_vers_couleur(0, 0, couleur_vers_hsl(red).l);
    EXPECT_EQ(sheet.pixel(1, 0), qRgb(red_of(grey), green_of(grey), blue_of(grey)));
    EXPECT_EQ(sheet.pixel(2, 0), qRgb(0, 0, 255));  // green seen as its partner, blue
    const ColourValue dark =
        hsl_vers_couleur(2.0 / 3, 1, couleur_vers_hsl(colour_value(0, 128, 0)).l);
    EXPECT_EQ(sheet.pixel(3, 0), qRgb(red_of(dark), green_of(dark), blue_of(dark)));

    // "User" mode imposes saturation and lightness, here 0 and 0.5: mid grey.
    const QImage user = calcul_nouvelle_image2(src, table, SheetOptions{true, 100, 50});
    EXPECT_EQ(user.pixel(2, 0), qRgb(128, 128, 128));
    EXPECT_EQ(user.pixel(0, 0), qRgb(255, 255, 255));

    // Other pixel formats are read as colours; a null picture gives a null sheet.
    EXPECT_EQ(calcul_nouvelle_image2(src.convertToFormat(QImage::Format_RGB888), table).pixel(2, 0),
              qRgb(0, 0, 255));
    EXPECT_TRUE(calcul_nouvelle_image2(QImage(), table).isNull());
}

TEST(ConeSheet, OptionTextsFollowTheLocale) {
    EXPECT_EQ(option_value_text(50, QLocale(QLocale::French)), QStringLiteral("0,5"));
    EXPECT_EQ(option_value_text(25, QLocale::c()), QStringLiteral("0.75"));
    EXPECT_EQ(option_value_text(0, QLocale::c()), QStringLiteral("1"));
}
