#pragma once

#include <QDialog>
#include <array>

#include "colour/colour_value.h"

class QGroupBox;
class QToolButton;
class QWidget;

namespace tessaline::mixing {

// `TForm_coul` ("Choix couleur"): the small palette from which pupils pick the colour they saw
// in the after-image. Each of the eight columns shows a pale colour above the saturated colour
// it is the after-image of; a press on either square of a column chooses the pale one and
// closes the palette, "x" closes it without choosing.
class ColourChooserPalette : public QDialog {
    Q_OBJECT
public:
    explicit ColourChooserPalette(QWidget* parent = nullptr);

    static constexpr int columns = 8;
    static constexpr int none = -1;

    // The colour handed out by column 1..8 (its upper square), and the saturated colour shown
    // under it.
    static colour::ColourValue upper_colour(int column);
    static colour::ColourValue lower_colour(int column);

    // The colour chosen by the last press on a square, or `none`; the caller resets it before
    // showing the palette so that closing with "x" is recognised.
    int couleur_choisie() const { return couleur_choisie_; }
    void set_couleur_choisie(int value) { couleur_choisie_ = value; }

    // The square of column 1..8, upper (row 1) or lower (row 2).
    QWidget* square(int column, int row) const;
    QToolButton* close_button() const { return close_button_; }

    // A press on a square of `column` (1..8): what the squares' mouse handler does.
    void choose_column(int column);

private:
    QGroupBox* group_;
    QToolButton* close_button_;
    std::array<QWidget*, 2 * columns> squares_{};
    int couleur_choisie_ = none;
};

}  // namespace tessaline::mixing
