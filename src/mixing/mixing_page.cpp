/*
 * Builds the page's widgets in fixed positions and wires them to three models:
 * AfterimageExperiment for the timed after-image run, AfterimageQuestionnaire for the answers and
 * marks, and AdditiveMixing for the light picture. Each event handler first updates its model,
 * then calls a show_ method (show_phase, show_answers, show_mixing) that copies the model's state
 * back into the widgets and timers. Answer squares open the shared chooser through chooser_hook_
 * and read its couleur_choisie afterwards. The last mouse point over the mixing picture is kept in
 * mouse_on_mixing_, so the read-out can be recomputed when a bar moves.
 */
#include "mixing/mixing_page.h"

#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

#include "colour/colour_value.h"
#include "mixing/afterimage_scene.h"
#include "mixing/colour_chooser_palette.h"
#include "mixing/colour_circle.h"
#include "ui/container_drag.h"
#include "ui/controls.h"
#include "ui/picture_control.h"
#include "ui/shape_widget.h"

namespace tessaline::mixing {

namespace {

using ui::make_button;
using ui::make_label;
using ui::named;

using colour::colour_value;
using ui::ShapeWidget;

// Row r of the questionnaire sits at row_top + (r - 1) * row_step, so row 1 is at y 98 and row 2
// at y 128; the x values are the left edges of the real-colour, answer and mark columns.
constexpr int rows = AfterimageQuestionnaire::rows;
constexpr int row_top = 98;
constexpr int row_step = 30;
constexpr int square_size = 23;
constexpr int real_left = 36;
constexpr int answer_left = 106;
constexpr int mark_left = 152;
// The chooser's upper squares are 17 pixels below its top.
constexpr int chooser_squares_top = 17;

// Legend circles under the bars, in bar order: channel 0 red, 1 green, 2 blue.
const std::array<colour::ColourValue, 3> legend_colours = {
    colour_value(255, 0, 0), colour_value(0, 255, 0), colour_value(0, 0, 255)};

// Read-only, unwrapped and without scroll bars, so any text beyond the given rectangle is clipped.
QPlainTextEdit* make_memo(QWidget* parent, const char* name, const QStringList& lines,
                          QRect where) {
    auto* memo = named(new QPlainTextEdit(parent), name);
    memo->setGeometry(where);
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setPlainText(lines.join(QLatin1Char('\n')));
    return memo;
}

// For example, colour (255, 128, 0) gives "R 255  V 128  B 0".
QString region_caption(colour::ColourValue c) {
    return QStringLiteral("R %1  V %2  B %3")
        .arg(colour::red_of(c))
        .arg(colour::green_of(c))
        .arg(colour::blue_of(c));
}

}  // namespace

// By default the chooser hook runs the chooser's modal loop; set_chooser_hook can replace it.
MixingPage::MixingPage(core::AppState& state, ColourChooserPalette& chooser, QWidget* parent)
    : QWidget(parent),
      state_(state),
      chooser_(&chooser),
      chooser_hook_([](ColourChooserPalette& c) { c.exec(); }),
      experiment_(scene_width) {
    setObjectName(QStringLiteral("page_contrastes_successifs"));
    // Room for the questionnaire group (down to y 672), no more: the page is 674 high at the
    // window's design size.
    setMinimumSize(840, 672);
    // The builders parent their controls to GroupBox8, so it must exist before they run.
    // set_language_tags comes last because it dereferences controls the builders create.
    GroupBox8 = named(new QGroupBox(this), "GroupBox8");
    GroupBox8->setGeometry(rect());
    build_experiment();
    build_questionnaire();
    build_mixing();
    build_circle();
    set_language_tags();
}

MixingPage::~MixingPage() = default;

void MixingPage::resizeEvent(QResizeEvent* event) {
    // Keeps GroupBox8 covering the whole page at every size.
    GroupBox8->setGeometry(QRect(QPoint(0, 0), event->size()));
    QWidget::resizeEvent(event);
}

void MixingPage::build_experiment() {
    GroupBox9 =
        named(new QGroupBox(QString::fromUtf8("Expérience visuelle"), GroupBox8), "GroupBox9");
    GroupBox9->setGeometry(10, 10, 272, 272);

    Panel3 = named(new QFrame(GroupBox9), "Panel3");
    Panel3->setGeometry(12, 22, scene_width, 9);
    // Starts zero wide; show_phase sets its width from experiment_.bar_width().
    Shape_temps =
        named(new ShapeWidget(ShapeWidget::Kind::rectangle, colour::white, Panel3), "Shape_temps");
    Shape_temps->setGeometry(0, 0, 0, Panel3->height());

    Image_couleur = named(new ui::PictureControl(GroupBox9, true), "Image_couleur");
    Image_couleur->setGeometry(12, 34, scene_width, scene_height);
    Image_couleur->set_image(colour_scene());
    // The grey scene covers the colour scene exactly and stays hidden until show_phase makes it
    // visible during the grey phase.
    Image_grise = named(new ui::PictureControl(GroupBox9, true), "Image_grise");
    Image_grise->setGeometry(Image_couleur->geometry());
    Image_grise->set_image(grey_scene());
    Image_grise->raise();
    Image_grise->hide();

    btn_lancer = make_button(GroupBox9, "btn_lancer", QStringLiteral("lancer"), {12, 166, 90, 28});
    connect(btn_lancer, &QPushButton::clicked, this, [this] { btn_lancerClick(); });

    Memo2 = make_memo(GroupBox9, "Memo2",
                      {QString::fromUtf8("Fixez la cheminée sans bouger ni la tête "),
                       QStringLiteral("ni  les yeux puis cliquez sur Lancer et "),
                       QStringLiteral("attendez 30 secondes")},
                      {12, 200, 250, 62});

    // Neither timer is started here; show_phase starts and stops both according to the
    // experiment's phase.
    Timer_voir = named(new QTimer(this), "Timer_voir");
    Timer_voir->setInterval(voir_interval_ms);
    connect(Timer_voir, &QTimer::timeout, this, [this] { Timer_voirTimer(); });
    Timer_reaff_image = named(new QTimer(this), "Timer_reaff_image");
    Timer_reaff_image->setInterval(reaff_interval_ms);
    connect(Timer_reaff_image, &QTimer::timeout, this, [this] { Timer_reaff_imageTimer(); });
}

void MixingPage::build_questionnaire() {
    GroupBox10 =
        named(new QGroupBox(QString::fromUtf8("Interrogation sur l'expérience"), GroupBox8),
              "GroupBox10");
    GroupBox10->setGeometry(10, 290, 272, 382);
    Memo3 = make_memo(GroupBox10, "Memo3",
                      {QStringLiteral("Cliquez dans les cases de droite"),
                       QString::fromUtf8("pour sélectionner les couleurs "),
                       QStringLiteral("vues par contraste successif.")},
                      {12, 20, 250, 54});
    Label41 = make_label(GroupBox10, "Label41", QString::fromUtf8("Coul. réelle"),
                         {real_left - 14, 78, 70, 16});
    Label42 = make_label(GroupBox10, "Label42", QStringLiteral("Coul. vue"),
                         {answer_left - 10, 78, 70, 16});
    for (int row = 1; row <= rows; ++row) {
        const int top = row_top + (row - 1) * row_step;
        const auto i = static_cast<std::size_t>(row - 1);
        // Row 6 starts white rather than its real colour; startup_colour_orange_square fills it
        // later.
        coul1_[i] =
            new ShapeWidget(ShapeWidget::Kind::rectangle,
                            row == 6 ? colour::white : questionnaire_.real_colour(row), GroupBox10);
        coul1_[i]->setObjectName(QStringLiteral("coul1%1").arg(row));
        coul1_[i]->setGeometry(real_left, top, square_size, square_size);

        coul2_[i] = new ShapeWidget(ShapeWidget::Kind::rectangle, colour::white, GroupBox10);
        coul2_[i]->setObjectName(QStringLiteral("coul2%1").arg(row));
        coul2_[i]->setGeometry(answer_left, top, square_size, square_size);
        // Only the answer squares react to presses; each handler captures its own row by value.
        coul2_[i]->setCursor(Qt::UpArrowCursor);
        coul2_[i]->set_press_handler([this, row] { coul21MouseDown(row); });

        cor_[i] = new ShapeWidget(ShapeWidget::Kind::circle, colour::white, GroupBox10);
        cor_[i]->setObjectName(QStringLiteral("cor%1").arg(row));
        cor_[i]->setGeometry(mark_left, top + 5, 16, 13);
    }
    // The buttons sit 8 pixels below the last row's slot.
    const int buttons_top = row_top + rows * row_step + 8;
    btn_correction = make_button(GroupBox10, "btn_correction", QStringLiteral("Correction"),
                                 {12, buttons_top, 96, 28});
    connect(btn_correction, &QPushButton::clicked, this, [this] { btn_correctionClick(); });
    btn_effacer = make_button(GroupBox10, "btn_effacer", QString::fromUtf8("Effacer les réponses"),
                              {114, buttons_top, 148, 28});
    connect(btn_effacer, &QPushButton::clicked, this, [this] { btn_effacerClick(); });
}

void MixingPage::build_mixing() {
    Label40 = make_label(GroupBox8, "Label40", QString::fromUtf8("Mélange des couleurs en additif"),
                         {300, 10, 361, 18});
    GroupBox13 = named(new QGroupBox(GroupBox8), "GroupBox13");
    GroupBox13->setGeometry(300, 30, 361, 497);
    GroupBox13->setAutoFillBackground(true);  // dragged over other controls, it stays readable
    ui::install_container_drag(GroupBox13, GroupBox13);

    Image_ellipse = named(new ui::PictureControl(GroupBox13, true), "Image_ellipse");
    // Centred horizontally in the 361-wide GroupBox13.
    Image_ellipse->setGeometry((361 - AdditiveMixing::width) / 2, 132, AdditiveMixing::width,
                               AdditiveMixing::height);
    Image_ellipse->set_image(mixing_.picture());
    // The read-out follows the mouse over the picture and empties when it leaves.
    Image_ellipse->setMouseTracking(true);
    Image_ellipse->on_move = [this](QMouseEvent* e) {
        // The event position is fractional and is rounded to a pixel before it reaches the
        // read-out.
        const QPoint p = e->position().toPoint();
        Image_ellipseMouseMove(p.x(), p.y());
    };
    Image_ellipse->on_leave = [this] { Image_ellipseMouseMove(-1, -1); };
    ui::install_container_drag(GroupBox13, Image_ellipse);

    Lab_melange = make_label(GroupBox13, "Lab_melange", QString(),
                             {Image_ellipse->x(), 343, AdditiveMixing::width, 18});
    Lab_melange->setAlignment(Qt::AlignHCenter);
    ui::install_container_drag(GroupBox13, Lab_melange);

    struct LightGroup {
        const char* group;
        QRect where;
        std::array<const char*, 3> bars;
        std::array<const char*, 3> legends;
    };
    // Light 3 lights the upper ellipse, so its bars stand above the picture; lights 1 and 2
    // stand under their ellipses.
    const std::array<LightGroup, 3> groups = {{
        {"GroupBox16",
         {Image_ellipse->x(), 364, 121, 124},
         {"Scroll_r1", "Scroll_v1", "Scroll_b1"},
         {"Shape20", "Shape21", "Shape22"}},
        {"GroupBox15",
         {Image_ellipse->x() + AdditiveMixing::width - 121, 364, 121, 124},
         {"Scroll_r2", "Scroll_v2", "Scroll_b2"},
         {"Shape17", "Shape18", "Shape19"}},
        {"GroupBox14",
         {(361 - 121) / 2, 12, 121, 116},
         {"Scroll_r3", "Scroll_v3", "Scroll_b3"},
         {"Shape4", "Shape15", "Shape16"}},
    }};
    for (int light = 1; light <= 3; ++light) {
        const LightGroup& g = groups[static_cast<std::size_t>(light - 1)];
        auto* group = named(new QGroupBox(GroupBox13), g.group);
        group->setGeometry(g.where);
        ui::install_container_drag(GroupBox13, group);
        light_groups_[static_cast<std::size_t>(light - 1)] = group;
        // Lights 1 and 2 get 124 - 46 = 78 pixel bars, light 3 gets 116 - 46 = 70, which leaves
        // room under each bar for its legend.
        const int bar_height = g.where.height() - 46;
        for (int channel = 0; channel < 3; ++channel) {
            const auto c = static_cast<std::size_t>(channel);
            // Bars stand at x 22, 54 and 86 within their light's group.
            const int x = 22 + 32 * channel;
            auto* b = named(new QScrollBar(Qt::Vertical, group), g.bars[c]);
            // The range is set before the value because QScrollBar clamps setValue to its current
            // range (0..99 by default).
            b->setRange(0, AdditiveMixing::bar_maximum(light));
            b->setPageStep(16);
            // The start value is set before the connection below, so building the bars does not
            // trigger any recomputation of the mixing.
            b->setValue(AdditiveMixing::other_lights_maximum);
            b->setGeometry(x, 16, 17, bar_height);
            bars_[static_cast<std::size_t>(light - 1)][c] = b;
            // Any of a light's three bars recomputes that light from all three of its bar values.
            connect(b, &QScrollBar::valueChanged, this, [this, light] {
                if (light == 1)
                    change_couleur1();
                else if (light == 2)
                    change_couleur2();
                else
                    change_couleur3();
            });
            auto* legend = named(
                new ShapeWidget(ShapeWidget::Kind::circle, legend_colours[c], group), g.legends[c]);
            legend->setGeometry(x + 2, 16 + bar_height + 6, 13, 13);
        }
    }
}

void MixingPage::build_circle() {
    Pan_cercle_chrom = named(new QFrame(GroupBox8), "Pan_cercle_chrom");
    Pan_cercle_chrom->setGeometry(680, 30, 154, 184);
    Pan_cercle_chrom->setFrameShape(QFrame::Panel);
    Pan_cercle_chrom->setFrameShadow(QFrame::Raised);
    Pan_cercle_chrom->setAutoFillBackground(true);
    cercle_chrom = named(new ui::PictureControl(Pan_cercle_chrom, true), "cercle_chrom");
    cercle_chrom->setGeometry(1, 1, colour_circle_size, colour_circle_size);
    cercle_chrom->set_image(colour_circle_picture());
    cercle_chrom->setCursor(Qt::SizeAllCursor);
    // Dragging the circle, its caption or the panel itself moves the whole panel.
    ui::install_container_drag(Pan_cercle_chrom, cercle_chrom);
    Label25 = make_label(Pan_cercle_chrom, "Label25",
                         QStringLiteral("Cercle chromatique en soustractif"), {4, 153, 146, 30});
    Label25->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label25->setWordWrap(true);
    ui::install_container_drag(Pan_cercle_chrom, Label25);
    ui::install_container_drag(Pan_cercle_chrom, Pan_cercle_chrom);
}

// The language table finds the translatable controls by their class and these tags.
void MixingPage::set_language_tags() {
    // Tags may repeat across classes: btn_lancer and GroupBox10 both carry 10 and are told apart
    // by their class.
    const std::pair<QObject*, int> tags[] = {
        {btn_lancer, 10}, {Label40, 40},    {Label41, 41}, {Label42, 42},
        {GroupBox9, 9},   {GroupBox10, 10}, {Memo2, 2},    {Memo3, 3},
    };
    for (const auto& [control, tag] : tags) control->setProperty("tag", tag);
}

void MixingPage::startup_colour_orange_square() {
    // Index 5 is row 6, since the arrays are indexed by row - 1.
    coul1_[5]->set_brush(AfterimageQuestionnaire::real_colour(6));
}

// ---- the experiment ---------------------------------------------------------------------

void MixingPage::btn_lancerClick() {
    experiment_.lancer();
    // Passing true restarts the one-second timer even if it was running, so the first tick comes a
    // full interval after the new start.
    show_phase(true);
}

void MixingPage::Timer_voirTimer() {
    // Each tick advances the model first, then the widgets and timers follow its new phase.
    experiment_.fixation_tick();
    show_phase(false);
}

void MixingPage::Timer_reaff_imageTimer() {
    experiment_.grey_end();
    show_phase(false);
}

// The timers follow the phase: one runs the fixation's seconds, the other ends the grey phase.
void MixingPage::show_phase(bool restart_fixation) {
    const auto phase = experiment_.phase();
    if (phase == AfterimageExperiment::Phase::fixation) {
        // A regular tick does not restart the timer, so ticks keep their one-second spacing.
        if (restart_fixation || !Timer_voir->isActive()) Timer_voir->start();
    } else {
        Timer_voir->stop();
    }
    if (phase == AfterimageExperiment::Phase::grey) {
        // Started only if not already running, so the 15-second wait is counted from entering the
        // grey phase and not from each later call.
        if (!Timer_reaff_image->isActive()) Timer_reaff_image->start();
    } else {
        Timer_reaff_image->stop();
    }
    Shape_temps->resize(experiment_.bar_width(), Panel3->height());
    // repaint paints at once instead of waiting for the event loop, so the bar shows the new width
    // straight away.
    Shape_temps->repaint();
    // Exactly one of the two scenes is visible at a time.
    Image_grise->setVisible(experiment_.grey_shown());
    Image_couleur->setVisible(!experiment_.grey_shown());
}

void MixingPage::coul21MouseDown(int row) {
    change_coul(row);
}

QPoint MixingPage::chooser_position(int row) const {
    const ShapeWidget* square = answer_square(row);
    // An invalid row yields a null point.
    if (!square) return {};
    // If the chooser has been deleted, its fixed 172 x 61 size is used instead.
    const QSize size = chooser_ ? chooser_->size() : QSize(172, 61);
    // Moving up by chooser_squares_top puts the chooser's upper squares level with the top of the
    // answer square.
    QPoint at = square->mapToGlobal(QPoint(square->width() + 10, -chooser_squares_top));
    const QScreen* screen = square->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        // The upper bound is the last position at which the chooser still fits; max keeps it at
        // least the area's left or top, so a screen smaller than the chooser pins it there. For
        // example, with an area 0..1919 wide and a 172-wide chooser, x is clamped to at most 1748.
        at.setX(std::clamp(at.x(), area.left(),
                           std::max(area.left(), area.right() + 1 - size.width())));
        at.setY(std::clamp(at.y(), area.top(),
                           std::max(area.top(), area.bottom() + 1 - size.height())));
    }
    return at;
}

void MixingPage::change_coul(int row) {
    // A deleted chooser or an out-of-range row does nothing.
    if (!chooser_ || !answer_square(row)) return;
    ColourChooserPalette& chooser = *chooser_;
    chooser.move(chooser_position(row));
    // Reset before the modal loop so that closing with "x" leaves `none` and is ignored below.
    chooser.set_couleur_choisie(ColourChooserPalette::none);
    chooser_hook_(chooser);
    // The chooser belongs to the main window and may be gone once its loop has returned.
    if (!chooser_) return;
    const int chosen = chooser_->couleur_choisie();
    if (chosen == ColourChooserPalette::none) return;
    // The chooser stores the colour as an int; the cast turns it back into the colour value it was
    // made from.
    questionnaire_.set_answer(row, static_cast<colour::ColourValue>(chosen));
    show_answers();
}

void MixingPage::btn_correctionClick() {
    questionnaire_.correct();
    show_answers();
}

void MixingPage::btn_effacerClick() {
    questionnaire_.clear();
    show_answers();
}

void MixingPage::show_answers() {
    // Every row's answer square and mark are refreshed after any change, because correct and clear
    // may change all rows at once.
    for (int row = 1; row <= rows; ++row) {
        coul2_[static_cast<std::size_t>(row - 1)]->set_brush(questionnaire_.answer_shown(row));
        cor_[static_cast<std::size_t>(row - 1)]->set_brush(questionnaire_.mark_colour(row));
    }
}

ShapeWidget* MixingPage::answer_square(int row) const {
    return row >= 1 && row <= rows ? coul2_[static_cast<std::size_t>(row - 1)] : nullptr;
}

ShapeWidget* MixingPage::real_square(int row) const {
    return row >= 1 && row <= rows ? coul1_[static_cast<std::size_t>(row - 1)] : nullptr;
}

ShapeWidget* MixingPage::mark(int row) const {
    return row >= 1 && row <= rows ? cor_[static_cast<std::size_t>(row - 1)] : nullptr;
}

// ---- additive mixing --------------------------------------------------------------------

QScrollBar* MixingPage::bar(int light, int channel) const {
    // No range check: light must be 1..3 and channel 0..2.
    return bars_[static_cast<std::size_t>(light - 1)][static_cast<std::size_t>(channel)];
}

void MixingPage::change_couleur1() {
    // Bars are read in channel order red, green, blue.
    mixing_.change_couleur(1, bar(1, 0)->value(), bar(1, 1)->value(), bar(1, 2)->value());
    show_mixing();
}

void MixingPage::change_couleur2() {
    mixing_.change_couleur(2, bar(2, 0)->value(), bar(2, 1)->value(), bar(2, 2)->value());
    show_mixing();
}

void MixingPage::change_couleur3() {
    mixing_.change_couleur(3, bar(3, 0)->value(), bar(3, 1)->value(), bar(3, 2)->value());
    show_mixing();
}

void MixingPage::show_mixing() {
    Image_ellipse->set_image(mixing_.picture());
    // Re-evaluates the read-out at the last mouse point, so the caption follows a bar change while
    // the pointer stays over the picture.
    Image_ellipseMouseMove(mouse_on_mixing_.x(), mouse_on_mixing_.y());
}

void MixingPage::Image_ellipseMouseMove(int x, int y) {
    // Stored so that show_mixing can repeat the lookup after the picture changes.
    mouse_on_mixing_ = {x, y};
    const auto region = mixing_.region_at(mouse_on_mixing_);
    // With no region under the point, the caption is cleared.
    Lab_melange->setText(region ? region_caption(mixing_.region_colour(*region)) : QString());
}

}  // namespace tessaline::mixing
