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
    ASSERT_EQ(cmf.x.size(), 95u);
    EXPECT_DOUBLE_EQ(cmf.start_nm, 360);
    EXPECT_DOUBLE_EQ(cmf.step_nm, 5);
    EXPECT_DOUBLE_EQ(cmf.at(cmf.y, 555), 1.0);
    EXPECT_DOUBLE_EQ(cmf.at(cmf.y, 557.5), (1.0 + 0.995) / 2);

    const retina::ConeModel model = tools::make_cone_model(cmf);
    EXPECT_EQ(model, retina::read_con_file(test::data_dir() + QStringLiteral("/trois_reels2.con")))
        << "data/trois_reels2.con is out of date: run make data";

    // Peaks at row 20: short-wave left of middle-wave, middle-wave left of long-wave.
    std::array<int, 3> peak_column{};
    for (int c = 0; c < 3; ++c) {
        ASSERT_LE(model.nb_points(c), retina::ConeModel::max_points);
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
        FAIL() << "accepted";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("ligne 6 : 2 valeurs au lieu de 3"), std::string::npos)
            << e.what();
    }
}
