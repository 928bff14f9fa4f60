#include "harness.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <exception>
#include <new>

#include "canvas/bmp_io.h"
#include "canvas/jpeg_codec.h"
#include "canvas/picture_limits.h"
#include "contrast/coul_file.h"
#include "core/file_error.h"
#include "farnsworth/caps_file.h"
#include "retina/con_file.h"

namespace tessaline::fuzz {

namespace {

// One folder for the whole run; every input overwrites the same file. The accented name
// checks that messages carry file names that are not plain ASCII.
QString input_file(const char* extension) {
    static const QTemporaryDir dir;
    return dir.filePath(QStringLiteral("entrée.") + QLatin1String(extension));
}

// Runs `read` on the input written to a file; `check` inspects the value it returns.
template <typename Read, typename Check>
std::string run(const char* extension, const std::uint8_t* data, std::size_t size, Read read,
                Check check) {
    const QString file = input_file(extension);
    {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            out.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) !=
                static_cast<qint64>(size)) {
            return "the input could not be written to " + file.toStdString();
        }
    }
    try {
        return check(read(file));
    } catch (const FileError& e) {
        if (e.file() != file.toStdString())
            return "FileError names " + e.file() + " instead of " + file.toStdString();
        if (e.problem().empty()) return "FileError without a message";
        if (std::string(e.what()).find(e.file()) == std::string::npos)
            return std::string("FileError message without the file name: ") + e.what();
        return {};
    } catch (const std::bad_alloc&) {
        return "std::bad_alloc escaped the reader";
    } catch (const std::exception& e) {
        return std::string("exception other than FileError: ") + e.what();
    } catch (...) {
        return "exception of an unknown type";
    }
}

std::string check_picture(const QImage& image) {
    if (image.isNull()) return "empty picture returned";
    if (image.format() != QImage::Format_RGB32) return "picture not in Format_RGB32";
    if (std::uint64_t(image.width()) * std::uint64_t(image.height()) > canvas::max_picture_pixels)
        return "picture over the pixel limit returned";
    return {};
}

}  // namespace

std::string read_as_con(const std::uint8_t* data, std::size_t size) {
    return run("con", data, size, retina::read_con_file, [](const retina::ConeModel& model) {
        for (int c = 0; c < retina::cone_count; ++c) {
            if (model.nb_points(c) < 0 || model.nb_points(c) > retina::ConeModel::max_points)
                return std::string("curve with a point count out of range");
        }
        return std::string();
    });
}

std::string read_as_coul(const std::uint8_t* data, std::size_t size) {
    return run("coul", data, size, contrast::read_coul_file,
               [](const contrast::RandomColourModel&) { return std::string(); });
}

std::string read_as_jpeg(const std::uint8_t* data, std::size_t size) {
    return run(
        "jpg", data, size, [](const QString& file) { return canvas::decode_jpeg(file); },
        check_picture);
}

std::string read_as_bmp(const std::uint8_t* data, std::size_t size) {
    return run("bmp", data, size, canvas::read_bmp, check_picture);
}

// Every cap colour is a whole 24-bit colour, and caps beyond the file's records keep theirs.
std::string read_as_caps(const std::uint8_t* data, std::size_t size) {
    farnsworth::CapColours before{};
    before.fill(0x123456);
    return run(
        "txt", data, size,
        [&](const QString& file) { return farnsworth::read_caps_file(file, before); },
        [](const farnsworth::CapColours& colours) {
            for (const colour::ColourValue c : colours)
                if (c > 0xFFFFFF) return std::string("cap colour outside 24 bits");
            return std::string();
        });
}

}  // namespace tessaline::fuzz
