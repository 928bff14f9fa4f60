#include "harness.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdlib>
#include <exception>
#include <new>

#include "acuity/figure_slots.h"
#include "acuity/figures_file.h"
#include "canvas/bmp_io.h"
#include "canvas/jpeg_codec.h"
#include "canvas/picture_limits.h"
#include "contrast/coul_file.h"
#include "core/file_error.h"
#include "farnsworth/caps_file.h"
#include "opsins/clustal_alignment.h"
#include "opsins/opsin_tree.h"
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

// Every figure read is one the pages can place: a known kind, a 24-bit colour, a step and a
// line width the sliders can show, a position within reach.
std::string read_as_figures(const std::uint8_t* data, std::size_t size) {
    return run(
        "fig", data, size, acuity::read_figures_file,
        [](const std::vector<acuity::FigureRecord>& figures) {
            for (const acuity::FigureRecord& f : figures) {
                if (f.colour > 0xFFFFFF) return std::string("colour outside 24 bits");
                if (f.step < acuity::min_grid_step || f.step > acuity::max_grid_step)
                    return std::string("grid step out of range");
                if (f.line_width < acuity::min_line_width || f.line_width > acuity::max_line_width)
                    return std::string("line width out of range");
                if (std::abs(f.left) > acuity::figure_position_limit ||
                    std::abs(f.top) > acuity::figure_position_limit)
                    return std::string("position out of reach");
            }
            return std::string();
        });
}

// Every shown sequence has the alignment's length, within the limits, and gaps are stored as
// "_"; the hidden lines are the blank-named ones.
std::string read_as_aln(const std::uint8_t* data, std::size_t size) {
    return run("aln", data, size, opsins::read_clustal, [](const opsins::Alignment& a) {
        if (a.names.size() > opsins::clustal_max_names) return std::string("too many names");
        if (a.shown.isEmpty() || a.length() == 0 || a.length() > opsins::clustal_max_columns)
            return std::string("alignment length out of range");
        for (const int k : a.shown) {
            if (opsins::is_blank_name(a.names[k])) return std::string("blank name shown");
            if (a.sequences[k].size() != a.length()) return std::string("unequal lengths");
            if (a.sequences[k].contains(QLatin1Char('-'))) return std::string("gap left as '-'");
        }
        return std::string();
    });
}

// The answer line, when one is found, is one of the file's lines and names the picture.
std::string read_as_trees(const std::uint8_t* data, std::size_t size) {
    const QString picture = QStringLiteral("/données/opsines-HS-pro_1.jpg");
    return run(
        "txt", data, size,
        [&](const QString& file) { return opsins::read_tree_answer(file, picture); },
        [&](const QString& answer) {
            if (answer.isEmpty()) return std::string();
            const QString key = answer.section(QLatin1Char('.'), 0, 0);
            if (key.isEmpty() || !picture.contains(key))
                return std::string("answer of another picture");
            if (answer.size() > 1000) return std::string("answer longer than a line may be");
            return std::string();
        });
}

}  // namespace tessaline::fuzz
