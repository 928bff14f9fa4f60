/*
 * Builds the floating colour editor's widgets in code and links them. Every bar reports to
 * Scroll_r_fondChange, which refreshes the value label and, while an AppState flag says a page
 * listens, emits colourChanged with the colour read in the current mode. show_colour moves the
 * bars with their signals blocked, so opening the editor changes nothing it edits. set_positions
 * and mettre_scroll_couleur move the bars as a user would, so they emit. The mode switch re-reads
 * the opener's colour, flips the mode and lays that colour on the bars again. OK and Annul. clear
 * the figure-target flag before hiding and emitting.
 */
#include "anomaloscope/colour_editor.h"

#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>

#include "anomaloscope/value_captions.h"
#include "colour/hsl.h"
#include "colour/inverted_bar.h"
#include "core/app_state.h"
#include "ui/container_drag.h"

namespace tessaline::anomaloscope {

namespace {

// Starting position of each bar; it is a bar position, turned into a component or fraction only
// when the bars are read.
constexpr int bar_start = 15;

QToolButton* make_button(QWidget* parent, const char* name, const QString& text, QRect where) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    b->setGeometry(where);
    return b;
}

}  // namespace

ColourEditor::ColourEditor(core::AppState& state, QWidget* parent)
    : QGroupBox(parent), state_(state) {
    setObjectName(QStringLiteral("Couleur_a_retrouver"));
    setTitle(QStringLiteral("Couleur"));
    resize(150, 222);
    // It floats over the patches and figures it edits, so it hides what lies under it.
    setAutoFillBackground(true);

    // Index i is the same channel in both arrays and in both modes: bar 0 reads R or H, bar 1 V or
    // S, bar 2 B or L.
    const char* bar_names[] = {"ScrollBar1", "ScrollBar2", "ScrollBar3"};
    const char* letter_names[] = {"Label33", "Label34", "Label35"};
    for (int i = 0; i < 3; ++i) {
        // Columns are 32 pixels apart (x = 12, 44, 76); each letter sits 3 pixels right of its
        // bar's left edge and above it.
        const int x = 12 + 32 * i;
        auto* letter = new QLabel(this);
        letter->setObjectName(QLatin1String(letter_names[i]));
        letter->setGeometry(x + 3, 18, 14, 16);
        letters_[static_cast<std::size_t>(i)] = letter;

        auto* bar = new QScrollBar(Qt::Vertical, this);
        bar->setObjectName(QLatin1String(bar_names[i]));
        // The bars are inverted: a high position means a low value, so fraction 0 sits at
        // bar_maximum.
        bar->setRange(0, colour::bar_maximum);
        bar->setValue(bar_start);
        bar->setPageStep(16);
        bar->setGeometry(x, 36, 18, 150);
        // Every value change, by the user or by set_positions, goes through this one handler, so
        // set_positions can emit colourChanged up to three times.
        connect(bar, &QScrollBar::valueChanged, this, [this] { Scroll_r_fondChange(); });
        bars_[static_cast<std::size_t>(i)] = bar;
        // Dragging a letter moves the whole editor, as dragging Label37 or the group box itself
        // does.
        ui::install_container_drag(this, letter);
    }

    Label37 = new QLabel(QStringLiteral("R          V         B"), this);
    Label37->setObjectName(QStringLiteral("Label37"));
    Label37->setGeometry(8, 192, 138, 18);
    ui::install_container_drag(this, Label37);

    SpeedButton11 = make_button(this, "SpeedButton11", QStringLiteral("OK"), {104, 40, 40, 24});
    SpeedButton12 = make_button(this, "SpeedButton12", QStringLiteral("Annul."), {104, 70, 40, 24});
    SpeedButton12->setProperty("tag", 10);
    SpeedButton16 = make_button(this, "SpeedButton16", QString(), {104, 120, 40, 24});
    connect(SpeedButton11, &QToolButton::clicked, this, [this] { SpeedButton11Click(); });
    connect(SpeedButton12, &QToolButton::clicked, this, [this] { SpeedButton12Click(); });
    connect(SpeedButton16, &QToolButton::clicked, this, [this] { SpeedButton16Click(); });

    // mode_ is already rvb, but the mode button and the letters have no text until set_mode fills
    // them.
    set_mode(Mode::rvb);
    ui::install_container_drag(this, this);
    hide();
}

QString ColourEditor::mode_couleur() const {
    return mode_ == Mode::rvb ? QStringLiteral("RVB") : QStringLiteral("HSL");
}

void ColourEditor::set_mode(Mode mode) {
    mode_ = mode;
    const bool rvb = mode == Mode::rvb;
    // The button names the mode it switches to.
    SpeedButton16->setText(rvb ? QStringLiteral("HSL") : QStringLiteral("RVB"));
    const QString letters = rvb ? QStringLiteral("RVB") : QStringLiteral("HSL");
    // letters.mid(i, 1) gives one letter per bar; in HSL mode bar 0 shows H, bar 1 S and bar 2 L.
    for (int i = 0; i < 3; ++i) letters_[static_cast<std::size_t>(i)]->setText(letters.mid(i, 1));
}

colour::ColourValue ColourEditor::colour() const {
    const auto p = positions();
    // The three positions are read with one call, so the colour comes from one consistent set of
    // bar values.
    if (mode_ == Mode::rvb)
        return colour::colour_value(colour::component_of_position(p[0]),
                                    colour::component_of_position(p[1]),
                                    colour::component_of_position(p[2]));
    return colour::hsl_vers_couleur(colour::fraction_of_position(p[0]),
                                    colour::fraction_of_position(p[1]),
                                    colour::fraction_of_position(p[2]));
}

std::array<int, 3> ColourEditor::positions() const {
    return {bars_[0]->value(), bars_[1]->value(), bars_[2]->value()};
}

void ColourEditor::show_colour(colour::ColourValue c) {
    {
        // The blockers last only for this inner block, so none of the three moves reaches
        // Scroll_r_fondChange.
        const QSignalBlocker b0(bars_[0]), b1(bars_[1]), b2(bars_[2]);
        put_bars(c, false);
    }
    // This call is needed because no handler ran, so the value label would otherwise still show
    // the old values.
    show_values();
}

void ColourEditor::set_positions(int p1, int p2, int p3) {
    bars_[0]->setValue(p1);
    bars_[1]->setValue(p2);
    bars_[2]->setValue(p3);
}

void ColourEditor::set_colour_source(QObject* owner, std::function<colour::ColourValue()> source) {
    source_owner_ = owner;
    // A null owner drops the source. The QPointer also turns null when the owner is destroyed. In
    // both cases SpeedButton16Click falls back to couleur_editee_.
    source_ = owner ? std::move(source) : nullptr;
}

// by_difference only matters in HSL mode; the RVB branch ignores it.
void ColourEditor::put_bars(colour::ColourValue c, bool by_difference) {
    if (mode_ == Mode::rvb) {
        set_positions(colour::position_of_component(colour::red_of(c)),
                      colour::position_of_component(colour::green_of(c)),
                      colour::position_of_component(colour::blue_of(c)));
        return;
    }
    const colour::Hsl hsl = colour::couleur_vers_hsl(c);
    // The two fraction conversions compute bar_maximum*(1-f) and bar_maximum - bar_maximum*f,
    // which can round to different positions for some f.
    const auto pos =
        by_difference ? colour::position_of_fraction_by_difference : colour::position_of_fraction;
    set_positions(pos(hsl.h), pos(hsl.s), pos(hsl.l));
}

bool ColourEditor::listening() const {
    // OK and Annul. clear only figure_colour_target, so while acuity_built or cell_size_page is
    // set, bar moves keep emitting after the editor closes.
    return state_.figure_colour_target || state_.acuity_built || state_.cell_size_page;
}

void ColourEditor::show_values() {
    const auto p = positions();
    if (mode_ == Mode::rvb)
        Label37->setText(rgb_values_caption(colour::component_of_position(p[0]),
                                            colour::component_of_position(p[1]),
                                            colour::component_of_position(p[2])));
    else
        Label37->setText(hsl_values_caption(colour::fraction_of_position(p[0]),
                                            colour::fraction_of_position(p[1]),
                                            colour::fraction_of_position(p[2])));
}

void ColourEditor::Scroll_r_fondChange() {
    // The value label always tells what the bars read, even while nobody listens.
    show_values();
    if (!listening()) return;
    emit colourChanged(colour());
}

void ColourEditor::SpeedButton16Click() {
    // The opener's current colour is re-read only while its owner lives; otherwise the value last
    // given to set_couleur_editee is used.
    if (source_owner_ && source_) couleur_editee_ = source_();
    set_mode(mode_ == Mode::rvb ? Mode::hsl : Mode::rvb);
    // The order matters: couleur_editee_ is taken in the old mode, then laid on the bars in the
    // new one.
    mettre_scroll_couleur();
}

void ColourEditor::mettre_scroll_couleur() {
    // Re-applies the unchanged mode only to refresh the button and letter texts.
    set_mode(mode_);
    // Each bar that moves repaints the target, which ends with couleur_editee up to the HSL
    // rounding.
    put_bars(couleur_editee_, true);
    // Needed even though moving bars refresh the label, because bars whose value does not change
    // emit nothing.
    show_values();
}

void ColourEditor::SpeedButton11Click() {
    // The flag is cleared before the signal, so bar moves made by handlers of accepted emit only
    // if another page still listens.
    state_.figure_colour_target = false;
    hide();
    emit accepted(colour());
}

void ColourEditor::SpeedButton12Click() {
    state_.figure_colour_target = false;
    hide();
    emit cancelled();
}

void ColourEditor::enable_buttons() {
    for (QToolButton* button : {SpeedButton11, SpeedButton12, SpeedButton16})
        button->setEnabled(true);
}

}  // namespace tessaline::anomaloscope
