/*
 * Tests reading and writing BMP files through read_bmp and write_bmp. A 24-bit save with padded
 * rows must read back pixel for pixel as RGB32, and palette files from other programs must read as
 * well. Header fields are patched at their standard offsets to build broken files. Each broken
 * file must throw a FileError that holds the path and a French problem text. A save that fails
 * must leave the earlier file as it was.
 */
#include "canvas/bmp_io.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "canvas/pixels.h"
#include "core/file_error.h"

namespace tessaline::canvas {
namespace {

using colour::colour_value;

// Each pixel gets its own channel values, so a swapped or shifted pixel fails the comparison.
QImage pattern(int w, int h) {
    QImage image = make_image(w, h, colour::white);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) set_pixel(image, x, y, colour_value(x * 40, y * 50, x * y));
    }
    return image;
}

QByteArray read_all(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void write_all(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Overwrites four bytes at the given offset, least significant byte first.
void put32(QByteArray& b, int at, quint32 v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 255);
}

TEST(Bmp, WrittenPictureReadsBackExactly) {
    QTemporaryDir dir;
    const QString file = dir.filePath("fond.bmp");
    const QImage original = pattern(5, 3);  // 15 bytes a row: rows need padding
    write_bmp(original, file);
    const QByteArray bytes = read_all(file);
    // 14-byte file header, 40-byte info header, and 3 rows of 16 bytes, because 5 × 3 = 15 bytes
    // is padded to a multiple of four.
    EXPECT_EQ(bytes.size(), 14 + 40 + 16 * 3);
    EXPECT_EQ(static_cast<int>(bytes[28]), 24);  // bits per pixel
    const QImage back = read_bmp(file);
    EXPECT_EQ(back.format(), QImage::Format_RGB32);
    ASSERT_EQ(back.size(), original.size());
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) EXPECT_EQ(pixel(back, x, y), pixel(original, x, y));
    }
}

TEST(Bmp, PaletteBitmapsFromOtherProgramsAreRead) {
    QTemporaryDir dir;
    const QString file = dir.filePath("palette.bmp");
    QImage indexed(3, 2, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
    indexed.fill(0);
    indexed.setPixel(2, 1, 1);
    // Qt writes the indexed picture as a palette BMP; reading must expand it to RGB32 with the
    // table's colours.
    ASSERT_TRUE(indexed.save(file, "BMP"));
    const QImage image = read_bmp(file);
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(pixel(image, 0, 0), colour_value(255, 0, 0));
    EXPECT_EQ(pixel(image, 2, 1), colour_value(0, 0, 255));
}

TEST(Bmp, BrokenFilesAreReportedWithTheFileName) {
    QTemporaryDir dir;
    const QString good_file = dir.filePath("bon.bmp");
    write_bmp(pattern(20, 10), good_file);
    const QByteArray good = read_all(good_file);
    QByteArray zero_width = good;
    // Offset 18 is the width field.
    put32(zero_width, 18, 0);
    QByteArray odd_depth = good;
    // Offset 28 is the bit depth.
    odd_depth[28] = 7;
    QByteArray bad_offset = good;
    // Offset 10 is the pixel-data offset; 4 points inside the headers.
    put32(bad_offset, 10, 4);
    QByteArray huge = good;  // announces far more rows than the file holds
    // Offset 22 is the height.
    put32(huge, 22, 100000);
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* problem;
    };
    const Case cases[] = {
        {"text", "bonjour", "n'est pas une image BMP"},
        {"empty", QByteArray(), "n'est pas une image BMP"},
        {"magic only", "BM", "tronqué"},
        {"cut in the header", good.left(30), "tronqué"},
        {"cut in the pixels", good.left(good.size() - 7), "tronqué"},
        {"no pixels at all", good.left(54), "tronqué"},
        {"zero width", zero_width, "dimensions"},
        {"7 bits per pixel", odd_depth, "profondeur"},
        {"pixels inside the header", bad_offset, "endommagé"},
        {"more rows than bytes", huge, "tronqué"},
    };
    // Every case overwrites the same file name, so each read sees only that case's bytes.
    for (const Case& c : cases) {
        const QString file = dir.filePath("image.bmp");
        write_all(file, c.bytes);
        try {
            read_bmp(file);
            ADD_FAILURE() << c.what << ": read";
        } catch (const FileError& e) {
            EXPECT_EQ(e.file(), file.toStdString()) << c.what;
            EXPECT_NE(e.problem().find(c.problem), std::string::npos) << c.what << ": " << e.what();
        }
    }
    QFile oversized(dir.filePath("enorme.bmp"));
    // The 600 MiB file is created only by resizing; its content is never written.
    ASSERT_TRUE(oversized.open(QIODevice::WriteOnly) && oversized.resize(600LL * 1024 * 1024));
    oversized.close();
    EXPECT_THROW(read_bmp(oversized.fileName()), FileError);
    try {
        read_bmp(dir.filePath("absente.bmp"));
        ADD_FAILURE() << "missing file read";
    } catch (const FileError& e) {
        // A missing file gives this exact problem text.
        EXPECT_EQ(e.problem(), "fichier introuvable");
    }
}

TEST(Bmp, FailedSaveKeepsThePreviousFile) {
    QTemporaryDir dir;
    // A path through folders that do not exist cannot be saved.
    EXPECT_THROW(write_bmp(pattern(2, 2), dir.filePath("pas/de/dossier.bmp")), FileError);
    const QString file = dir.filePath("garde.bmp");
    write_bmp(pattern(2, 2), file);
    const QByteArray before = read_all(file);
    // Saving a null picture throws before the existing file is touched.
    EXPECT_THROW(write_bmp(QImage(), file), FileError);
    EXPECT_EQ(read_all(file), before);
}

}  // namespace
}  // namespace tessaline::canvas
