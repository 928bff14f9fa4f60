#pragma once
#include <stdexcept>
#include <string>

namespace tessaline {

// A user or data file that could not be read or written. what() is a complete sentence a
// teacher understands; it names the file and says what is wrong with it.
class FileError : public std::runtime_error {
public:
    FileError(std::string file, const std::string& problem)
        : std::runtime_error("« " + file + " » : " + problem), file_(std::move(file)),
          problem_(problem) {}
    const std::string& file() const { return file_; }
    const std::string& problem() const { return problem_; }

private:
    std::string file_;
    std::string problem_;
};

}  // namespace tessaline
