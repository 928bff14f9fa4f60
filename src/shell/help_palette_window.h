#pragma once

#include <QWidget>

class QFrame;
class QToolButton;

namespace tessaline::shell {

// `TForm_hlp`: the small always-on-top palette offering the current page's documents. Its
// panel `Pan_aide` holds, left to right, the button starting the guidance arrow and one button
// per kind of document. The main window shows the panel, sizes the palette from `Speed_sci`,
// enables the document buttons per page and connects their clicks to its own operations.
class HelpPaletteWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpPaletteWindow(QWidget* parent = nullptr);

    QFrame* Pan_aide() const { return pan_aide_; }
    QToolButton* SpeedButton25() const { return arrow_button_; }
    QToolButton* Speed_util() const { return document_buttons_[0]; }
    QToolButton* Speed_peda() const { return document_buttons_[1]; }
    QToolButton* Speed_sci() const { return document_buttons_[2]; }
    QToolButton* Speed_eleve() const { return document_buttons_[3]; }
    // The button of document row 1 (user guide) to 4 (pupils' work); nullptr outside 1..4.
    QToolButton* document_button(int row) const;

    // Colour of `Pan_aide` as a colour value (R + 256 G + 65536 B).
    static constexpr unsigned panel_colour = 16766421;

private:
    QFrame* pan_aide_;
    QToolButton* arrow_button_;
    QToolButton* document_buttons_[4];
};

}  // namespace tessaline::shell
