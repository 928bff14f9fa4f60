/*
 * Loads and saves Windows bitmaps for the canvas. Reading pulls the whole file into memory and has
 * check_bmp validate the header fields, palette, pixel-data offset and the bytes the pixels need.
 * For run-length data that last check walks the compressed codes with rle_stream_complete. Only
 * then are the bytes handed to Qt's BMP decoder, and the result is converted to Format_RGB32.
 * Writing builds an uncompressed 24-bit file by hand with put16 and put32, in little-endian order,
 * and commits it through QSaveFile; every problem leaves through fail as a FileError naming the
 * file.
 */
#include "canvas/bmp_io.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <cstdint>
#include <string>

#include "canvas/picture_limits.h"
#include "core/file_error.h"
#include "core/system_error_text.h"

namespace tessaline::canvas {

namespace {

// Size of the fixed file header that comes before the info header, which is why the info header's
// own size field is read at byte 14.
constexpr std::uint32_t file_header_size = 14;

// Little-endian 16-bit read at byte `at` with no bounds check, so the caller must already know
// that at + 1 is inside the buffer; bytes 0x34 0x12 give 0x1234.
std::uint32_t u16(const QByteArray& b, qsizetype at) {
    return static_cast<std::uint8_t>(b[at]) | (static_cast<std::uint8_t>(b[at + 1]) << 8);
}
// Two u16 reads with the low half first, so four bytes from `at` must be present.
std::uint32_t u32(const QByteArray& b, qsizetype at) {
    return u16(b, at) | (u16(b, at + 2) << 16);
}

// Always throws, so no code after a call to it runs.
[[noreturn]] void fail(const QString& file, const std::string& problem) {
    throw FileError(file.toStdString(), problem);
}

// Qt's RLE decoder fills whatever a cut stream leaves out with black. Walking the codes the
// way Qt reads them, the stream must reach its end-of-bitmap code (00 01), or end every row,
// before the file ends.
bool rle_stream_complete(const QByteArray& b, std::uint64_t at, std::int64_t height,
                         bool four_bits) {
    const auto size = static_cast<std::uint64_t>(b.size());
    std::int64_t rows_ended = 0;
    // Every code takes two bytes, so the walk stops once fewer than two remain; leaving the loop
    // this way means the stream never finished.
    while (at + 2 <= size) {
        const auto count = static_cast<std::uint8_t>(b[static_cast<qsizetype>(at)]);
        const auto code = static_cast<std::uint8_t>(b[static_cast<qsizetype>(at + 1)]);
        at += 2;
        if (count != 0) continue;  // a run of one value
        switch (code) {
            case 0:  // end of row
                // `height` counts the rows: once that many row ends are seen, every row is covered
                // and a missing end-of-bitmap code after them is tolerated.
                if (++rows_ended >= height) return true;
                break;
            case 1:  // end of bitmap
                return true;
            case 2:  // move right and down
                // A delta code carries two more bytes, right then down; only the second byte, the
                // number of rows skipped, counts toward the rows.
                if (at + 2 > size) return false;
                rows_ended += static_cast<std::uint8_t>(b[static_cast<qsizetype>(at + 1)]);
                if (rows_ended >= height) return true;
                at += 2;
                break;
            default: {  // `code` pixels stored as they are, padded to a 16-bit boundary
                // With 4-bit data two pixels share a byte, so 5 pixels take (5 + 1) / 2 = 3 bytes,
                // padded to 4; with 8-bit data 5 pixels take 5 bytes, padded to 6.
                const std::uint64_t bytes = four_bits ? (code + 1u) / 2 : code;
                at += bytes + (bytes & 1);
            }
        }
    }
    // The data ran out before an end-of-bitmap code or enough row ends.
    return false;
}

// Qt's own reader accepts a file cut short and fills what is missing, so the header and the
// size the pixels need are checked here before the pixels are trusted.
void check_bmp(const QByteArray& b, const QString& file) {
    // The checks follow the file's layout, and each one reads only fields whose bytes an earlier
    // check has shown to be present.
    const auto size = static_cast<std::uint64_t>(b.size());
    if (size < 2 || b[0] != 'B' || b[1] != 'M') fail(file, "ce fichier n'est pas une image BMP");
    const std::string truncated = "le fichier BMP est tronqué";
    // Bytes 10 to 17 hold the pixel offset and the info header size, so 18 bytes must exist before
    // either is read.
    if (size < file_header_size + 4) fail(file, truncated);
    const std::uint32_t offset = u32(b, 10);
    const std::uint32_t info_size = u32(b, 14);
    // A 12-byte core header stores 16-bit unsigned dimensions and has no compression, image-size
    // or palette-count fields, so those keep their zero defaults; every other accepted size is
    // read at the same offsets.
    const bool core = info_size == 12;
    if (!core && info_size != 40 && info_size != 52 && info_size != 56 && info_size != 64 &&
        info_size != 108 && info_size != 124) {
        fail(file, "en-tête BMP non reconnu (taille " + std::to_string(info_size) + ")");
    }
    // The whole info header must be in the file before any field after its size is read.
    if (size < file_header_size + info_size) fail(file, truncated);
    std::int64_t width, height;
    std::uint32_t bits, compression = 0, image_size = 0, colours_used = 0;
    if (core) {
        width = u16(b, 18);
        height = u16(b, 20);
        bits = u16(b, 24);
    } else {
        // The cast through int32 keeps the sign, so the negative height of a top-down file reaches
        // the flip below.
        width = static_cast<std::int32_t>(u32(b, 18));
        height = static_cast<std::int32_t>(u32(b, 22));
        bits = u16(b, 28);
        compression = u32(b, 30);
        image_size = u32(b, 34);
        colours_used = u32(b, 46);
    }
    if (height < 0) height = -height;  // rows stored top-down
    if (width <= 0 || height <= 0) fail(file, "les dimensions de l'image sont invalides");
    // Each factor is at most 2^31 here, so the 64-bit product cannot overflow.
    if (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) >
        max_picture_pixels) {
        fail(file, "l'image est trop grande pour être chargée (" + std::to_string(width) + " × " +
                       std::to_string(height) + " pixels)");
    }
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) {
        fail(file, "profondeur de couleur non prise en charge (" + std::to_string(bits) +
                       " bits par pixel)");
    }
    // Codes 1 and 2 are the 8-bit and 4-bit run-length encodings and 3 is colour masks; each is
    // accepted only with the depth it applies to.
    const bool rle = compression == 1 || compression == 2;
    if (compression > 3 || (compression == 1 && bits != 8) || (compression == 2 && bits != 4) ||
        (compression == 3 && bits != 16 && bits != 32)) {
        fail(file, "compression BMP non prise en charge");
    }
    std::uint64_t table_end = file_header_size + info_size;
    if (compression == 3 && info_size == 40) table_end += 12;  // the three colour masks
    if (bits <= 8) {
        // A count of zero means the full 2^bits entries: 16 for 4 bits, 256 for 8. Core palettes
        // use 3 bytes per entry, the others 4. Refusing more than 256 entries also keeps the
        // palette's byte count small.
        const std::uint64_t colours = colours_used != 0 ? colours_used : (1u << bits);
        if (colours > 256) fail(file, "la palette de couleurs est invalide");
        table_end += colours * (core ? 3 : 4);
    }
    if (table_end > size) fail(file, truncated);
    // An offset that points back into the headers is reported as damage rather than as truncation.
    if (offset < file_header_size + info_size) fail(file, "l'en-tête BMP est endommagé");
    if (offset >= size) fail(file, truncated);
    if (rle) {
        // For RLE, the declared image size, when not zero, must fit after the offset; the
        // compressed stream's real length is then proved by walking its codes.
        if (image_size != 0 && offset + static_cast<std::uint64_t>(image_size) > size) {
            fail(file, truncated);
        }
        if (!rle_stream_complete(b, offset, height, compression == 2)) {
            fail(file,
                 "le fichier BMP est endommagé (les pixels compressés s'arrêtent avant "
                 "leur code de fin)");
        }
        // The row-size check below applies only to uncompressed pixels.
        return;
    }
    // Each row is padded to 4 bytes: a 3-pixel 24-bit row is 72 bits, (72 + 31) / 32 * 4 = 12
    // bytes; a 1-pixel 1-bit row still takes 4.
    const std::uint64_t row_bytes = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
    // Every uncompressed row must be present, since Qt would fill the missing ones.
    if (offset + row_bytes * static_cast<std::uint64_t>(height) > size) fail(file, truncated);
}

// Appends the low 16 bits of v, low byte first.
void put16(QByteArray& b, std::uint32_t v) {
    b.append(static_cast<char>(v & 255));
    b.append(static_cast<char>((v >> 8) & 255));
}
void put32(QByteArray& b, std::uint32_t v) {
    put16(b, v & 0xffff);
    put16(b, v >> 16);
}

}  // namespace

// The file-level checks come first, so a folder or an oversized file is refused before anything is
// read into memory.
QImage read_bmp(const QString& file) {
    const QFileInfo info(file);
    if (!info.exists()) fail(file, "fichier introuvable");
    if (info.isDir()) fail(file, "ce nom désigne un dossier, pas un fichier");
    if (info.size() > max_picture_file_bytes) {
        fail(file, "le fichier est trop volumineux pour être une image");
    }
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        fail(file, "le fichier ne peut pas être lu (" +
                       core::french_system_error(in).toStdString() + ")");
    }
    const QByteArray bytes = in.readAll();
    // The device is asked for an error after readAll, so a failed read does not reach the checks
    // as if it were the whole file.
    if (in.error() != QFileDevice::NoError) {
        fail(file, "le fichier ne peut pas être lu (" +
                       core::french_system_error(in).toStdString() + ")");
    }
    check_bmp(bytes, file);
    // Qt refuses pictures over its own allocation limit (128 MB by default), well below ours:
    // raised once to what our largest picture needs as 32-bit pixels.
    static const bool qt_limit_raised = [] {
        constexpr std::uint64_t megabyte = 1024 * 1024;
        QImageReader::setAllocationLimit(
            static_cast<int>((max_picture_pixels * 4 + megabyte - 1) / megabyte));
        return true;
    }();
    (void)qt_limit_raised;
    QImage image;
    // Qt can still reject bytes that pass the checks; that is reported as damage.
    if (!image.loadFromData(bytes, "BMP") || image.isNull()) {
        fail(file, "le fichier BMP est endommagé");
    }
    // Whatever depth the file had, callers get Format_RGB32.
    if (image.format() != QImage::Format_RGB32) image.convertTo(QImage::Format_RGB32);
    return image;
}

void write_bmp(const QImage& image, const QString& file) {
    if (image.isNull()) fail(file, "l'image à enregistrer est vide");
    // After this conversion every row can be read as 0xffRRGGBB words, whatever the source format.
    const QImage rgb = image.format() == QImage::Format_RGB32
                           ? image
                           : image.convertToFormat(QImage::Format_RGB32);
    // Three bytes per pixel, rounded up to a multiple of 4: width 5 gives 15 bytes, padded to 16.
    const std::uint64_t row_bytes = (static_cast<std::uint64_t>(rgb.width()) * 3 + 3) / 4 * 4;
    const std::uint64_t pixel_bytes = row_bytes * static_cast<std::uint64_t>(rgb.height());
    const std::uint64_t total = file_header_size + 40 + pixel_bytes;
    // The header's size fields are 32-bit; totals above the signed 32-bit maximum are refused.
    if (total > 0x7fffffffu) fail(file, "l'image est trop grande pour le format BMP");

    QByteArray b;
    // Reserving the exact total keeps the appends from reallocating; the fields below are written
    // in file order and must stay in it.
    b.reserve(static_cast<qsizetype>(total));
    b.append("BM", 2);
    put32(b, static_cast<std::uint32_t>(total));
    put32(b, 0);
    // The pixels start right after the two headers, because no palette is written.
    put32(b, file_header_size + 40);
    put32(b, 40);
    put32(b, static_cast<std::uint32_t>(rgb.width()));
    put32(b, static_cast<std::uint32_t>(rgb.height()));  // positive: rows bottom-up
    put16(b, 1);
    put16(b, 24);
    put32(b, 0);  // no compression
    put32(b, static_cast<std::uint32_t>(pixel_bytes));
    put32(b, 3780);  // 96 dpi in pixels per metre
    put32(b, 3780);
    // No palette: zero colours used and zero important.
    put32(b, 0);
    put32(b, 0);
    // Between 0 and 3 zero bytes close each row.
    const int padding = static_cast<int>(row_bytes - static_cast<std::uint64_t>(rgb.width()) * 3);
    // Bottom row first, matching the positive height, with each pixel stored as blue, green, red.
    for (int y = rgb.height() - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            b.append(static_cast<char>(qBlue(row[x])));
            b.append(static_cast<char>(qGreen(row[x])));
            b.append(static_cast<char>(qRed(row[x])));
        }
        b.append(padding, '\0');
    }
    // QSaveFile writes to a temporary file and replaces `file` only on commit, so a failed write
    // leaves any existing file as it was.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(b) != b.size() || !out.commit()) {
        fail(file, "le fichier ne peut pas être écrit (" +
                       core::french_system_error(out).toStdString() + ")");
    }
}

}  // namespace tessaline::canvas
