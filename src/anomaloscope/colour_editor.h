#pragma once
#include <QGroupBox>
#include <QPointer>
#include <array>
#include <functional>

#include "colour/colour_value.h"

class QLabel;
class QScrollBar;
class QToolButton;

namespace tessaline::core {
class AppState;
}

namespace tessaline::anomaloscope {

// The floating group "Couleur_a_retrouver": three inverted bars that define one colour, read
// either as R, G, B or as H, S, L, with "OK", "Annul." and a button that switches the reading.
// One instance serves every page that edits a colour (the anomaloscope's patches and
// background, the figures, the field-test target); the main window moves it onto the current
// page. The editor knows none of them: it sends the colour it defines through signals, and
// whoever opened it says what "the colour being edited" is when the mode is switched.
class ColourEditor : public QGroupBox {
    Q_OBJECT
public:
    enum class Mode { rvb, hsl };

    explicit ColourEditor(core::AppState& state, QWidget* parent = nullptr);

    Mode mode() const { return mode_; }
    // "RVB" or "HSL", the names the interface uses.
    QString mode_couleur() const;
    // Changes how the bars are read; the bars stay where they are. The mode button names the
    // other mode and the channel letters follow.
    void set_mode(Mode mode);

    // The colour of the three bars in the current mode.
    colour::ColourValue colour() const;
    // Puts the bars on `c` in the current mode without sending anything: opening the editor
    // must leave what it edits exactly as it was. The value label follows.
    void show_colour(colour::ColourValue c);
    // Moves the bars as a user would; each bar that moves sends the colour.
    void set_positions(int p1, int p2, int p3);
    std::array<int, 3> positions() const;

    // What the mode switch re-reads as "the colour being edited": the opener's current colour
    // (a patch may have been repainted meanwhile). Held only while `owner` lives; without one,
    // the colour last handed over by set_couleur_editee is used.
    void set_colour_source(QObject* owner, std::function<colour::ColourValue()> source);
    void set_couleur_editee(colour::ColourValue c) { couleur_editee_ = c; }
    colour::ColourValue couleur_editee() const { return couleur_editee_; }

    // Handlers, public so that the main window and tests drive them.
    // A bar moved: sends the colour while a page listens (the editor is open for a target, or
    // the field-test or cell-size page is in use).
    void Scroll_r_fondChange();
    void SpeedButton16Click();  // switch between RVB and HSL
    void mettre_scroll_couleur();
    void SpeedButton11Click();  // OK
    void SpeedButton12Click();  // Annul.

    QScrollBar* bar(int i) const { return bars_.at(static_cast<std::size_t>(i)); }
    QToolButton* ok_button() const { return SpeedButton11; }
    QToolButton* cancel_button() const { return SpeedButton12; }
    QToolButton* mode_button() const { return SpeedButton16; }
    // OK, cancel and the RVB/HSL switch usable again, whatever page disabled them last.
    void enable_buttons();
    QLabel* values_label() const { return Label37; }

signals:
    // The colour of the bars after a move, while someone listens.
    void colourChanged(tessaline::colour::ColourValue colour);
    // "OK": the targets keep the colour the bars gave them.
    void accepted(tessaline::colour::ColourValue colour);
    // "Annul.": the opener puts back what it had when it opened the editor.
    void cancelled();

private:
    bool listening() const;
    void show_values();
    void put_bars(colour::ColourValue c, bool by_difference);

    core::AppState& state_;
    Mode mode_ = Mode::rvb;
    colour::ColourValue couleur_editee_ = 0;
    QPointer<QObject> source_owner_;
    std::function<colour::ColourValue()> source_;

    std::array<QScrollBar*, 3> bars_{};  // ScrollBar1-ScrollBar3
    std::array<QLabel*, 3> letters_{};   // Label33-Label35
    QLabel* Label37 = nullptr;
    QToolButton* SpeedButton11 = nullptr;
    QToolButton* SpeedButton12 = nullptr;
    QToolButton* SpeedButton16 = nullptr;
};

}  // namespace tessaline::anomaloscope
