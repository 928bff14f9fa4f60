/*
 * Builds damaged pictures from a shipped JPEG and from hand-made BMP bytes, plus valid large and
 * RLE-compressed ones. Each case is written to a temporary file and decoded with decode_jpeg or
 * read_bmp according to its extension. A case either expects a size or expects a FileError whose
 * problem text contains a given word. The RLE file is then read again to check where its pixels
 * land.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "canvas/bmp_io.h"
#include "canvas/jpeg_codec.h"
#include "canvas/pixels.h"
#include "core/file_error.h"
#include "support/test_paths.h"

namespace tessaline::canvas {
namespace {

QByteArray read_all(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Appends the value in the given number of bytes, least significant first, as BMP headers store
// it.
void put(QByteArray& b, quint32 v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.append(static_cast<char>((v >> (8 * i)) & 255));
}

// A bitmap with a 40-byte header; palette pictures get two colours, red then blue.
QByteArray bmp(int width, int height, int bits, int compression, const QByteArray& pixels) {
    // Only bit depths of 8 or less get a palette, and the pixel offset moves past it.
    const QByteArray palette = bits <= 8 ? QByteArray("\0\0\xff\0\xff\0\0\0", 8) : QByteArray();
    const auto offset = static_cast<quint32>(14 + 40 + palette.size());
    // The fields follow the standard BMP order: file size, reserved, pixel offset, then the
    // 40-byte info header with width, height, planes, depth, compression, data size, resolutions,
    // colours used and important colours.
    QByteArray b("BM");
    put(b, offset + static_cast<quint32>(pixels.size()), 4);
    put(b, 0, 4);
    put(b, offset, 4);
    put(b, 40, 4);
    put(b, static_cast<quint32>(width), 4);
    put(b, static_cast<quint32>(height), 4);
    put(b, 1, 2);
    put(b, static_cast<quint32>(bits), 2);
    put(b, static_cast<quint32>(compression), 4);
    put(b, static_cast<quint32>(pixels.size()), 4);
    put(b, 3780, 4);
    put(b, 3780, 4);
    put(b, bits <= 8 ? 2 : 0, 4);
    put(b, 0, 4);
    return b + palette + pixels;
}

QByteArray hex(const char* text) {
    return QByteArray::fromHex(text);
}

// A picture whose frame header is edited to announce `side` x `side` pixels.
QByteArray jpeg_announcing(const QByteArray& small, int side) {
    QByteArray bytes = small;
    // In the SOF0 segment the marker takes 2 bytes, the length 2 and the precision 1, so the
    // height sits at +5 and the width at +7.
    const qsizetype sof = bytes.indexOf(QByteArray("\xff\xc0", 2));
    for (const int at : {5, 7}) {  // height, then width, big-endian
        bytes[sof + at] = static_cast<char>(side >> 8);
        bytes[sof + at + 1] = static_cast<char>(side & 255);
    }
    return bytes;
}

TEST(DamagedPictures, AreRefusedAndLargeValidOnesRead) {
    const QByteArray photo = read_all(test::data_dir() + "/DiagCIE4.jpg");
    ASSERT_GT(photo.size(), 40000);
    const qsizetype sos = photo.indexOf(QByteArray("\xff\xda", 2));
    ASSERT_GT(sos, 0);
    // The SOS length is big-endian and counts its own two bytes, so scan marks the first byte of
    // entropy-coded data.
    const qsizetype scan = sos + 2 + ((uchar(photo[sos + 2]) << 8) | uchar(photo[sos + 3]));
    QByteArray zeroed = photo;
    // The 64 bytes are zeroed halfway between the start of the scan data and the end of the file.
    zeroed.replace((scan + photo.size()) / 2, 64, QByteArray(64, '\0'));
    const QByteArray small = encode_jpeg_bytes(make_image(16, 16, colour::white), 90);

    // Row by row from the bottom: RLE8 "3 pixels as stored, run of 1, end of row", then "run
    // of 4, end of row", then end of bitmap; RLE4 "3 pixels as stored, run of 1, end".
    const QByteArray rle8 = hex("0003010001000100 0000 0401 0000 0001");
    const QByteArray rle4 = hex("0003101001000001");
    struct Case {
        const char* what;
        const char* name;
        QByteArray bytes;
        const char* problem;  // nullptr: the picture reads
        QSize size;
    };
    const Case cases[] = {
        {"JPEG cut at 60% with an end marker appended",
         "cut.jpg",
         photo.left(photo.size() * 6 / 10) + "\xff\xd9",
         "endommagé",
         {}},
        {"JPEG with 64 scan bytes zeroed", "zeroed.jpg", zeroed, "endommagé", {}},
        {"tiny JPEG announcing 10000 x 10000",
         "tiny.jpg",
         jpeg_announcing(small, 10000),
         "endommagé",
         {}},
        {"tiny JPEG announcing 20000 x 20000",
         "huge.jpg",
         jpeg_announcing(small, 20000),
         "trop grande",
         {}},
        {"shipped JPEG", "whole.jpg", photo, nullptr, {654, 627}},
        {"24-bit BMP 6000 x 6000",
         "large.bmp",
         bmp(6000, 6000, 24, 0, QByteArray(6000 * 6000 * 3, '\x40')),
         nullptr,
         {6000, 6000}},
        {"BMP header announcing 20000 x 20000",
         "huge.bmp",
         bmp(20000, 20000, 24, 0, QByteArray(64, '\0')),
         "trop grande",
         {}},
        {"RLE8 BMP", "rle8.bmp", bmp(4, 2, 8, 1, rle8), nullptr, {4, 2}},
        {"RLE8 BMP without its second row and end code",
         "rle8_cut.bmp",
         bmp(4, 2, 8, 1, rle8.left(10)),
         "endommagé",
         {}},
        {"RLE8 BMP cut inside pixels stored as they are",
         "rle8_cut2.bmp",
         bmp(4, 2, 8, 1, rle8.left(4)),
         "endommagé",
         {}},
        {"RLE4 BMP", "rle4.bmp", bmp(4, 1, 4, 2, rle4), nullptr, {4, 1}},
        {"RLE4 BMP without its end code",
         "rle4_cut.bmp",
         bmp(4, 1, 4, 2, rle4.left(6)),
         "endommagé",
         {}},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        const QString file = dir.filePath(c.name);
        {
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            ASSERT_EQ(out.write(c.bytes), c.bytes.size());
        }
        // The extension alone picks the decoder.
        const bool jpeg = file.endsWith(".jpg");
        try {
            const QImage image = jpeg ? decode_jpeg(file) : read_bmp(file);
            EXPECT_EQ(c.problem, nullptr) << c.what << ": read";
            EXPECT_EQ(image.size(), c.size) << c.what;
        } catch (const FileError& e) {
            EXPECT_EQ(e.file(), file.toStdString()) << c.what;
            if (c.problem == nullptr) {
                ADD_FAILURE() << c.what << ": " << e.what();
                // Skips the problem-text check, which would be meaningless for a case expected to
                // read.
                continue;
            }
            EXPECT_NE(e.problem().find(c.problem), std::string::npos) << c.what << ": " << e.what();
        }
    }
    // The stored pixels of a valid RLE picture come out where the codes put them.
    const QImage rle = read_bmp(dir.filePath("rle8.bmp"));
    // Rows are coded bottom first, so the first coded row is y 1 and the run of four fills y 0.
    // Palette entry 0 is red and entry 1 is blue.
    EXPECT_EQ(pixel(rle, 0, 1), colour::colour_value(0, 0, 255));
    EXPECT_EQ(pixel(rle, 1, 1), colour::colour_value(255, 0, 0));
    EXPECT_EQ(pixel(rle, 3, 0), colour::colour_value(0, 0, 255));
}

}  // namespace
}  // namespace tessaline::canvas
