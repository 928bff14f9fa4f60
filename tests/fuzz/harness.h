#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace tessaline::fuzz {

// Feeds one input to one reader, as a file on disk, the way the program opens it. A reader
// may give a value or throw a FileError naming that file with a message; the result is empty
// then. Anything else is a finding, described in the result. Crashes and sanitizer reports
// end the process on their own.
using Harness = std::string (*)(const std::uint8_t* data, std::size_t size);

std::string read_as_con(const std::uint8_t* data, std::size_t size);
std::string read_as_coul(const std::uint8_t* data, std::size_t size);
std::string read_as_jpeg(const std::uint8_t* data, std::size_t size);
std::string read_as_bmp(const std::uint8_t* data, std::size_t size);
std::string read_as_caps(const std::uint8_t* data, std::size_t size);
std::string read_as_figures(const std::uint8_t* data, std::size_t size);
std::string read_as_aln(const std::uint8_t* data, std::size_t size);
std::string read_as_trees(const std::uint8_t* data, std::size_t size);

struct Reader {
    const char* name;  // also the folder of its seed corpus
    Harness run;
};

inline constexpr std::array<Reader, 8> readers{{
    {"con", read_as_con},
    {"coul", read_as_coul},
    {"jpeg", read_as_jpeg},
    {"bmp", read_as_bmp},
    {"caps", read_as_caps},
    {"figures", read_as_figures},
    {"aln", read_as_aln},
    {"trees", read_as_trees},
}};

}  // namespace tessaline::fuzz
