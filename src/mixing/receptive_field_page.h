#pragma once
#include <QSize>
#include <QWidget>

class QGroupBox;
class QPlainTextEdit;
class QScrollBar;

namespace tessaline::core {
class AppState;
}

namespace tessaline::ui {
class PictureControl;
}

namespace tessaline::mixing {

// The notebook page "Champ récepteur": a grid of black squares and its negative, whose lane
// crossings show the ghost spots that lateral inhibition in the retina's receptive fields
// explains. The bar on the left changes the magnification from 0.22 to 4 times, the group
// growing right and down.
class ReceptiveFieldPage : public QWidget {
    Q_OBJECT
public:
    ReceptiveFieldPage(core::AppState& state, QWidget* parent = nullptr);

    // Start-up: the grid's design size becomes the base of every later size.
    void startup_record_base_size();

    // The bar moved: the picture is drawn at the size the bar gives and the group follows it.
    void Scroll_grilleChange();

    QSize base_size() const { return base_size_; }
    QScrollBar* scroll_grille() const { return Scroll_grille; }
    ui::PictureControl* ima_grille() const { return Ima_grille; }
    QGroupBox* group() const { return GroupBox11; }

    static constexpr QPoint grid_place{48, 40};

private:
    core::AppState& state_;
    QSize base_size_;
    QPlainTextEdit* Memo4 = nullptr;
    QGroupBox* GroupBox11 = nullptr;
    ui::PictureControl* Ima_grille = nullptr;
    QScrollBar* Scroll_grille = nullptr;
};

}  // namespace tessaline::mixing
