/*
 * Tests JPEG encoding and decoding. A picture must survive a round trip within a small error.
 * Grayscale and CMYK files must come out as RGB32. Every failure, whether from damaged bytes,
 * oversized headers, missing or unreadable files, or impossible saves, must be reported as a
 * `FileError` that carries the file name and a problem text. `decode_jpeg` is called either with a
 * path or with bytes plus a name that is used only in errors. `encode_plain` writes the other
 * colour spaces through libjpeg in memory, and the problem texts are matched by substring.
 */
#include "canvas/jpeg_codec.h"

// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>
#include <vector>

#include "canvas/pixels.h"
#include "core/file_error.h"

namespace tessaline::canvas {
namespace {

using colour::colour_value;

// Red rises across the picture, green rises down it, and blue is fixed at 128. `w` and `h` must be
// at least 2 because of the divisions by `w - 1` and `h - 1`; with `w` = 67, x = 66 gives red 255.
QImage gradient(int w, int h) {
    QImage image = make_image(w, h, colour::white);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            set_pixel(image, x, y, colour_value(x * 255 / (w - 1), y * 255 / (h - 1), 128));
        }
    }
    return image;
}

// The result is the largest absolute difference in any channel over all pixels of `a`. Reads
// outside `b` give black, so callers check the sizes first.
int largest_difference(const QImage& a, const QImage& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const auto p = colour::components(pixel(a, x, y));
            const auto q = colour::components(pixel(b, x, y));
            worst =
                std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        }
    }
    return worst;
}

// Grayscale and CMYK pictures cannot come from our encoder (it writes colour only), so the
// test writes them with libjpeg itself. libjpeg marks CMYK files as Adobe's, whose inks are
// stored inverted.
QByteArray encode_plain(int w, int h, int components, J_COLOR_SPACE space,
                        const std::vector<unsigned char>& one_pixel) {
    // The structs are zero-initialised, and the error manager is installed before
    // `jpeg_create_compress`, as libjpeg requires. The default error handler ends the process on a
    // fatal error.
    jpeg_compress_struct info{};
    jpeg_error_mgr err{};
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // libjpeg allocates `out` and grows it as needed; `size` holds the final length once
    // `jpeg_finish_compress` returns.
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = static_cast<JDIMENSION>(w);
    info.image_height = static_cast<JDIMENSION>(h);
    info.input_components = components;
    info.in_color_space = space;
    // `jpeg_set_defaults` reads `in_color_space`, so it must come after that field is set.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row;
    // Every row is the same pixel repeated `w` times, so one buffer serves all scanlines. A CMYK
    // pixel takes four bytes here.
    for (int x = 0; x < w; ++x) row.insert(row.end(), one_pixel.begin(), one_pixel.end());
    while (info.next_scanline < info.image_height) {
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&info, &r, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // The bytes are copied before the libjpeg buffer is freed with `std::free`, matching its
    // allocation.
    QByteArray bytes(reinterpret_cast<const char*>(out), static_cast<qsizetype>(size));
    std::free(out);
    return bytes;
}

// Each channel may differ by 2 units, which leaves room for rounding in the colour-space
// conversion.
void expect_near(colour::ColourValue got, colour::ColourValue want) {
    const auto g = colour::components(got), w = colour::components(want);
    EXPECT_NEAR(g.r, w.r, 2);
    EXPECT_NEAR(g.g, w.g, 2);
    EXPECT_NEAR(g.b, w.b, 2);
}

TEST(Jpeg, EncodedPictureDecodesClose) {
    QTemporaryDir dir;
    const QString file = dir.filePath("photo.jpg");
    const QImage original = gradient(67, 41);  // sizes that are not multiples of a block
    // The third argument is the quality, 95 here.
    encode_jpeg(original, file, 95);
    const QImage decoded = decode_jpeg(file);
    ASSERT_EQ(decoded.size(), original.size());
    EXPECT_EQ(decoded.format(), QImage::Format_RGB32);
    // At quality 95 the gradient may differ by at most 12 units in any channel.
    EXPECT_LE(largest_difference(original, decoded), 12);
    // Opaque pixels: RGB32 needs alpha 255 for painting and comparisons.
    EXPECT_EQ(qAlpha(decoded.pixel(10, 10)), 255);
    // Saving again replaces the previous file.
    encode_jpeg(make_image(8, 8, colour::white), file);
    // The smaller size read back shows the file now holds the second picture.
    EXPECT_EQ(decode_jpeg(file).size(), QSize(8, 8));
}

TEST(Jpeg, GrayscaleAndCmykDecodeToRgb) {
    const QImage grey = decode_jpeg(encode_plain(16, 16, 1, JCS_GRAYSCALE, {100}), "gris.jpg");
    EXPECT_EQ(grey.format(), QImage::Format_RGB32);
    expect_near(pixel(grey, 5, 5), colour_value(100, 100, 100));
    // Adobe-inverted inks: no cyan, full magenta and yellow, no black: red.
    const QImage cmyk =
        decode_jpeg(encode_plain(16, 16, 4, JCS_CMYK, {255, 0, 0, 255}), "imprimerie.jpg");
    // The CMYK file is also delivered as RGB32.
    EXPECT_EQ(cmyk.format(), QImage::Format_RGB32);
    expect_near(pixel(cmyk, 5, 5), colour_value(255, 0, 0));
}

TEST(Jpeg, DamagedInputIsReportedWithTheFileName) {
    const QByteArray good = encode_jpeg_bytes(gradient(64, 64), 90);
    QByteArray zero_width = good;  // the frame header announces no columns
    // The search finds the frame header. Its width is the big-endian pair at `sof + 7` and `sof +
    // 8`, so zeroing both bytes announces a width of 0.
    const qsizetype sof = good.indexOf(QByteArray("\xff\xc0", 2));
    // The header must lie past the start marker at offset 0.
    ASSERT_GT(sof, 0);
    zero_width[sof + 7] = '\0';
    zero_width[sof + 8] = '\0';
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* problem;
    };
    // Each case gives a label, the input bytes and a substring the problem text must contain. The
    // inputs are non-JPEG data, four truncations (the last drops only the final two bytes), a zero
    // width and no bytes at all.
    const Case cases[] = {
        {"text", "ceci n'est pas une image\n", "n'est pas une image JPEG"},
        {"bitmap header", QByteArray("BM") + QByteArray(100, '\0'), "n'est pas une image JPEG"},
        {"start marker alone", good.left(2), "tronqué"},
        {"cut in the header", good.left(100), "tronqué"},
        {"cut in the pixels", good.left(good.size() * 2 / 3), "tronqué"},
        {"end marker missing", good.left(good.size() - 2), "tronqué"},
        {"zero width", zero_width, "endommagé"},
        {"empty", QByteArray(), "vide"},
    };
    for (const Case& c : cases) {
        // Returning normally fails the case. An exception other than `FileError` escapes the loop
        // and fails the whole test.
        try {
            decode_jpeg(c.bytes, "photo.jpg");
            ADD_FAILURE() << c.what << ": decoded";
        } catch (const FileError& e) {
            EXPECT_EQ(e.file(), "photo.jpg") << c.what;
            EXPECT_NE(e.problem().find(c.problem), std::string::npos) << c.what << ": " << e.what();
            // The message from `what()` must name the file too, not only `file()`.
            EXPECT_NE(std::string(e.what()).find("photo.jpg"), std::string::npos);
        }
    }
}

TEST(Jpeg, FilesThatCannotBeReadOrWritten) {
    QTemporaryDir dir;
    const QString missing = dir.filePath("absente.jpg");
    try {
        decode_jpeg(missing);
        ADD_FAILURE() << "missing file decoded";
    } catch (const FileError& e) {
        EXPECT_EQ(e.problem(), "fichier introuvable");
        EXPECT_EQ(e.file(), missing.toStdString());
    }
    // A directory path must also raise `FileError`.
    EXPECT_THROW(decode_jpeg(dir.path()), FileError);
    QFile text(dir.filePath("notes.jpg"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("bonjour");
    text.close();
    // A short text file with a `.jpg` name fails as well.
    EXPECT_THROW(decode_jpeg(text.fileName()), FileError);
    // A huge file is refused before it is read (sparse: it takes no disk space).
    QFile huge(dir.filePath("enorme.jpg"));
    // `resize` extends the empty file to 600 MiB.
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(600LL * 1024 * 1024));
    huge.close();
    try {
        decode_jpeg(huge.fileName());
        ADD_FAILURE() << "huge file decoded";
    } catch (const FileError& e) {
        EXPECT_NE(e.problem().find("trop volumineux"), std::string::npos) << e.what();
    }
    // Writing into a directory that does not exist fails.
    EXPECT_THROW(encode_jpeg(gradient(8, 8), dir.filePath("pas/de/dossier.jpg")), FileError);
    // A null image is refused, and no file is left behind.
    EXPECT_THROW(encode_jpeg(QImage(), dir.filePath("vide.jpg")), FileError);
    EXPECT_FALSE(QFile::exists(dir.filePath("vide.jpg")));
    // Beyond the format's 65500-pixel side: said so, not blamed on memory.
    try {
        encode_jpeg(QImage(65536, 1, QImage::Format_RGB32), dir.filePath("large.jpg"));
        ADD_FAILURE() << "over-wide picture encoded";
    } catch (const FileError& e) {
        EXPECT_NE(e.problem().find("trop grande pour le format JPEG"), std::string::npos)
            << e.what();
    }
    // The refused wide picture leaves no partial file.
    EXPECT_FALSE(QFile::exists(dir.filePath("large.jpg")));
}

TEST(Jpeg, HeaderClaimingAHugePictureIsRefused) {
    // A valid small file whose frame header is edited to announce 60000 x 60000 pixels.
    QByteArray bytes = encode_jpeg_bytes(gradient(16, 16), 90);
    // Only the frame header is edited. The problem must name the size, with the substring 'trop
    // grande', rather than report damage.
    const qsizetype sof = bytes.indexOf(QByteArray("\xff\xc0", 2));
    ASSERT_GT(sof, 0);
    for (const int at : {5, 7}) {  // height, then width, big-endian after length and precision
        bytes[sof + at] = static_cast<char>(0xea);
        bytes[sof + at + 1] = static_cast<char>(0x60);
    }
    try {
        decode_jpeg(bytes, "enorme.jpg");
        ADD_FAILURE() << "decoded";
    } catch (const FileError& e) {
        EXPECT_NE(e.problem().find("trop grande"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace tessaline::canvas
