#include "figure_examples_generator.h"

#include <gtest/gtest.h>

#include <QDir>

#include "support/test_paths.h"

namespace tessaline::tools {
namespace {

// The shipped examples are what the generator writes, and each shows one colour under two
// line colours.
TEST(FigureExamples, TheShippedFilesAreTheGeneratorsAndPairOneColourWithTwoLineColours) {
    for (const FigureExample& e : figure_examples()) {
        const QString shipped = QDir(test::data_dir()).filePath(QLatin1String(e.file_name));
        EXPECT_EQ(acuity::read_figures_file(shipped), e.figures) << e.file_name;
        ASSERT_EQ(e.figures.size(), 4u);
        EXPECT_EQ(e.figures[0].colour, e.figures[1].colour) << e.file_name;
        EXPECT_NE(e.figures[2].colour, e.figures[3].colour) << e.file_name;
        EXPECT_NE(e.figures[3].colour, colour::white) << "white lines would not show";
    }
}

}  // namespace
}  // namespace tessaline::tools
