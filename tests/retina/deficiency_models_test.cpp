/*
 * Runs the three dichromat models through the whole pipeline and compares them with the normal
 * one. Each model is swept into a response table, and its ambiguity list must hold more than five
 * times as many pairs as the normal model's. For each listed pair whose two columns share one
 * ambiguous hue, two fully saturated colours on those columns must come out of the cone sheet as
 * the same pixel. Each model must give at least one such pair.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <map>

#include "canvas/pixels.h"
#include "colour/hsl.h"
#include "colour/spectrum.h"
#include "retina/ambiguity.h"
#include "retina/con_file.h"
#include "retina/image_views.h"
#include "retina/response_table.h"
#include "support/test_paths.h"

namespace tessaline::retina {
namespace {

// Sweeps a shipped model with default gains.
ResponseTable sweep_of(const char* file) {
    return sweep(read_con_file(test::data_dir() + QLatin1Char('/') + QLatin1String(file)), Gains{});
}

// One fully saturated colour for each spectrum column its hue falls on.
std::map<int, colour::ColourValue> saturated_colour_of_column() {
    // emplace keeps the first colour that reaches a column, so later steps landing on the same
    // column are dropped.
    std::map<int, colour::ColourValue> colours;
    // Walks the rim of the RGB cube in six phases of 255 steps, each phase ramping one channel up
    // or down while the others stay at 0 or 255.
    for (int step = 0; step < 6 * 255; ++step) {
        // phase runs 0 to 5 and t runs 0 to 254, so each phase stops one step short of the next
        // phase's start.
        const int phase = step / 255, t = step % 255;
        const int rising = t, falling = 255 - t;
        const int rgb[6][3] = {{255, rising, 0},  {falling, 255, 0}, {0, 255, rising},
                               {0, falling, 255}, {rising, 0, 255},  {255, 0, falling}};
        const auto c = colour::colour_value(rgb[phase][0], rgb[phase][1], rgb[phase][2]);
        colours.emplace(colour::huetocoord(colour::couleur_vers_hsl(c).h), c);
    }
    return colours;
}

// A dichromat confuses many more hues than the default model, and colours it confuses come
// out of its cone sheet as one colour.
TEST(DeficiencyModels, DichromatsConfuseHuesThatTheSheetMerges) {
    const auto by_column = saturated_colour_of_column();
    // The normal model's pair count is the baseline for the five-fold check.
    const int normal = find_ambiguities(sweep_of("trois_reels2.con").memo_lines).size();
    for (const char* file : {"protanope.con", "deuteranope.con", "tritanope.con"}) {
        const ResponseTable table = sweep_of(file);
        const QStringList pairs = find_ambiguities(table.memo_lines);
        EXPECT_GT(pairs.size(), 5 * normal) << file;
        int merged = 0;
        for (const QString& line : pairs) {
            const QStringList words = line.split(QLatin1Char(' '));
            const auto a = column_of_hue_text(words.value(0));
            const auto b = column_of_hue_text(words.value(1));
            // Skips words that are not hue texts and columns that no saturated colour landed on.
            if (!a || !b || !by_column.count(*a) || !by_column.count(*b)) continue;
            // Only pairs that map to the same ambiguous hue are expected to merge in the sheet.
            if (table.table_teintes[*a].hue_ambigue != table.table_teintes[*b].hue_ambigue)
                continue;
            QImage picture(2, 1, QImage::Format_RGB32);
            canvas::set_pixel(picture, 0, 0, by_column.at(*a));
            canvas::set_pixel(picture, 1, 0, by_column.at(*b));
            const QImage sheet = calcul_nouvelle_image2(picture, table.table_teintes);
            EXPECT_EQ(sheet.pixel(0, 0), sheet.pixel(1, 0)) << file << " " << qPrintable(line);
            // Guards against a trivial pass: the two source pixels really differ.
            EXPECT_NE(picture.pixel(0, 0), picture.pixel(1, 0));
            ++merged;
        }
        // At least one pair per model must have gone through the full check.
        EXPECT_GT(merged, 0) << file;
    }
}

}  // namespace
}  // namespace tessaline::retina
