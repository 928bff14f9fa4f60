/*
 * Decodes and encodes JPEG pictures with libjpeg, keeping each codec's structures in a
 * heap-allocated job and returning from its failures by longjmp. Decoding reads the header and
 * refuses pictures over the pixel limit or with too few bytes for their blocks. It then decodes
 * row by row straight into a Format_RGB32 QImage, converting CMYK by hand. Encoding feeds
 * Format_RGB32 rows to libjpeg and gathers the output through its own destination into a vector.
 * Codec message codes become French FileError texts, and files are read with size checks and
 * written through QSaveFile.
 */
#include "canvas/jpeg_codec.h"

// clang-format off
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "canvas/picture_limits.h"
#include "core/file_error.h"
#include "core/system_error_text.h"

namespace tessaline::canvas {

namespace {

#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
// Format_RGB32 pixels are 0xffRRGGBB words, so B, G, R, A bytes in memory.
constexpr J_COLOR_SPACE rgb32_space = JCS_EXT_BGRA;
// The same byte order for compression, with the fourth byte skipped rather than read as alpha.
constexpr J_COLOR_SPACE rgb32_input_space = JCS_EXT_BGRX;
#else
constexpr J_COLOR_SPACE rgb32_space = JCS_EXT_ARGB;
constexpr J_COLOR_SPACE rgb32_input_space = JCS_EXT_XRGB;
#endif

// libjpeg reports fatal errors through error_exit, which must not return: we jump back to
// the frame that called setjmp, which destroys the codec and reports the failure. Corrupt or
// missing data is only a warning for libjpeg (it carries on and shows grey or scrambled
// blocks), but for us such a picture is a damaged file: the first of those warnings fails.
struct ErrorManager {
    // Must stay the first member: callbacks receive a pointer to it, which is cast back to the
    // whole ErrorManager.
    jpeg_error_mgr pub;
    // Set by setjmp in run_decode or run_encode before any libjpeg call that can fail.
    std::jmp_buf jump;
    // The libjpeg message code of the failure, zero until one happens; codec_problem and
    // encode_jpeg_bytes read it after the codec is gone.
    int code;
    char text[JMSG_LENGTH_MAX];
};

// The code and formatted text are saved before the jump, because only this ErrorManager, held by
// the job, survives the codec's destruction.
extern "C" void fail_with_message(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    err->code = err->pub.msg_code;
    (*cinfo->err->format_message)(cinfo, err->text);
    std::longjmp(err->jump, 1);
}

// Negative levels are warnings; zero and above are trace output and are ignored.
extern "C" void on_message(j_common_ptr cinfo, int level) {
    if (level >= 0) return;  // trace messages
    switch (cinfo->err->msg_code) {
        // Unknown revision or colour-transform codes in the headers leave every pixel intact.
        case JWRN_JFIF_MAJOR:
        case JWRN_ADOBE_XFORM:
            return;
        default:
            fail_with_message(cinfo);
    }
}

// Nothing is printed: every message that matters becomes an exception.
extern "C" void stay_silent(j_common_ptr) {}

// Must run before jpeg_create_decompress or jpeg_create_compress, which report through this
// manager; jpeg_std_error fills the defaults that the next lines replace.
void install(ErrorManager& err) {
    jpeg_std_error(&err.pub);
    err.pub.error_exit = fail_with_message;
    err.pub.emit_message = on_message;
    err.pub.output_message = stay_silent;
    err.code = 0;
    err.text[0] = '\0';
}

// too_large and too_short leave the header's width and height in the job for their messages.
enum class Outcome { decoded, codec_error, too_large, too_short };

// Everything the decoder touches lives here, in the caller's frame, so nothing is left in an
// indeterminate state when libjpeg jumps back out of a failure.
struct DecodeJob {
    jpeg_decompress_struct info{};
    ErrorManager err{};
    // Borrowed from the caller's QByteArray, which must outlive the decode.
    const unsigned char* data = nullptr;
    unsigned long size = 0;
    QImage image;
    // Header dimensions, kept so they are still available for messages after the codec is
    // destroyed.
    std::uint64_t width = 0, height = 0;
};

// Each colour channel is scaled by black: inverted bytes c = 255, k = 128 give 255 * 128 / 255 =
// 128 red; plain bytes c = 0, k = 127 are inverted to 255 and 128 first and give the same 128.
void convert_cmyk_row(const JSAMPLE* in, QRgb* out, JDIMENSION width, bool inverted) {
    // Adobe writes CMYK inverted (0 = full ink); other writers store it plainly.
    for (JDIMENSION x = 0; x < width; ++x, in += 4) {
        int c = in[0], m = in[1], y = in[2], k = in[3];
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        out[x] = qRgb(c * k / 255, m * k / 255, y * k / 255);
    }
}

// A sequential Huffman scan codes every block of its components with at least two bits (a DC
// code and an AC code, each one bit at the shortest), so a file holding fewer bits than that
// after its header is cut or lies about its size: it is refused before the picture is
// allocated. Progressive and arithmetic-coded files can legitimately be far smaller.
bool holds_its_blocks(const jpeg_decompress_struct& info) {
    // Progressive, arithmetic-coded or partial scans are not judged and always pass.
    if (info.progressive_mode || info.arith_code || info.comps_in_scan != info.num_components) {
        return true;
    }
    // The block counts come from the header; a 16 × 16 single-component picture has 2 × 2 = 4
    // blocks and so needs at least 8 bits, one byte.
    std::uint64_t blocks = 0;
    for (int c = 0; c < info.num_components; ++c) {
        blocks +=
            std::uint64_t{info.comp_info[c].width_in_blocks} * info.comp_info[c].height_in_blocks;
    }
    // bytes_in_buffer is what the memory source still holds after the header.
    return std::uint64_t{info.src->bytes_in_buffer} * 8 >= blocks * 2;
}

// Anything with a destructor is kept in the job rather than in this frame, because longjmp skips
// destructors; every way out destroys the codec.
Outcome run_decode(DecodeJob& job) {
    job.info.err = &job.err.pub;
    install(job.err);
    // setjmp returns zero when called here and non-zero when fail_with_message jumps back.
    if (setjmp(job.err.jump)) {
        jpeg_destroy_decompress(&job.info);
        return Outcome::codec_error;
    }
    jpeg_create_decompress(&job.info);
    jpeg_mem_src(&job.info, job.data, job.size);
    // TRUE makes a stream without an image an error rather than a silent return.
    jpeg_read_header(&job.info, TRUE);
    job.width = job.info.image_width;
    job.height = job.info.image_height;
    // Both values fit in 32 bits, so their 64-bit product cannot overflow.
    if (job.width * job.height > max_picture_pixels) {
        jpeg_destroy_decompress(&job.info);
        return Outcome::too_large;
    }
    if (!holds_its_blocks(job.info)) {
        jpeg_destroy_decompress(&job.info);
        return Outcome::too_short;
    }
    const bool cmyk =
        job.info.jpeg_color_space == JCS_CMYK || job.info.jpeg_color_space == JCS_YCCK;
    // Non-CMYK output is written straight into the QImage rows as 32-bit pixels; CMYK goes through
    // a separate 4-byte row and convert_cmyk_row.
    job.info.out_color_space = cmyk ? JCS_CMYK : rgb32_space;
    jpeg_start_decompress(&job.info);
    job.image = QImage(static_cast<int>(job.info.output_width),
                       static_cast<int>(job.info.output_height), QImage::Format_RGB32);
    // A failed allocation gives a null image, which is reported as too large.
    if (job.image.isNull()) {
        jpeg_destroy_decompress(&job.info);
        return Outcome::too_large;
    }
    // The CMYK row lives in libjpeg's own pool, freed by jpeg_destroy_decompress.
    JSAMPARRAY cmyk_row =
        cmyk ? (*job.info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&job.info), JPOOL_IMAGE,
                                             job.info.output_width * 4, 1)
             : nullptr;
    // output_scanline advances by one with each read, so each pass fills the row it names.
    while (job.info.output_scanline < job.info.output_height) {
        const auto y = static_cast<int>(job.info.output_scanline);
        auto* line = reinterpret_cast<QRgb*>(job.image.scanLine(y));
        if (cmyk) {
            jpeg_read_scanlines(&job.info, cmyk_row, 1);
            // saw_Adobe_marker selects the inverted reading.
            convert_cmyk_row(cmyk_row[0], line, job.info.output_width, job.info.saw_Adobe_marker);
        } else {
            JSAMPROW row = reinterpret_cast<JSAMPROW>(line);
            jpeg_read_scanlines(&job.info, &row, 1);
        }
    }
    // Finishing still reads the end of the stream, so a problem there can land in the setjmp
    // branch.
    jpeg_finish_decompress(&job.info);
    jpeg_destroy_decompress(&job.info);
    return Outcome::decoded;
}

// Turns the saved message code into a French reason; codes not listed report damage with libjpeg's
// own text.
std::string codec_problem(const ErrorManager& err) {
    switch (err.code) {
        case JERR_INPUT_EMPTY:
            return "le fichier est vide";
        case JERR_NO_SOI:
            return "ce fichier n'est pas une image JPEG";
        case JWRN_JPEG_EOF:
        case JERR_INPUT_EOF:
            return "le fichier JPEG est tronqué";
        case JWRN_HIT_MARKER:
            return "le fichier JPEG est endommagé (les données de l'image s'arrêtent avant la fin)";
        case JWRN_HUFF_BAD_CODE:
        case JWRN_ARITH_BAD_CODE:
            return "le fichier JPEG est endommagé (code invalide dans les données de l'image)";
        case JWRN_EXTRANEOUS_DATA:
            return "le fichier JPEG est endommagé (octets en trop dans les données de l'image)";
        case JWRN_MUST_RESYNC:
            return "le fichier JPEG est endommagé (marqueur inattendu dans les données de "
                   "l'image)";
        case JERR_BAD_PRECISION:
        case JERR_NOT_COMPILED:
        case JERR_CONVERSION_NOTIMPL:
            // Unsupported variants add libjpeg's text to name what is missing.
            return std::string("ce type d'image JPEG n'est pas pris en charge (") + err.text + ")";
        default:
            return std::string("le fichier JPEG est endommagé (") + err.text + ")";
    }
}

struct EncodeJob;

// libjpeg hands its callbacks the destination manager; ours carries the way back to the job.
struct Destination {
    // First member, so the pointer libjpeg keeps in cinfo->dest casts back to the whole
    // Destination.
    jpeg_destination_mgr pub;
    // Back pointer that lets the callbacks reach the job's buffer and vector.
    EncodeJob* job;
};

// Compressed data goes into a vector owned by the job, so a failure half-way frees
// everything with the job (libjpeg's own memory destination can leak its buffer then).
struct EncodeJob {
    jpeg_compress_struct info{};
    ErrorManager err{};
    Destination dest{};
    std::vector<JOCTET> out;
    // The buffer libjpeg fills; its contents are copied into `out` each time it is full and once
    // more at the end.
    JOCTET chunk[65536];
    // Points at the caller's Format_RGB32 picture, which must outlive run_encode.
    const QImage* image = nullptr;
    int quality = 90;
};

EncodeJob* job_of(j_compress_ptr cinfo) {
    return reinterpret_cast<Destination*>(cinfo->dest)->job;
}

// Allocation failure comes back as false because a C++ exception must not cross libjpeg's C
// frames; the callers turn it into a libjpeg error.
bool append(EncodeJob& job, std::size_t n) {
    try {
        job.out.insert(job.out.end(), job.chunk, job.chunk + n);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

extern "C" void dest_init(j_compress_ptr cinfo) {
    EncodeJob* job = job_of(cinfo);
    job->dest.pub.next_output_byte = job->chunk;
    job->dest.pub.free_in_buffer = sizeof job->chunk;
}

// Called when the chunk is full: all of it is appended, then it is handed out empty again; TRUE
// tells libjpeg that space was made.
extern "C" boolean dest_empty(j_compress_ptr cinfo) {
    EncodeJob* job = job_of(cinfo);
    if (!append(*job, sizeof job->chunk)) ERREXIT1(cinfo, JERR_OUT_OF_MEMORY, 0);
    dest_init(cinfo);
    return TRUE;
}

// Appends only what was written since the last flush: the chunk size minus free_in_buffer.
extern "C" void dest_term(j_compress_ptr cinfo) {
    EncodeJob* job = job_of(cinfo);
    if (!append(*job, sizeof job->chunk - job->dest.pub.free_in_buffer)) {
        ERREXIT1(cinfo, JERR_OUT_OF_MEMORY, 0);
    }
}

// Same setjmp pattern as run_decode: false means err holds the code and text.
bool run_encode(EncodeJob& job) {
    job.info.err = &job.err.pub;
    install(job.err);
    if (setjmp(job.err.jump)) {
        jpeg_destroy_compress(&job.info);
        return false;
    }
    jpeg_create_compress(&job.info);
    job.dest.pub.init_destination = dest_init;
    job.dest.pub.empty_output_buffer = dest_empty;
    job.dest.pub.term_destination = dest_term;
    // Set before compression starts, since the destination callbacks read it.
    job.dest.job = &job;
    job.info.dest = &job.dest.pub;
    job.info.image_width = static_cast<JDIMENSION>(job.image->width());
    job.info.image_height = static_cast<JDIMENSION>(job.image->height());
    // Four bytes per pixel to match the 32-bit rows; the input colour space makes libjpeg skip the
    // fourth.
    job.info.input_components = 4;
    job.info.in_color_space = rgb32_input_space;
    // jpeg_set_defaults must come after in_color_space is set, because it reads it to choose the
    // JPEG colour space.
    jpeg_set_defaults(&job.info);
    // TRUE keeps the quantisation tables within baseline limits.
    jpeg_set_quality(&job.info, job.quality, TRUE);
    jpeg_start_compress(&job.info, TRUE);
    while (job.info.next_scanline < job.info.image_height) {
        // libjpeg takes non-const rows but only reads them, and constScanLine does not detach the
        // shared image.
        JSAMPROW row = const_cast<JSAMPROW>(
            job.image->constScanLine(static_cast<int>(job.info.next_scanline)));
        jpeg_write_scanlines(&job.info, &row, 1);
    }
    jpeg_finish_compress(&job.info);
    jpeg_destroy_compress(&job.info);
    return true;
}

std::string file_text(const QString& file) {
    return file.toStdString();
}

}  // namespace

// The job stays alive after run_decode, so its dimensions and error code can still be read for the
// message.
QImage decode_jpeg(const QByteArray& bytes, const QString& name_for_messages) {
    // An empty buffer is refused before libjpeg is involved.
    if (bytes.isEmpty()) throw FileError(file_text(name_for_messages), "le fichier est vide");
    auto job = std::make_unique<DecodeJob>();
    job->data = reinterpret_cast<const unsigned char*>(bytes.constData());
    job->size = static_cast<unsigned long>(bytes.size());
    switch (run_decode(*job)) {
        case Outcome::decoded:
            return std::move(job->image);
        case Outcome::too_large:
            throw FileError(file_text(name_for_messages),
                            "l'image est trop grande pour être chargée (" +
                                std::to_string(job->width) + " × " + std::to_string(job->height) +
                                " pixels)");
        case Outcome::too_short:
            throw FileError(file_text(name_for_messages),
                            "le fichier JPEG est endommagé (ses données sont bien trop courtes "
                            "pour une image de " +
                                std::to_string(job->width) + " × " + std::to_string(job->height) +
                                " pixels)");
        case Outcome::codec_error:
            break;
    }
    throw FileError(file_text(name_for_messages), codec_problem(job->err));
}

// The same file-level checks as read_bmp; the bytes are then decoded with the path as the name in
// messages.
QImage decode_jpeg(const QString& file) {
    const QFileInfo info(file);
    if (!info.exists()) throw FileError(file_text(file), "fichier introuvable");
    if (info.isDir()) throw FileError(file_text(file), "ce nom désigne un dossier, pas un fichier");
    if (info.size() > max_picture_file_bytes) {
        throw FileError(file_text(file), "le fichier est trop volumineux pour être une image");
    }
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        throw FileError(file_text(file), "le fichier ne peut pas être lu (" +
                                             core::french_system_error(in).toStdString() + ")");
    }
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError) {
        throw FileError(file_text(file), "le fichier ne peut pas être lu (" +
                                             core::french_system_error(in).toStdString() + ")");
    }
    return decode_jpeg(bytes, file);
}

// With no file to name, this throws standard exceptions; encode_jpeg turns each kind into a
// FileError.
QByteArray encode_jpeg_bytes(const QImage& image, int quality) {
    if (image.isNull()) throw std::invalid_argument("encode_jpeg_bytes: empty picture");
    const QImage rgb32 = image.format() == QImage::Format_RGB32
                             ? image
                             : image.convertToFormat(QImage::Format_RGB32);
    auto job = std::make_unique<EncodeJob>();
    job->image = &rgb32;
    // Out-of-range qualities are clamped: 0 becomes 1 and 150 becomes 100.
    job->quality = std::clamp(quality, 1, 100);
    if (run_encode(*job)) {
        return QByteArray(reinterpret_cast<const char*>(job->out.data()),
                          static_cast<qsizetype>(job->out.size()));
    }
    // Only memory exhaustion and oversized sides get their own exception types; everything else
    // carries libjpeg's text.
    switch (job->err.code) {
        case JERR_OUT_OF_MEMORY:
            throw std::bad_alloc();
        case JERR_IMAGE_TOO_BIG:
            throw std::length_error("encode_jpeg_bytes: a JPEG side is at most 65500 pixels");
        default:
            throw std::runtime_error(std::string("encode_jpeg_bytes: ") + job->err.text);
    }
}

void encode_jpeg(const QImage& image, const QString& file, int quality) {
    if (image.isNull()) throw FileError(file_text(file), "l'image à enregistrer est vide");
    QByteArray bytes;
    try {
        bytes = encode_jpeg_bytes(image, quality);
    } catch (const std::bad_alloc&) {
        throw FileError(file_text(file), "mémoire insuffisante pour compresser l'image");
    } catch (const std::length_error&) {
        throw FileError(file_text(file), "l'image est trop grande pour le format JPEG (" +
                                             std::to_string(image.width()) + " × " +
                                             std::to_string(image.height()) +
                                             " pixels ; 65 500 pixels de côté au plus)");
    } catch (const std::runtime_error& e) {
        throw FileError(file_text(file),
                        std::string("l'image ne peut pas être compressée (") + e.what() + ")");
    }
    // The file is replaced only on commit, so an encoding or write failure leaves any existing
    // file untouched.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        throw FileError(file_text(file), "le fichier ne peut pas être écrit (" +
                                             core::french_system_error(out).toStdString() + ")");
    }
}

}  // namespace tessaline::canvas
