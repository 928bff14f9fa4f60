#include <cstdio>

#include "shell/splash_art.h"

// Writes the application icon drawn by the program itself, for the desktop entry.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <icon.png>\n", argv[0]);
        return 2;
    }
    return tessaline::shell::application_icon().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
