#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <array>
#include <cmath>
#include <limits>

#include "canvas/jpeg_codec.h"
#include "cie_diagram_generator.h"
#include "core/file_error.h"

namespace tessaline::tools {
namespace {

using colour::blue_of;
using colour::green_of;
using colour::red_of;

// The confusion axes are drawn at fixed pixels; they only mean something if the two
// copunctal points within the picture sit exactly on the axes' end points.
TEST(CieDiagram, MappingPutsCopunctalPointsOnAxisEnds) {
    const QPointF tritan = chromaticity_to_pixel(0.1748, 0.0);
    EXPECT_NEAR(tritan.x(), 173, 1e-9);
    EXPECT_NEAR(tritan.y(), 545, 1e-9);
    const QPointF protan = chromaticity_to_pixel(0.7465, 0.2535);
    EXPECT_NEAR(protan.x(), 508, 1e-9);
    EXPECT_NEAR(protan.y(), 391, 1e-9);

    const QPointF back = pixel_to_chromaticity(chromaticity_to_pixel(0.3127, 0.3290));
    EXPECT_NEAR(back.x(), 0.3127, 1e-12);
    EXPECT_NEAR(back.y(), 0.3290, 1e-12);

    // The whole locus (x 0.0036..0.7347, y 0.0048..0.8338) fits in the picture.
    const QPointF low_left = chromaticity_to_pixel(0.0, 0.0);
    const QPointF top_right = chromaticity_to_pixel(0.7347, 0.8338);
    EXPECT_GT(low_left.x(), 0);
    EXPECT_LT(low_left.y(), cie_diagram_height);
    EXPECT_LT(top_right.x(), cie_diagram_width);
    EXPECT_GT(top_right.y(), 0);
}

enum class Channel { red, green, blue };

int channel_of(colour::ColourValue c, Channel ch) {
    switch (ch) {
        case Channel::red:
            return red_of(c);
        case Channel::green:
            return green_of(c);
        case Channel::blue:
            return blue_of(c);
    }
    return 0;
}

// Chromaticities of spectral colours (CIE 1931 2°), with the primary that dominates them.
struct SpectralCase {
    int nm;
    double x, y;
    Channel dominant;
};
constexpr std::array spectral_cases{
    SpectralCase{470, 0.1241, 0.0578, Channel::blue},
    SpectralCase{520, 0.0743, 0.8338, Channel::green},
    SpectralCase{620, 0.6915, 0.3083, Channel::red},
};

bool dominates(colour::ColourValue c, Channel ch, int margin) {
    const int v = channel_of(c, ch);
    for (Channel other : {Channel::red, Channel::green, Channel::blue})
        if (other != ch && v < channel_of(c, other) + margin) return false;
    return true;
}

TEST(CieDiagram, ChromaticityColour) {
    // D65 is the white of sRGB.
    const colour::ColourValue white = chromaticity_colour(0.3127, 0.3290);
    EXPECT_GE(red_of(white), 254);
    EXPECT_GE(green_of(white), 254);
    EXPECT_GE(blue_of(white), 254);

    for (const SpectralCase& c : spectral_cases) {
        const colour::ColourValue v = chromaticity_colour(c.x, c.y);
        EXPECT_EQ(channel_of(v, c.dominant), 255) << c.nm << " nm";
        EXPECT_TRUE(dominates(v, c.dominant, 100)) << c.nm << " nm gives " << v;
    }

    // y = 0 (the bottom edge, where Y / y has no value) still has its violet; nonsense gives
    // black rather than a fault.
    EXPECT_TRUE(dominates(chromaticity_colour(0.2, 0.0), Channel::blue, 60));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(chromaticity_colour(nan, nan), colour::black);
}

// Mean colour of the 5 x 5 pixels around picture point p, which smooths JPEG noise.
colour::ColourValue mean_around(const QImage& image, QPointF p) {
    const int cx = static_cast<int>(p.x()), cy = static_cast<int>(p.y());
    int r = 0, g = 0, b = 0, n = 0;
    for (int j = cy - 2; j <= cy + 2; ++j)
        for (int i = cx - 2; i <= cx + 2; ++i) {
            const QRgb px = image.pixel(i, j);
            r += qRed(px), g += qGreen(px), b += qBlue(px), ++n;
        }
    return colour::colour_value(r / n, g / n, b / n);
}

TEST(CieDiagram, ShippedPictureShowsTheDiagram) {
    const QByteArray data_dir = qgetenv("TESSALINE_DATA_DIR");
    ASSERT_FALSE(data_dir.isEmpty()) << "TESSALINE_DATA_DIR is not set";
    const QImage picture =
        canvas::decode_jpeg(QDir(QString::fromLocal8Bit(data_dir))
                                .filePath(QString::fromLatin1(cie_diagram_file_name)));
    ASSERT_EQ(picture.width(), cie_diagram_width);
    ASSERT_EQ(picture.height(), cie_diagram_height);

    // Just inside the locus (a tenth of the way back towards the white point), where a
    // marker dragged along the edge picks the spectral colour.
    for (const SpectralCase& c : spectral_cases) {
        const double x = c.x + 0.1 * (0.3127 - c.x), y = c.y + 0.1 * (0.3290 - c.y);
        const colour::ColourValue v = mean_around(picture, chromaticity_to_pixel(x, y));
        EXPECT_TRUE(dominates(v, c.dominant, 60)) << c.nm << " nm gives " << v;
    }

    // Outside the locus, between grid lines: the white background.
    for (const auto& [x, y] :
         {std::pair{0.65, 0.65}, std::pair{0.45, 0.05}, std::pair{0.75, 0.15}}) {
        const colour::ColourValue v = mean_around(picture, chromaticity_to_pixel(x, y));
        EXPECT_GE(red_of(v), 250) << x << ", " << y;
        EXPECT_GE(green_of(v), 250) << x << ", " << y;
        EXPECT_GE(blue_of(v), 250) << x << ", " << y;
    }
}

// Functions that stop short of the visible range would leave a truncated locus: the file is
// refused by name and no picture is written.
TEST(CieDiagram, RefusesFunctionsThatDoNotCoverTheVisibleRange) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile cmf(dir.filePath(QStringLiteral("CIE1931-2deg-XYZ.cmf")));
    ASSERT_TRUE(cmf.open(QIODevice::WriteOnly));
    cmf.write(
        "CMF\nSPECTRAL_START_NM\t400.0\nSPECTRAL_END_NM\t700.0\nSPECTRAL_BANDS\t2\n"
        "BEGIN_DATA\n 0.01 0.28\n 0.0004 0.1\n 0.07 0.0\nEND_DATA\n");
    cmf.close();
    try {
        generate_cie_diagram(dir.path(), dir.path());
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(QString::fromStdString(e.file()), cmf.fileName());
        EXPECT_NE(std::string(e.what()).find("ne couvrent pas 380"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(QString::fromLatin1(cie_diagram_file_name))));
}

}  // namespace
}  // namespace tessaline::tools
