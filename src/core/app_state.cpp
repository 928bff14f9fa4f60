/*
 * Seeds the shared generator from the system clock and draws uniform integers from it, returning 0
 * for empty ranges.
 */
#include "core/app_state.h"

#include <chrono>

namespace tessaline::core {

void AppState::seed_from_clock() {
    rng_.seed(static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
}

int AppState::random(int n) {
    if (n <= 0) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(rng_);
}

}  // namespace tessaline::core
