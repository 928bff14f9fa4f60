/*
 * Builds and drives the anomaloscope page: a reference patch and the pupil's patch on a coloured
 * panel, HSL and RGB bar groups that set the pupil's colour, and two result lists. Moving a bar
 * repaints the pupil's patch and restarts a timer; after follow_ticks quiet ticks, the timer sets
 * both groups' bars to the chosen colour so they agree. The shared ColourEditor, while on this
 * page, defines the reference or the background according to cible_couleur_, and its cancel
 * restores both. Logged lines reach results_ before the lists that mirror it; saving writes
 * results_ and marks it saved, which confirm_close checks.
 */
#include "anomaloscope/anomaloscope_page.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

#include "anomaloscope/colour_editor.h"
#include "anomaloscope/matching_log.h"
#include "anomaloscope/patch_layout.h"
#include "anomaloscope/patch_view.h"
#include "anomaloscope/results_file.h"
#include "canvas/pixels.h"
#include "colour/hsl.h"
#include "colour/inverted_bar.h"
#include "colour/rounding.h"
#include "contrast/random_colour_dialog.h"
#include "core/app_state.h"
#include "core/file_error.h"
#include "ui/container_drag.h"
#include "ui/controls.h"

namespace tessaline::anomaloscope {

namespace {

using ui::make_button;
using ui::make_label;

// Starting background of the panel, and of the saved background that a cancelled edit restores.
constexpr colour::ColourValue silver = colour::colour_value(192, 192, 192);
// The pupil's starting colour, set again by startup_paint_patches; the pupil's patch itself starts
// white.
constexpr colour::ColourValue starting_user_colour = colour::colour_value(166, 202, 240);
constexpr int patch_width = 161;
constexpr int patch_height = 182;
constexpr int panel_width = 521;
constexpr int panel_height = 329;
// The colour editor opens at (20, 100); the panel starts to its right so that the editor never
// hides the reference patch it is defining.
constexpr int panel_left = 180;
// With the values above, the user groups start at x = 180 + 521 + 19 = 720, 19 pixels right of the
// panel; the RGB group sits 156 pixels further on.
constexpr int groups_left = panel_left + panel_width + 19;
constexpr int patch_top = 44;
// The HSL bars start at position 50 and the RGB bars at 0; both are set before their change
// handlers are connected, so building paints nothing.
constexpr int user_bar_start = 50;
constexpr int rgb_bar_start = 0;
// Matches the design text "Distance= 16  pix" of Lab_ecart, which is not rewritten until the gap
// moves.
constexpr int gap_start = 16;
constexpr int gap_maximum = 170;

const QString results_title = QString::fromUtf8("Sauver les résultats");

// The heading of a user group is one label ("H     S      L"); its spaces are widened so that
// the three letters stand over the three bars whatever the font.
void space_letters_over_bars(QLabel* heading, int first_centre, int step) {
    // Worked case for "H     S      L" (11 spaces) at step 44: with letters 8 px wide and a space
    // 4 px, natural = 4 + 8 + 4 + 44 = 60, the distance between the first and last letter centres;
    // the two word gaps must add 88 - 60 = 28, so 14 each.
    const QString text = heading->text();
    const QStringList letters = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // A heading that does not split into exactly three words is left as it is.
    if (letters.size() != 3) return;
    QFont font = heading->font();
    const QFontMetricsF m(font);
    const auto spaces = static_cast<double>(text.count(QLatin1Char(' ')));
    const double natural = m.horizontalAdvance(letters[0]) / 2 + m.horizontalAdvance(letters[1]) +
                           m.horizontalAdvance(letters[2]) / 2 +
                           spaces * m.horizontalAdvance(QLatin1Char(' '));
    // Qt adds the word spacing once per gap between words, not once per space.
    font.setWordSpacing((2 * step - natural) / 2);
    heading->setFont(font);
    // Moves the heading so the first letter's centre falls on first_centre; the call passes 23,
    // the middle of the first bar (x 14, 18 wide).
    heading->move(first_centre - colour::round_int(m.horizontalAdvance(letters[0]) / 2),
                  heading->y());
}

QScrollBar* make_vertical_bar(QWidget* parent, const char* name, int start, QRect where) {
    auto* bar = new QScrollBar(Qt::Vertical, parent);
    bar->setObjectName(QLatin1String(name));
    // Bar positions run from 0 to colour::bar_maximum; the change handlers turn them into colours
    // through the colour position conversions.
    bar->setRange(0, colour::bar_maximum);
    bar->setPageStep(16);
    bar->setValue(start);
    bar->setGeometry(where);
    return bar;
}

// The one-line memos hold the fixed headers; the results lists are ordinary lists that the
// pupil may edit, to remove a mistaken line before saving.
QPlainTextEdit* make_memo(QWidget* parent, const char* name, QRect where, bool one_line) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QLatin1String(name));
    memo->setGeometry(where);
    memo->setReadOnly(one_line);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setTabStopDistance(48);
    memo->setVerticalScrollBarPolicy(one_line ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
    if (one_line) memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return memo;
}

// A line logged after the pupil has ended the list with a line break takes the empty last
// line, as in a text file, instead of leaving a blank line before it.
void append_line(QPlainTextEdit* memo, const QString& line) {
    QTextDocument* doc = memo->document();
    // Example: a list holding "a" followed by a line break has two blocks, the last one empty;
    // line "b" fills that block, giving "a", "b", whereas appendPlainText would add a third block
    // and leave an empty line between them.
    if (doc->blockCount() > 1 && doc->lastBlock().text().isEmpty())
        QTextCursor(doc->lastBlock()).insertText(line);
    else
        memo->appendPlainText(line);
}

void fill_panel(QFrame* panel, colour::ColourValue c) {
    QPalette p = panel->palette();
    // The Window role is what autoFillBackground paints, so the panel shows c.
    p.setColor(QPalette::Window, QColor::fromRgb(canvas::to_qrgb(c)));
    panel->setPalette(p);
    panel->update();
}

QString default_save_dialog(QWidget* parent, const QString& title, const QString& directory) {
    QFileDialog dialog(parent, title, directory,
                       QString::fromUtf8("Résultats (*.resultats);;Tous les fichiers (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without a suffix gets ".resultats".
    dialog.setDefaultSuffix(QStringLiteral("resultats"));
    // Cancel yields an empty name, which the caller takes as nothing to save.
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles().value(0);
}

}  // namespace

// The editor and the random-colour dialog are shared with other pages. The hooks default to a
// warning box, a Yes/No question whose default is No, and the file dialog above.
AnomaloscopePage::AnomaloscopePage(core::AppState& state, ColourEditor& editor,
                                   contrast::RandomColourDialog& random_dialog, QWidget* parent)
    : QWidget(parent),
      state_(state),
      editor_(&editor),
      random_dialog_(random_dialog),
      fond_(silver),
      couleur_utilisateur_(starting_user_colour),
      cible_couleur_(QStringLiteral("forme")),
      ref_sauvee_(colour::white),
      fond_sauve_(silver),
      message_hook_(ui::show_warning),
      question_hook_([](QWidget* owner, const QString& title, const QString& text) {
          return QMessageBox::question(owner, title, text, QMessageBox::Yes | QMessageBox::No,
                                       QMessageBox::No) == QMessageBox::Yes;
      }),
      save_dialog_hook_(default_save_dialog) {
    setObjectName(QStringLiteral("page_anomaloscope"));

    BitBtn2 = make_button(this, "BitBtn2", QString::fromUtf8("Nouvelle couleur aléatoire"),
                          {20, 10, 200, 28});
    BitBtn2->setProperty("tag", 22);
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });

    build_patches();
    build_user_groups();
    build_results();

    Timer_mise_a_jour_hsl = new QTimer(this);
    Timer_mise_a_jour_hsl->setObjectName(QStringLiteral("Timer_mise_a_jour_hsl"));
    // Each tick counts towards follow_ticks; the timer runs from startup_enable_timers on and is
    // restarted whenever a bar moves.
    Timer_mise_a_jour_hsl->setInterval(timer_interval_ms);
    connect(Timer_mise_a_jour_hsl, &QTimer::timeout, this,
            [this] { Timer_mise_a_jour_hslTimer(); });

    connect(&editor, &ColourEditor::colourChanged, this,
            [this](colour::ColourValue c) { editor_colour_changed(c); });
    // Both editor signals are ignored while the shared editor sits on another page.
    connect(&editor, &ColourEditor::cancelled, this, [this] { editor_cancelled(); });
}

AnomaloscopePage::~AnomaloscopePage() = default;

void AnomaloscopePage::build_patches() {
    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(panel_left, 46, panel_width, panel_height);
    Panel2->setFrameShape(QFrame::Panel);
    Panel2->setFrameShadow(QFrame::Raised);
    Panel2->setAutoFillBackground(true);
    Panel2->setContextMenuPolicy(Qt::CustomContextMenu);
    // Presses on the panel's background go through eventFilter, which makes the background the
    // editor's target.
    Panel2->installEventFilter(this);
    fill_panel(Panel2, fond_);

    Label29 = make_label(Panel2, "Label29", QString::fromUtf8("Couleur à retrouver"), {});
    Label29->setProperty("tag", 29);
    Label30 = make_label(Panel2, "Label30", QStringLiteral("Couleur utilisateur"), {});
    Label30->setProperty("tag", 30);

    Ima_ref = new PatchView(patch_width, patch_height, colour::white, Panel2);
    Ima_ref->setObjectName(QStringLiteral("Ima_ref"));
    Ima_ref->setContextMenuPolicy(Qt::CustomContextMenu);
    // A press on the reference patch makes it the editor's target.
    connect(Ima_ref, &PatchView::pressed, this, [this] { Ima_refMouseDown(); });

    Ima_test = new PatchView(patch_width, patch_height, colour::white, Panel2);
    Ima_test->setObjectName(QStringLiteral("Ima_test"));
    // The pupil's patch has no menu of its own and must not show the background's either.
    Ima_test->setContextMenuPolicy(Qt::PreventContextMenu);

    PopupMenu5 = new QMenu(this);
    PopupMenu5->setObjectName(QStringLiteral("PopupMenu5"));
    Dfinircouleur1 = PopupMenu5->addAction(QString::fromUtf8("Définir couleur"));
    Dfinircouleur1->setObjectName(QStringLiteral("Dfinircouleur1"));
    Dfinircouleur1->setProperty("tag", 8);
    connect(Dfinircouleur1, &QAction::triggered, this, [this] { Dfinircouleur1Click(); });
    // Builds one slot per widget that maps the click point to screen coordinates; the panel and
    // the reference patch share one menu, whose action defines the current target.
    const auto popup_at = [this](QWidget* w) {
        return [this, w](const QPoint& pos) { PopupMenu5->popup(w->mapToGlobal(pos)); };
    };
    connect(Panel2, &QWidget::customContextMenuRequested, this, popup_at(Panel2));
    connect(Ima_ref, &QWidget::customContextMenuRequested, this, popup_at(Ima_ref));

    Scroll_ecart = new QScrollBar(Qt::Horizontal, this);
    Scroll_ecart->setObjectName(QStringLiteral("Scroll_ecart"));
    Scroll_ecart->setGeometry(panel_left + 110, 384, 300, 17);
    // The gap runs from 0 to 170 pixels and is what patch_positions spaces the patches by.
    Scroll_ecart->setRange(0, gap_maximum);
    Scroll_ecart->setValue(gap_start);
    connect(Scroll_ecart, &QScrollBar::valueChanged, this, [this] { Scroll_ecartChange(); });
    Lab_ecart = make_label(this, "Lab_ecart", QStringLiteral("Distance= 16  pix"),
                           {panel_left + 420, 384, 120, 17});

    // The design places the patches for the starting gap; the read-out keeps its design text
    // until the gap is moved.
    const PatchPositions at = patch_positions(panel_width, patch_width, patch_width, gap_start);
    // Each title sits 20 pixels above its patch, over the same width.
    Label29->setGeometry(at.ref_left, patch_top - 20, patch_width, 16);
    Ima_ref->move(at.ref_left, patch_top);
    Label30->setGeometry(at.test_left, patch_top - 20, patch_width, 16);
    Ima_test->move(at.test_left, patch_top);
}

void AnomaloscopePage::build_user_groups() {
    const auto build =
        [this](QGroupBox*& group, const char* name, const QString& title, int tag, int left,
               const char* letters_name, const QString& letters,
               const std::array<const char*, 3>& bar_names, int bar_start,
               std::array<QScrollBar*, 3>& bars, const std::array<const char*, 3>& label_names,
               std::array<QLabel*, 3>& labels, QPushButton*& ok, const char* ok_name) {
            group = new QGroupBox(title, this);
            group->setObjectName(QLatin1String(name));
            group->setProperty("tag", tag);
            group->setGeometry(left, 46, 146, 272);
            group->setAutoFillBackground(true);  // dragged over the panel, it stays readable
            auto* heading = make_label(group, letters_name, letters, {14, 18, 130, 16});
            // The group frame and its heading act as drag handles; the bars and the OK button are
            // left out so they keep their own clicks.
            ui::install_container_drag(group, group);
            ui::install_container_drag(group, heading);
            for (std::size_t i = 0; i < 3; ++i) {
                // Bars stand at x 14, 58 and 102; each value label starts 11 px left of its bar
                // and is 40 wide, so its centre, x + 9, is the bar's centre.
                const int x = 14 + 44 * static_cast<int>(i);
                bars[i] = make_vertical_bar(group, bar_names[i], bar_start, {x, 38, 18, 170});
                labels[i] = make_label(group, label_names[i], QString(), {x - 11, 212, 40, 16});
                labels[i]->setAlignment(Qt::AlignHCenter);
                // The value labels stay hidden until "Voir infos" is checked.
                labels[i]->setVisible(false);
                ui::install_container_drag(group, labels[i]);
            }
            space_letters_over_bars(heading, 14 + 9, 44);
            ok = make_button(group, ok_name, QStringLiteral("OK"), {14, 236, 118, 26});
        };
    build(GroupBox6, "GroupBox6", QStringLiteral("HSL utilisat"), 6, groups_left, "Label28",
          QStringLiteral("H     S      L"), {"Scroll_hue", "Scroll_satur", "Scroll_lumin"},
          user_bar_start, hsl_bars_, {"Lab_hue", "lab_satur", "Lab_lumin"}, hsl_labels_, BitBtn3,
          "BitBtn3");
    build(GroupBox7, "GroupBox7", QStringLiteral("RVB utilisat"), 7, groups_left + 156, "Label32",
          QStringLiteral("R    V     B"), {"Scroll_rouge", "Scroll_vert", "Scroll_bleu"},
          rgb_bar_start, rgb_bars_, {"Label_rouge", "Label_vert", "Label_bleu"}, rgb_labels_,
          BitBtn4, "BitBtn4");
    // Handlers are connected only after the bars hold their start values, so building calls
    // neither handler and never reaches the timer, which does not exist yet.
    for (QScrollBar* bar : hsl_bars_)
        connect(bar, &QScrollBar::valueChanged, this, [this] { Scroll_hueChange(); });
    for (QScrollBar* bar : rgb_bars_)
        connect(bar, &QScrollBar::valueChanged, this, [this] { Scroll_rougeChange(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    // The captions hold the bars' values from the start, shown or not, so an early "OK" logs
    // what the bars show.
    show_hsl_values();
    show_rgb_values();

    CheckBox1 = new QCheckBox(QStringLiteral("Voir infos"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setProperty("tag", 1);
    CheckBox1->setGeometry(groups_left, 328, 120, 20);
    // toggled follows every change of the box, by mouse or keyboard.
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1MouseDown(); });
}

void AnomaloscopePage::build_results() {
    const auto build = [this](int left, int width, const char* title_name, const QString& title,
                              int tag, const char* legend_name, const QString& legend,
                              const char* memo_name, QPlainTextEdit*& legend_memo,
                              QPlainTextEdit*& memo, const char* button_name,
                              QPushButton*& button) {
        make_label(this, title_name, title, {left, 412, width, 16})->setProperty("tag", tag);
        legend_memo = make_memo(this, legend_name, {left, 430, width, 26}, true);
        legend_memo->setPlainText(legend);
        memo = make_memo(this, memo_name, {left, 458, width, 176}, false);
        button =
            make_button(this, button_name, QStringLiteral("Vider les infos"), {left, 640, 130, 26});
    };
    build(20, 500, "Label31", QStringLiteral("Informations HSL"), 31, "Memo_leg_hsl", hsl_header(),
          "Memo_result", Memo_leg_hsl, Memo_result, "BitBtn5", BitBtn5);
    build(540, 480, "Label45", QStringLiteral("Informations RVB"), 45, "Memo_leg_rvb", rgb_header(),
          "Memo_result2", Memo_leg_rvb, Memo_result2, "BitBtn6", BitBtn6);
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    // The log follows what the lists show. The page's own changes reach the log first, so
    // only the pupil's edits differ from it and count as unsaved.
    connect(Memo_result, &QPlainTextEdit::textChanged, this,
            [this] { results_.edit_hsl(lines_of_text(Memo_result->toPlainText())); });
    connect(Memo_result2, &QPlainTextEdit::textChanged, this,
            [this] { results_.edit_rgb(lines_of_text(Memo_result2->toPlainText())); });
}

// ---- start-up -------------------------------------------------------------------------------

void AnomaloscopePage::startup_defaults() {
    // At start-up the editor targets the reference patch and works in its rvb mode.
    cible_couleur_ = QStringLiteral("forme");
    if (editor_) editor_->set_mode(ColourEditor::Mode::rvb);
}

void AnomaloscopePage::startup_paint_patches() {
    // A picture control starts with a white brush: the patches begin white.
    Ima_ref->paint_patch(colour::white);
    Ima_test->paint_patch(colour::white);
    if (editor_) {
        editor_->Scroll_r_fondChange();
        editor_->set_couleur_editee(fond_);
    }
    // repaint paints the panel at once instead of waiting for the event loop, as update would.
    Panel2->repaint();
    // If no bar has moved when the timer first settles, both groups are set to this colour.
    couleur_utilisateur_ = starting_user_colour;
}

void AnomaloscopePage::startup_enable_timers() {
    Timer_mise_a_jour_hsl->start();
}

// ---- colours --------------------------------------------------------------------------------

QString AnomaloscopePage::mode_couleur() const {
    return editor_ ? editor_->mode_couleur() : QStringLiteral("RVB");
}

colour::ColourValue AnomaloscopePage::reference_colour() const {
    return Ima_ref->colour();
}
colour::ColourValue AnomaloscopePage::user_patch_colour() const {
    return Ima_test->colour();
}

void AnomaloscopePage::set_background(colour::ColourValue c) {
    fond_ = c;
    fill_panel(Panel2, c);
}

void AnomaloscopePage::BitBtn2Click() {
    // Draws with the shared random generator of AppState; only the reference patch changes, while
    // the pupil's patch and the bars stay as they are.
    const contrast::RandomColour drawn = random_dialog_.model().draw(state_.rng());
    Ima_ref->paint_patch(drawn.colour);
}

void AnomaloscopePage::Scroll_hueChange() {
    show_hsl_values();
    // Each position becomes a fraction for hsl_vers_couleur, after the captions are refreshed from
    // the same positions.
    user_colour_changed(
        colour::hsl_vers_couleur(colour::fraction_of_position(hsl_bars_[0]->value()),
                                 colour::fraction_of_position(hsl_bars_[1]->value()),
                                 colour::fraction_of_position(hsl_bars_[2]->value())));
}

void AnomaloscopePage::Scroll_rougeChange() {
    show_rgb_values();
    // The RGB bars go through component_of_position, and the captions show the same components.
    user_colour_changed(colour::colour_value(colour::component_of_position(rgb_bars_[0]->value()),
                                             colour::component_of_position(rgb_bars_[1]->value()),
                                             colour::component_of_position(rgb_bars_[2]->value())));
}

void AnomaloscopePage::show_hsl_values() {
    for (std::size_t i = 0; i < 3; ++i)
        hsl_labels_[i]->setText(
            three_decimals(colour::fraction_of_position(hsl_bars_[i]->value())));
}

void AnomaloscopePage::show_rgb_values() {
    for (std::size_t i = 0; i < 3; ++i)
        rgb_labels_[i]->setText(
            QString::number(colour::component_of_position(rgb_bars_[i]->value())));
}

void AnomaloscopePage::user_colour_changed(colour::ColourValue c) {
    // Resetting the counter makes the next settling wait follow_ticks full ticks after the latest
    // move.
    Ima_test->paint_patch(c);
    if (!Timer_mise_a_jour_hsl->isActive()) Timer_mise_a_jour_hsl->start();
    couleur_utilisateur_ = c;
    compteur_maj_ = 0;
}

void AnomaloscopePage::Timer_mise_a_jour_hslTimer() {
    ++compteur_maj_;
    // Fewer than follow_ticks ticks since the last move: keep waiting.
    if (compteur_maj_ < follow_ticks) return;
    Timer_mise_a_jour_hsl->stop();
    // Each bar that really moves runs its group's change handler, which restarts the timer:
    // the groups settle once a pass moves nothing.
    const colour::Rgb rgb = colour::components(couleur_utilisateur_);
    // When the pupil moved the HSL bars, setting the RGB bars runs Scroll_rougeChange, which
    // replaces couleur_utilisateur_ with the colour the RGB bars give; the HSL positions below are
    // computed from that replaced colour.
    rgb_bars_[0]->setValue(colour::position_of_component(rgb.r));
    rgb_bars_[1]->setValue(colour::position_of_component(rgb.g));
    rgb_bars_[2]->setValue(colour::position_of_component(rgb.b));
    const colour::Hsl hsl = colour::couleur_vers_hsl(couleur_utilisateur_);
    const std::array<int, 3> positions{colour::position_of_fraction(hsl.h),
                                       colour::position_of_fraction(hsl.s),
                                       colour::position_of_fraction(hsl.l)};
    for (std::size_t i = 0; i < 3; ++i) hsl_bars_[i]->setValue(positions[i]);
    // The handlers above already zeroed the counter when a bar moved; this covers a pass that
    // moved nothing.
    compteur_maj_ = 0;
}

// ---- results --------------------------------------------------------------------------------

void AnomaloscopePage::BitBtn3Click() {
    // Logs the gap, the background and the reference with the captions as text, so the HSL values
    // appear with the three decimals the captions show.
    const QString line =
        hsl_log_line(Scroll_ecart->value(), fond_, reference_colour(), hsl_labels_[0]->text(),
                     hsl_labels_[1]->text(), hsl_labels_[2]->text());
    results_.add_hsl(line);
    append_line(Memo_result, line);
}

void AnomaloscopePage::BitBtn4Click() {
    const QString line =
        rgb_log_line(Scroll_ecart->value(), fond_, reference_colour(), rgb_labels_[0]->text(),
                     rgb_labels_[1]->text(), rgb_labels_[2]->text());
    results_.add_rgb(line);
    append_line(Memo_result2, line);
}

void AnomaloscopePage::BitBtn5Click() {
    // The log is cleared before the list, in the same order as logging.
    results_.clear_hsl();
    Memo_result->clear();
}

void AnomaloscopePage::BitBtn6Click() {
    results_.clear_rgb();
    Memo_result2->clear();
}

void AnomaloscopePage::Sauverlesrsultats1Click() {
    // The dialog opens in the data folder; an empty name means the pupil cancelled.
    const QString file = save_dialog_hook_(this, results_title, state_.data_folder);
    if (file.isEmpty()) return;
    try {
        // Both lists go to one file; on FileError the message is shown and the results stay
        // unsaved, so closing still asks.
        write_results_file(file, results_.hsl_lines(), results_.rgb_lines());
    } catch (const FileError& e) {
        show_error(results_title, QString::fromUtf8("Les résultats n'ont pas été sauvegardés.\n") +
                                      QString::fromStdString(e.what()));
        return;
    }
    // Marked saved only once the write has returned.
    results_.mark_saved();
}

bool AnomaloscopePage::confirm_close(QWidget* parent) {
    // With nothing unsaved the page closes without asking; otherwise only a Yes answer allows it.
    if (!has_unsaved_results()) return true;
    return question_hook_(parent, QStringLiteral("Anomaloscope"),
                          QString::fromUtf8("Des résultats de l'anomaloscope ne sont pas "
                                            "sauvegardés. Quitter quand même ?"));
}

void AnomaloscopePage::show_error(const QString& title, const QString& text) {
    // An empty hook shows nothing.
    if (message_hook_) message_hook_(this, title, text);
}

// ---- random colour model --------------------------------------------------------------------

void AnomaloscopePage::Nouvellecouleuralatoire1Click() {
    random_dialog_.run_modal();
}

void AnomaloscopePage::Lecturemodlealatoire1Click() {
    random_dialog_.run_read_and_show();
}

// ---- gap and value labels -------------------------------------------------------------------

void AnomaloscopePage::Scroll_ecartChange() {
    const int gap = Scroll_ecart->value();
    Lab_ecart->setText(gap_caption(gap));
    // Uses the present widths of the panel and the patches, where build_patches used the
    // constants.
    const PatchPositions at =
        patch_positions(Panel2->width(), Ima_ref->width(), Ima_test->width(), gap);
    // Only the x of each patch and title changes; their heights on the panel stay.
    Ima_ref->move(at.ref_left, Ima_ref->y());
    Label29->move(at.ref_left, Label29->y());
    Ima_test->move(at.test_left, Ima_test->y());
    Label30->move(at.test_left, Label30->y());
}

void AnomaloscopePage::CheckBox1MouseDown() {
    // One box shows or hides the captions of both groups.
    const bool shown = CheckBox1->isChecked();
    for (QLabel* l : hsl_labels_) l->setVisible(shown);
    for (QLabel* l : rgb_labels_) l->setVisible(shown);
}

// ---- colour editor --------------------------------------------------------------------------

bool AnomaloscopePage::eventFilter(QObject* watched, QEvent* event) {
    // The press is the panel's (its titles' too): it stops here instead of reaching the page.
    if (watched == Panel2 && event->type() == QEvent::MouseButtonPress) {
        // A right press also lands here, so the target becomes "fond" before the context menu
        // opens; that menu comes from a separate context-menu event.
        Panel2MouseDown();
        event->accept();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void AnomaloscopePage::target_chosen(const QString& cible) {
    cible_couleur_ = cible;
    // The menu entry names the target, for example "Définir couleur fond".
    Dfinircouleur1->setText(QString::fromUtf8("Définir couleur ") + cible);
}

void AnomaloscopePage::Ima_refMouseDown() {
    target_chosen(QStringLiteral("forme"));
}
void AnomaloscopePage::Panel2MouseDown() {
    target_chosen(QStringLiteral("fond"));
}

// Picks the target and opens the editor at once, without going through the context menu.
void AnomaloscopePage::Couleurforme1Click() {
    target_chosen(QStringLiteral("forme"));
    Dfinircouleur1Click();
}

void AnomaloscopePage::Couleurfond1Click() {
    target_chosen(QStringLiteral("fond"));
    Dfinircouleur1Click();
}

bool AnomaloscopePage::editor_on_this_page() const {
    return editor_ && isAncestorOf(editor_);
}

// Opens the editor on the current target's colour. The colours to restore on cancel are saved only
// when the editor was hidden, so repeated clicks while it is open keep those from the first
// opening.
void AnomaloscopePage::Dfinircouleur1Click() {
    if (!editor_) return;
    ColourEditor& editor = *editor_;
    // The main window brings the editor here when the page is selected; a page opening it
    // without that still gets it in the usual place.
    if (!editor_on_this_page()) {
        editor.hide();
        editor.setParent(this);
        editor.move(20, 100);
    }
    const bool forme = cible_couleur_ == QLatin1String("forme");
    // The colour shown is the reference patch's for "forme" and the background's for any other
    // target.
    const colour::ColourValue current = forme ? reference_colour() : fond_;
    editor.setTitle(forme ? QStringLiteral("Couleur forme") : QStringLiteral("Couleur fond"));
    const bool was_hidden = editor.isHidden();
    if (was_hidden) {
        ref_sauvee_ = reference_colour();
        fond_sauve_ = fond_;
    }
    // The source reads the target each time it is called, so it follows a later change of target
    // while the editor is open.
    editor.set_colour_source(this, [this] {
        return cible_couleur_ == QLatin1String("forme") ? reference_colour() : fond_;
    });
    editor.show_colour(current);
    // Whatever show_colour led to, the panel goes back to the background saved just above.
    if (was_hidden) set_background(fond_sauve_);
    editor.show();
    editor.raise();
    state_.figure_colour_target = true;
}

void AnomaloscopePage::editor_colour_changed(colour::ColourValue c) {
    // The editor is shared: its changes reach this page only while it is a descendant of it.
    if (!editor_on_this_page()) return;
    // Any target other than "forme" counts as the background.
    if (cible_couleur_ == QLatin1String("forme"))
        Ima_ref->paint_patch(c);
    else
        set_background(c);
}

void AnomaloscopePage::editor_cancelled() {
    if (!editor_on_this_page()) return;
    // Cancel puts back both colours saved when the editor last opened from hidden, whichever was
    // the target.
    Ima_ref->paint_patch(ref_sauvee_);
    set_background(fond_sauve_);
}

}  // namespace tessaline::anomaloscope
