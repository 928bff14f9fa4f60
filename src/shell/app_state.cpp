/*
 * Random numbers for the application, and the data folder path derived from the working directory.
 */
#include "shell/app_state.h"

#include <chrono>

namespace tessaline::shell {

void AppState::seed_from_clock() {
    rng_.seed(static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
}

int AppState::random(int n) {
    if (n <= 0) return 0;
    // Draws from 0..n-1, so n = 6 gives 0 to 5; an n of 0 or below gives 0 without using the
    // generator.
    return std::uniform_int_distribution<int>(0, n - 1)(rng_);
}

QString data_folder_from(const QString& working_directory, QChar separator) {
    QString folder = working_directory + separator;
    const QString doubled = QString(separator) + separator;
    const qsizetype at = folder.indexOf(doubled);
    if (at >= 0) folder.remove(at, 1);
    return folder;
}

}  // namespace tessaline::shell
