/*
 * A small state machine driven by the page's timers: lancer starts or cuts short fixation,
 * fixation_tick advances the bar once per call, and grey_end returns to rest.
 */
#include "mixing/afterimage_experiment.h"

#include <algorithm>

namespace tessaline::mixing {

// Example: width 250 gives step 12; the bar reaches 228 at tick 19 and empties at tick 20.
AfterimageExperiment::AfterimageExperiment(int panel_width)
    : step_(std::max(0, panel_width) / fixation_ticks) {}

void AfterimageExperiment::lancer() {
    if (phase_ == Phase::fixation && compteur_lancer_ != 0) {
        phase_ = Phase::grey;
        return;
    }
    start_fixation();
}

void AfterimageExperiment::start_fixation() {
    phase_ = Phase::fixation;
    compteur_lancer_ = 0;
    bar_width_ = 0;
}

void AfterimageExperiment::fixation_tick() {
    if (phase_ != Phase::fixation) return;
    ++compteur_lancer_;
    bar_width_ = step_ * compteur_lancer_;
    if (compteur_lancer_ >= fixation_ticks) {
        compteur_lancer_ = 0;
        bar_width_ = 0;
        phase_ = Phase::grey;
    }
}

void AfterimageExperiment::grey_end() {
    if (phase_ == Phase::grey) phase_ = Phase::rest;
}

}  // namespace tessaline::mixing
