/*
 * Checks that the cone models shipped as data files are exactly what the generator builds from the
 * colour matching functions in a CGATS file. The reader is tested first, on the shipped table and
 * on a file with a short data row, which must raise a FileError that names the line. Each
 * generated model is then compared whole with its .con file in the test data folder. Its curves
 * are also probed: every present curve must peak at row 20, the normal model's three peaks must
 * come in column order, a missing cone must have no points, and a shifted pigment must peak at its
 * expected wavelength.
 */
#include "cone_model_generator.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/file_error.h"
#include "retina/con_file.h"
#include "support/test_paths.h"

using namespace tessaline;

TEST(ConeModelGenerator, ShippedModelIsTheGeneratorsOutput) {
    const auto cmf = tools::read_cgats_cmf(QStringLiteral(TESSALINE_TOOLS_SOURCES) +
                                           QStringLiteral("/CIE1931-2deg-XYZ.cmf"));
    // 95 rows from 360 nm in 5 nm steps put the last row at 360 + 94 × 5 = 830 nm.
    ASSERT_EQ(cmf.x.size(), 95u);
    EXPECT_DOUBLE_EQ(cmf.start_nm, 360);
    EXPECT_DOUBLE_EQ(cmf.step_nm, 5);
    EXPECT_DOUBLE_EQ(cmf.at(cmf.y, 555), 1.0);
    // 557.5 nm lies halfway between the 555 and 560 rows, so at() interpolates linearly: (1.0 +
    // 0.995) / 2.
    EXPECT_DOUBLE_EQ(cmf.at(cmf.y, 557.5), (1.0 + 0.995) / 2);

    const retina::ConeModel model = tools::make_cone_model(cmf);
    // The comparison covers the whole model, so any change to the generator or the reader shows up
    // here until the data file is rebuilt.
    EXPECT_EQ(model, retina::read_con_file(test::data_dir() + QStringLiteral("/trois_reels2.con")))
        << "data/trois_reels2.con is out of date: run make data";

    // Peaks at row 20: short-wave left of middle-wave, middle-wave left of long-wave.
    std::array<int, 3> peak_column{};
    for (int c = 0; c < 3; ++c) {
        ASSERT_LE(model.nb_points(c), retina::ConeModel::max_points);
        // 300 is higher than any row a shipped point reaches, and a smaller y is higher on the
        // picture, so the smallest y is the peak.
        int best = 300;
        for (const auto& p : model.points(c))
            if (p.y < best) best = p.y, peak_column[c] = p.x;
        EXPECT_EQ(best, 20) << c;
    }
    EXPECT_LT(peak_column[0], peak_column[1]);
    EXPECT_LT(peak_column[1], peak_column[2]);
}

TEST(ConeModelGenerator, BrokenSourceIsReported) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("broken.cmf"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(
        "SPECTRAL_START_NM\t360\nSPECTRAL_END_NM\t370\nSPECTRAL_BANDS\t3\nBEGIN_DATA\n"
        " 1 2 3\n 1 2\n 1 2 3\nEND_DATA\n");
    f.close();
    try {
        tools::read_cgats_cmf(path);
        // Reached only if the reader returned instead of throwing.
        FAIL() << "accepted";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("ligne 6 : 2 valeurs au lieu de 3"), std::string::npos)
            << e.what();
    }
}

namespace {

// Same source file as the first test, read fresh for each caller.
tools::ColourMatchingFunctions shipped_cmf() {
    return tools::read_cgats_cmf(QStringLiteral(TESSALINE_TOOLS_SOURCES) +
                                 QStringLiteral("/CIE1931-2deg-XYZ.cmf"));
}

// Reads a model by file name from the test data folder.
retina::ConeModel shipped(const char* file) {
    return retina::read_con_file(test::data_dir() + QLatin1Char('/') + QLatin1String(file));
}

}  // namespace

// Each deficiency model is the generator's output: the missing cone has no point, the
// anomalous pigment peaks where its shift puts it, every curve present peaks at row 20.
TEST(ConeModelGenerator, ShippedDeficiencyModels) {
    const auto cmf = shipped_cmf();
    // The unshifted peaks of cones 2 and 1 are the base from which the anomalous cases' expected
    // peaks are offset.
    const double l_peak = tools::cone_peak_nm(cmf, 2), m_peak = tools::cone_peak_nm(cmf, 1);
    // missing is -1 when every cone is present, and shifted is -1 when no peak is checked; peak_nm
    // is then unused.
    const struct {
        tools::ConeDeficiency deficiency;
        const char* file;
        int missing;
        int shifted;
        double peak_nm;
    } cases[] = {
        {tools::ConeDeficiency::protanope, "protanope.con", 2, -1, 0},
        {tools::ConeDeficiency::deuteranope, "deuteranope.con", 1, -1, 0},
        {tools::ConeDeficiency::tritanope, "tritanope.con", 0, -1, 0},
        {tools::ConeDeficiency::protanomal, "protanomal.con", -1, 2, l_peak - 20},
        {tools::ConeDeficiency::deuteranomal, "deuteranomal.con", -1, 1, m_peak + 15},
    };
    for (const auto& c : cases) {
        const retina::ConeModel model = shipped(c.file);
        EXPECT_EQ(model, tools::make_cone_model(cmf, c.deficiency))
            << c.file << " is out of date: run make data";
        for (int cone = 0; cone < 3; ++cone) {
            if (cone == c.missing) {
                EXPECT_EQ(model.nb_points(cone), 0) << c.file;
                continue;
            }
            // Each present curve holds 98 points, below the 100-point limit.
            ASSERT_EQ(model.nb_points(cone), 98) << c.file << " " << cone;
            int best = 300;
            for (const auto& p : model.points(cone)) best = std::min(best, p.y);
            EXPECT_EQ(best, 20) << c.file << " " << cone;
        }
        // The shifted pigment's peak must lie within 0.11 nm of its target: 20 nm below the normal
        // cone 2 peak for protanomal, 15 nm above the normal cone 1 peak for deuteranomal.
        if (c.shifted >= 0)
            EXPECT_NEAR(tools::cone_peak_nm(cmf, c.shifted, c.deficiency), c.peak_nm, 0.11)
                << c.file;
    }
}
