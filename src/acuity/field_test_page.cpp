/*
 * Builds and drives the centre/periphery page: a hidden panel with the keypad, the start button,
 * the size list and the close button, plus a sample target in the editor's colour and a letter
 * test that stays hidden. page_selected borrows the shared colour editor and angle group. On the
 * first visit since the panel was closed, it also creates the white test picture. speed_mireClick
 * starts a FieldTestRun, test_mires2 draws each target, and Ima_btnMouseDown marks the answered
 * target and moves on until forty have been answered. SpeedButton22Click deletes the picture and
 * gives the editor its buttons back; state_.acuity_built records whether the picture exists.
 */
#include "acuity/field_test_page.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <cmath>

#include "acuity/figure_board.h"
#include "acuity/picture_view.h"
#include "acuity/visual_angle_group.h"
#include "anomaloscope/colour_editor.h"
#include "canvas/fonts.h"
#include "canvas/painter.h"
#include "canvas/pixels.h"
#include "colour/rounding.h"
#include "core/app_state.h"
#include "ui/controls.h"

namespace tessaline::acuity {
namespace {

using ui::make_label;

// The sample target is drawn at (5, 5) with side 21, which leaves a white margin of 5 to 7 pixels
// inside this square.
constexpr int sample_size = 33;
// Four columns of 9-pixel buttons spaced 8 apart need 33 pixels, and four rows of 10 need 40, so
// this panel holds the sixteen letter buttons.
constexpr QSize letter_panel_size{36, 41};

}  // namespace

FieldTestPage::FieldTestPage(core::AppState& state, anomaloscope::ColourEditor& editor,
                             VisualAngleGroup& angle, FigureBoard& figures, QWidget* parent)
    : QWidget(parent), state_(state), editor_(&editor), angle_(angle), figures_(figures) {
    setObjectName(QStringLiteral("page_centre_peripherie"));
    // build_panel must come first: the letter test, the sample and set_test_panel all use
    // Panel_acuite or the keypad placement it creates.
    build_panel();
    build_letter_test();
    Ima_test_coul_mire = new PictureView(0, {sample_size, sample_size}, false, this);
    Ima_test_coul_mire->setObjectName(QStringLiteral("Ima_test_coul_mire"));
    Ima_test_coul_mire->move(60, 40);
    Ima_test_coul_mire->setToolTip(QStringLiteral("Couleur des cibles"));
    Ima_test_coul_mire->hide();
    // Colour changes arrive from any page; editor_colour_changed drops those made while the editor
    // stands elsewhere.
    connect(&editor, &anomaloscope::ColourEditor::colourChanged, this,
            [this](colour::ColourValue c) { editor_colour_changed(c); });
    angle_.set_test_panel(Panel_acuite);
}

FieldTestPage::~FieldTestPage() = default;

PictureView* FieldTestPage::test_image() const {
    return test_image_.data();
}

void FieldTestPage::build_panel() {
    Panel_acuite = new QFrame(this);
    Panel_acuite->setObjectName(QStringLiteral("Panel_acuite"));
    Panel_acuite->setGeometry(QRect(panel_at, panel_size));
    Panel_acuite->hide();

    Ima_btn = new PictureView(0, {keypad_size, keypad_size}, false, Panel_acuite);
    Ima_btn->setObjectName(QStringLiteral("Ima_btn"));
    Ima_btn->move(keypad_rect.topLeft());
    // The press point is local to the keypad picture, which is what Ima_btnMouseDown's bounds
    // check and answer_kind expect.
    connect(Ima_btn, &PictureView::pressed, this,
            [this](PictureView*, Qt::MouseButton, QPoint at) { Ima_btnMouseDown(at.x(), at.y()); });

    speed_mire = new QPushButton(QStringLiteral("tester"), Panel_acuite);
    speed_mire->setObjectName(QStringLiteral("speed_mire"));
    speed_mire->setGeometry(8, 8, 64, 24);
    connect(speed_mire, &QPushButton::clicked, this, [this] { speed_mireClick(); });
    Label_test_a =
        make_label(Panel_acuite, "Label_test_a", QString::fromUtf8("Test à "), {8, 40, 40, 22});
    Combo_taille = new QComboBox(Panel_acuite);
    Combo_taille->setObjectName(QStringLiteral("Combo_taille"));
    Combo_taille->setProperty("tag", 0);
    // A list only: the size must be one of the seven the targets are drawn in.
    for (int n = 1; n <= 7; ++n) Combo_taille->addItem(QString::number(n));
    Combo_taille->setGeometry(48, 40, 44, 22);
    connect(Combo_taille, &QComboBox::currentIndexChanged, this, [this] { Combo_tailleChange(); });
    Label_pixels =
        make_label(Panel_acuite, "Label_pixels", QStringLiteral("pixel(s)"), {96, 40, 60, 22});
    SpeedButton22 = new QPushButton(QStringLiteral("x"), Panel_acuite);
    SpeedButton22->setObjectName(QStringLiteral("SpeedButton22"));
    // 856 - 28 puts the close button at the panel's top-right corner.
    SpeedButton22->setGeometry(panel_size.width() - 28, 4, 24, 24);
    SpeedButton22->setToolTip(QString::fromUtf8("Fermer le test et effacer ses résultats"));
    connect(SpeedButton22, &QPushButton::clicked, this, [this] { SpeedButton22Click(); });

    Popup_ima_test = new QMenu(this);
    Popup_ima_test->setObjectName(QStringLiteral("Popup_ima_test"));
    // The eye circles drawn on the test picture belong to the blind-spot laboratory, which
    // is not in the program yet: its items are shown but do nothing.
    const std::pair<const char*, const char*> items[] = {
        {"Placeruncercle1", "Placer un  cercle"},
        {"Masquerlescercles1", "Masquer les cercles"},
        {"Voirlescercles1", "Voir les cercles"},
        {"Supprimerlecercle1", "Supprimer le cercle"},
    };
    for (const auto& [name, caption] : items) {
        QAction* a = Popup_ima_test->addAction(QString::fromUtf8(caption));
        a->setObjectName(QLatin1String(name));
        a->setEnabled(false);
    }
}

void FieldTestPage::build_letter_test() {
    Panel_mire = new QFrame(Panel_acuite);
    Panel_mire->setObjectName(QStringLiteral("Panel_mire"));
    // QRect::center of the keypad is (427, 323), so the letter panel's top-left is (409, 303) and
    // the panel sits over the keypad.
    Panel_mire->setGeometry(QRect(keypad_rect.center() - QPoint(letter_panel_size.width() / 2,
                                                                letter_panel_size.height() / 2),
                                  letter_panel_size));
    Panel_mire->hide();
    Speed_test_acuite = new QToolButton(Panel_acuite);
    Speed_test_acuite->setObjectName(QStringLiteral("Speed_test_acuite"));
    Speed_test_acuite->setText(QStringLiteral("tester"));
    Speed_test_acuite->setGeometry(80, 8, 64, 24);
    Speed_test_acuite->hide();
    connect(Speed_test_acuite, &QToolButton::clicked, this, [this] { Speed_test_acuiteClick(); });
    Speed_a_trouver = new QToolButton(Panel_acuite);
    Speed_a_trouver->setObjectName(QStringLiteral("Speed_a_trouver"));
    Speed_a_trouver->setAutoRaise(true);
    Speed_a_trouver->resize(12, 12);
    Speed_a_trouver->hide();
    Timer_clignote_speed_a_trouver = new QTimer(this);
    Timer_clignote_speed_a_trouver->setObjectName(QStringLiteral("Timer_clignote_speed_a_trouver"));
    // With blink_count_ set to 4, the letter toggles four times, 300 ms apart, and ends as it
    // began.
    Timer_clignote_speed_a_trouver->setInterval(300);
    connect(Timer_clignote_speed_a_trouver, &QTimer::timeout, this,
            [this] { Timer_clignote_speed_a_trouverTimer(); });
}

Random FieldTestPage::random() {
    // The lambda captures this and is only used inside the call that made it, so each draw comes
    // from the program's generator in AppState.
    return [this](int n) { return state_.random(n); };
}

int FieldTestPage::size_number() const {
    // Maps list index 0-6 to item number 1-7.
    return Combo_taille->currentIndex() + 1;
}

bool FieldTestPage::editor_here() const {
    // False once the editor is deleted, because the QPointer is then null, or while another page
    // holds it.
    return editor_ && editor_->parentWidget() == this;
}

void FieldTestPage::startup() {
    // rempli_mire needs Panel_mire, which the constructor created.
    rempli_mire();
    rempli_tableau_test2();
    creer_btn_interro();
    // Item "1" gives 9 pixels; this matches the list's first entry, which is selected by default.
    target_size_ = target_size_of_item(0);
    creer_ima_test_coul_mire();
}

void FieldTestPage::rempli_tableau_test2() {
    run_.refill(random());
}

void FieldTestPage::creer_btn_interro() {
    QImage& pad = Ima_btn->picture();
    pad.fill(canvas::to_qrgb(colour::white));
    for (int k = 0; k < 8; ++k)
        trace_cible(pad, keypad_cell * (k % 3), keypad_cell * (k / 3), 7, k + 1, colour::black);
    canvas::Canvas c(pad);
    c.font = canvas::program_font(QStringLiteral("Small Fonts"), 7);
    c.pen.colour = colour::black;
    c.brush.clear = true;
    // The "?" goes into the ninth cell (x and y from 16 to 23), the one answer_kind decodes as 9.
    c.text_out(17, 15, QStringLiteral("?"));
    Ima_btn->picture_changed();
}

void FieldTestPage::creer_ima_test_coul_mire() {
    // Also resets the targets' colour to black, so start-up and the sample agree.
    target_colour_ = colour::black;
    QImage& sample = Ima_test_coul_mire->picture();
    sample.fill(canvas::to_qrgb(colour::white));
    trace_cible(sample, 5, 5, 21, 1, target_colour_);
    Ima_test_coul_mire->picture_changed();
}

void FieldTestPage::page_selected() {
    if (editor_) {
        // The editor is shared with other pages; reparenting it here is what makes editor_here
        // true for this page.
        editor_->setParent(this);
        editor_->move(20, 100);
        editor_->show();
        editor_->raise();
    }
    angle_.place_on(this);
    // Only the first visit after the panel was closed, or after start-up, builds a picture. Later
    // visits keep the picture and the marks of a run.
    if (!state_.acuity_built) {
        state_.acuity_built = true;
        test_image_ = new PictureView(0, panel_size, false, Panel_acuite);
        test_image_->setObjectName(QStringLiteral("test_image"));
        test_image_->move(0, 0);
        // The picture is created after the keypad, the buttons and the letter panel, so lowering
        // it puts it under all of them.
        test_image_->lower();
        test_image_->show();
        connect(test_image_, &PictureView::released, this,
                [this](PictureView* view, Qt::MouseButton button, QPoint at) {
                    if (button == Qt::RightButton) Popup_ima_test->popup(view->mapToGlobal(at));
                });
        // From now on, every answer mark is drawn into both this copy and the picture.
        test_image_copy_ = test_image_->picture().copy();
    }
    Panel_acuite->show();
    // Item N passes N + 1 pixels to the angle group; for example, item 3 gives 4.
    angle_.set_visual_size_px(size_number() + 1);
    angle_.calcul_angle_foucault();
    if (editor_) {
        // The targets' colour is defined from black, without "OK", "Annul." or the mode switch.
        editor_->ok_button()->setEnabled(false);
        editor_->cancel_button()->setEnabled(false);
        editor_->mode_button()->setEnabled(false);
        // After the bars are reset, the sample is redrawn from the editor's current colour, so it
        // shows straight away.
        editor_->set_positions(255, 255, 255);  // the bars at the bottom: black
        editor_colour_changed(editor_->colour());
    }
    Ima_test_coul_mire->show();
}

void FieldTestPage::editor_colour_changed(colour::ColourValue c) {
    // Before the picture exists, or while the editor is on another page, the targets keep their
    // colour.
    if (!editor_here() || !state_.acuity_built) return;
    target_colour_ = c;
    QImage& sample = Ima_test_coul_mire->picture();
    sample.fill(canvas::to_qrgb(colour::white));
    trace_cible(sample, 5, 5, 21, 1, c);
    Ima_test_coul_mire->picture_changed();
}

void FieldTestPage::speed_mireClick() {
    // The button's caption is the state: "tester" starts a run and "Stop" ends it.
    if (speed_mire->text() == QLatin1String("tester")) {
        run_.start(random());
        // The first target appears at once; later ones follow each answer.
        test_mires2();
        speed_mire->setText(QStringLiteral("Stop"));
    } else if (speed_mire->text() == QLatin1String("Stop")) {
        stop_run();
    }
}

void FieldTestPage::stop_run() {
    speed_mire->setText(QStringLiteral("tester"));
    // The marks stay on the picture; only the table is reshuffled and the counter is reset.
    run_.stop(random());
}

QPoint FieldTestPage::current_target_position() const {
    // Before the first trial, current() would read entry -1, so (0, 0) is returned instead.
    if (run_.trial_number() < 1) return {};
    return target_position(run_.current(), size_number(), target_size_, keypad_rect);
}

void FieldTestPage::test_mires2() {
    // After the fortieth trial next_trial refuses, and nothing is drawn.
    if (!run_.next_trial(random())) return;
    // These fields are shared with the letter test, which reuses them for its own offsets.
    target_dx_ = run_.current().a;
    target_dy_ = run_.current().b;
    const QPoint at = current_target_position();
    // The rectangle is kept even without a picture, so an answer still knows which target it
    // covers.
    shown_target_ = QRect(at, QSize(target_size_, target_size_));
    if (!test_image_) return;
    trace_cible(test_image_->picture(), at.x(), at.y(), target_size_, run_.target_kind(),
                target_colour_);
    test_image_->picture_changed();
}

void FieldTestPage::Ima_btnMouseDown(int x, int y) {
    // Clicks between runs, or before the first trial, are ignored.
    if (!run_.running() || run_.trial_number() < 1) return;
    // Presses that land outside the 24 x 24 keypad would decode as cells outside 1..9.
    if (x < 0 || y < 0 || x >= keypad_size || y >= keypad_size) return;
    answer_kind_ = acuity::answer_kind(x, y);
    const colour::ColourValue mark = run_.mark_for(answer_kind_);
    // The mark covers the target that was answered, even if the size was changed meanwhile.
    const QRect t = shown_target_;
    if (test_image_) {
        // The same kind is redrawn in the mark's colour over the old target, so the disc changes
        // colour and the needle stays white.
        trace_cible(test_image_->picture(), t.x(), t.y(), t.width(), run_.target_kind(), mark);
        test_image_->picture_changed();
    }
    // The copy is marked even when the picture has been deleted.
    trace_cible(test_image_copy_, t.x(), t.y(), t.width(), run_.target_kind(), mark);
    // Each answer either ends the run after the fortieth trial or shows the next target at once.
    if (run_.last_trial_shown())
        stop_run();
    else
        test_mires2();
}

void FieldTestPage::Combo_tailleChange() {
    // The new size applies from the next target; the one waiting for its answer keeps its size in
    // shown_target_.
    target_size_ = target_size_of_item(Combo_taille->currentIndex());
    angle_.set_visual_size_px(size_number() + 1);
    angle_.calcul_angle_foucault();
}

void FieldTestPage::SpeedButton22Click() {
    // A run cannot go on without its picture: the next visit starts from "tester".
    if (run_.running()) stop_run();
    Panel_acuite->hide();
    // Deleting through the QPointer makes test_image_ null, so later drawing code skips the
    // picture. Deleting a null pointer does nothing.
    delete test_image_.data();
    test_image_copy_ = QImage();
    figures_.show_all_figures();
    if (editor_) {
        editor_->ok_button()->setEnabled(true);
        editor_->cancel_button()->setEnabled(true);
        editor_->mode_button()->setEnabled(true);
    }
    Ima_test_coul_mire->hide();
    // Cleared so the next page_selected builds a fresh white picture.
    state_.acuity_built = false;
}

// ---- letter test ----------------------------------------------------------------------------

void FieldTestPage::rempli_mire() {
    // Buttons 1 to 15 get 'a' to 'o' (code 96 + v) and button 16 gets "?". They are laid out four
    // to a row, 8 pixels apart across and 10 down.
    for (int v = 1; v <= 16; ++v) {
        const QString caption = v == 16 ? QStringLiteral("?") : QString(QChar(96 + v));
        auto* b = new QToolButton(Panel_mire);
        b->setObjectName(QStringLiteral("btn_mire%1").arg(v));
        b->setAutoRaise(true);
        b->setText(caption);
        b->setFont(canvas::program_font(QStringLiteral("Small Fonts"), 7));
        b->setGeometry(((v - 1) % 4) * 8, ((v - 1) / 4) * 10, 9, 10);
        // The tag holds the character code of the caption.
        b->setProperty("tag", static_cast<int>(caption.at(0).unicode()));
        // Every letter button runs test_acuite, whichever letter was clicked.
        connect(b, &QToolButton::clicked, this, [this] { btn_test_acuiteClick(); });
        // Deleting the button already in this place lets a second call replace the buttons instead
        // of piling them up. On the first call the entry is null.
        delete letter_buttons_[static_cast<std::size_t>(v - 1)];
        letter_buttons_[static_cast<std::size_t>(v - 1)] = b;
    }
}

void FieldTestPage::Speed_test_acuiteClick() {
    // Clearing the letter keeps test_acuite from writing a previous letter onto the picture.
    if (Speed_test_acuite->text() != QLatin1String("tester")) return;
    target_letter_.clear();
    test_acuite();
}

void FieldTestPage::btn_test_acuiteClick() {
    test_acuite();
}

void FieldTestPage::test_acuite() {
    const QRect pad = Panel_mire->geometry();
    // The test picture sits at (0, 0) of the panel, so panel coordinates serve for the letter
    // panel and the picture alike.
    const int cx = pad.left() + pad.width() / 2, cy = pad.top() + pad.height() / 2;
    if (test_image_ && !target_letter_.isEmpty()) {
        canvas::Canvas c(test_image_->picture());
        c.font = canvas::program_font(QStringLiteral("Small Fonts"), 7);
        c.pen.colour = colour::black;
        c.brush.clear = true;
        // The previous letter is written at its offset (2 pixels to the right) before a new one is
        // chosen.
        c.text_out(cx + target_dx_ + 2, cy + target_dy_, target_letter_);
        test_image_->picture_changed();
    }
    // 97 + 0..14 gives 'a' to 'o', the letters on the fifteen letter buttons.
    target_letter_ = QString(QChar(97 + state_.random(15)));
    Speed_a_trouver->setText(target_letter_);
    int dx = 0, dy = 0;
    do {
        dx = state_.random(200) - 100;
        dy = state_.random(200) - 100;
    } while (colour::round_int(std::sqrt(double(dx * dx + dy * dy))) < 21);
    target_dx_ = dx;
    target_dy_ = dy;
    Speed_a_trouver->move(cx + dx, cy + dy);
    blink_count_ = 4;
    Timer_clignote_speed_a_trouver->start();
}

void FieldTestPage::Timer_clignote_speed_a_trouverTimer() {
    --blink_count_;
    // Each tick flips the visibility, so the letter blinks until the count reaches zero.
    Speed_a_trouver->setVisible(Speed_a_trouver->isHidden());
    if (blink_count_ <= 0) Timer_clignote_speed_a_trouver->stop();
}

}  // namespace tessaline::acuity
