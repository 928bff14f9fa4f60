#pragma once
#include <QString>
#include <random>

namespace tessaline::core {

// Mouse position of the press that started a drag, in the pressed control's own coordinates.
// One drag happens at a time, so every draggable item of every page shares this state.
struct DragState {
    bool dragging = false;
    int drag_start_x = 0;
    int drag_start_y = 0;
};

// Program-wide state owned by the main window and handed by reference to every page.
class AppState {
public:
    QString data_folder;      // working directory at start-up, ending in one separator
    int screen_dpi = 96;      // pixels per inch of the main window's screen
    int langue_courante = 1;  // 1 French, 2 English
    bool closing = false;     // set when the main window is asked to close
    bool fixed_alignments = true;
    bool acuity_built = false;       // page "Centre périphérie" visited once
    bool alignments_loaded = false;  // page "Opsines" visited once
    bool cell_size_page = false;     // true only while "Taille cellules" is current
    bool figure_colour_target = false;
    // Eye diameter in millimetres as typed in the hybrid-images page's eye-size box; the
    // visual-angle group reads it for the size of an image on the back of the eye.
    QString eye_diameter_text = QStringLiteral("23");
    DragState drag;

    // The program's one random generator, seeded from the clock at start-up.
    void seed_from_clock();
    std::mt19937& rng() { return rng_; }
    // Uniform integer in 0..n-1; 0 when n <= 0.
    int random(int n);

private:
    std::mt19937 rng_{5489u};
};

}  // namespace tessaline::core
