#pragma once

namespace tessaline::mixing {

// The course of the after-image experiment: at rest, a fixation phase of twenty one-second
// ticks while the progress bar fills, then a grey phase in which the after-image is seen on
// the faint grey scene. The page owns the timers and shows what this model says.
class AfterimageExperiment {
public:
    enum class Phase { rest, fixation, grey };

    static constexpr int fixation_ticks = 20;

    // `panel_width`: width in pixels of the progress bar's frame; the bar grows by a twentieth
    // of it (rounded down) each second.
    explicit AfterimageExperiment(int panel_width);

    // "lancer": in the fixation phase after at least one tick, goes straight to the grey phase
    // and keeps the bar; otherwise (at rest, in the grey phase, or before the first tick)
    // starts a new fixation phase with an empty bar.
    void lancer();
    // One second of fixation; the twentieth empties the bar and starts the grey phase.
    // Ignored outside the fixation phase.
    void fixation_tick();
    // End of the grey phase: the coloured scene comes back. Ignored outside the grey phase.
    void grey_end();

    Phase phase() const { return phase_; }
    bool grey_shown() const { return phase_ == Phase::grey; }
    int compteur_lancer() const { return compteur_lancer_; }
    int bar_width() const { return bar_width_; }
    int step() const { return step_; }

private:
    void start_fixation();

    int step_;
    Phase phase_ = Phase::rest;
    int compteur_lancer_ = 0;
    int bar_width_ = 0;
};

}  // namespace tessaline::mixing
