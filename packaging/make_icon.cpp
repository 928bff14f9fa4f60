#include <cstdio>
#include <cstdlib>

#include "shell/splash_art.h"

// Writes the application icon drawn by the program itself, for the desktop entry.
// Usage: tessaline_make_icon <icon.png> [size in pixels, 128 by default]
int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <icon.png> [size]\n", argv[0]);
        return 2;
    }
    const int size = argc == 3 ? std::atoi(argv[2]) : 128;
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "%s: the size must be between 16 and 1024 pixels\n", argv[0]);
        return 2;
    }
    return tessaline::shell::application_icon(size).save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
