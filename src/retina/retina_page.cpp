/*
 * Builds and runs the retina page: the cone curve image with its markers, the gain scroll bars,
 * the response list, the spectrum strip, the pathway graph, and the information, decorrelation and
 * variability groups, with their pop-up menus. Moving a gain bar updates gains_ at once and
 * restarts countdown timers. After ten quiet ticks these copy the global position to the cone bars
 * or run the sweep, which refills Memo1 and redraws the pathway graph. Redraws start again from
 * the background copies cone_curve_copy_ and pathway_copy_. Error messages and file dialogs go
 * through the hooks show_error, ask_open_file and ask_save_file.
 */
#include "retina/retina_page.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>

#include "canvas/fonts.h"
#include "canvas/painter.h"
#include "canvas/pixels.h"
#include "canvas/spectrum_strip.h"
#include "colour/hsl.h"
#include "colour/rounding.h"
#include "core/file_error.h"
#include "retina/con_file.h"
#include "retina/cone_sheet_options_window.h"
#include "retina/image_view.h"
#include "ui/container_drag.h"
#include "ui/controls.h"
#include "ui/shape_widget.h"

namespace tessaline::retina {
namespace {

using ui::named;
using ui::set_tag;

// Where the cone image sits on the page; the spectrum strip, the pathway graph, the scroll
// bars and every marker are placed from it.
constexpr int cone_left = 80;
// The pathway graph goes under the cone image and the strip, sharing its left edge.
constexpr int cone_top = 60;
constexpr int pathway_top = 420;
constexpr int pathway_height = pathway_image_height;
constexpr colour::ColourValue red = 255;
constexpr colour::ColourValue lime = 65280;
constexpr colour::ColourValue blue = 16711680;
constexpr colour::ColourValue sky_blue = colour::colour_value(166, 202, 240);

// adjustSize here sizes the label for its font at creation. Callers that change the font
// afterwards call adjustSize again.
QLabel* make_label(QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* l = named(new QLabel(text, parent), name);
    l->move(x, y);
    l->adjustSize();
    return l;
}

// The initial string is a folder plus a pattern, such as data_folder + "*.con". Its folder part is
// where the dialog opens.
QString file_dialog_dir(const QString& initial) {
    const QFileInfo fi(initial);
    return fi.path();
}

// The file name part of the same string, for instance "*.con", becomes the dialog's filter.
QString file_dialog_filter(const QString& initial) {
    return QFileInfo(initial).fileName();
}

}  // namespace

RetinaPage::RetinaPage(core::AppState& state, QWidget* main_window, QWidget* parent)
    : QWidget(parent), state_(state), main_window_(main_window) {
    // From here on, mouse moves reach mouseMoveEvent even with no button held.
    setObjectName(QStringLiteral("page_retine"));
    setMouseTracking(true);
    setMinimumSize(990, 660);
    background_ = colour::hsl_vers_couleur(0.58, 0.265, 0.84);

    // The hooks are set here, and report and the file commands only call them when they hold
    // something. An empty ask hook acts like a cancelled dialog.
    show_error = [this](const QString& message) {
        QMessageBox::warning(this, QStringLiteral("Tessaline"), message);
    };
    ask_open_file = [this](const QString& title, const QString& initial) {
        return QFileDialog::getOpenFileName(this, title, file_dialog_dir(initial),
                                            file_dialog_filter(initial));
    };
    ask_save_file = [this](const QString& title, const QString& initial) {
        return QFileDialog::getSaveFileName(this, title, file_dialog_dir(initial),
                                            file_dialog_filter(initial));
    };

    // This order matters. The menus' toggles and the language tags refer to widgets the builders
    // create, and cree_image places the cone image, the graph, the strip, the slider and the
    // scroll bars made by build_controls.
    build_controls();
    build_menus();
    set_language_tags();
    cree_image(nullptr);
    Lab_coul->setText(QStringLiteral("r=\nv=\nb="));
}

RetinaPage::~RetinaPage() {
    // Sheets and the picture window belong to the main window; take ours with us.
    for (auto& s : feuilles_)
        if (s.window) delete s.window.data();
    delete image_window_.data();
}

QWidget* RetinaPage::window_parent() const {
    // Without a main window, new windows are parented to the page itself.
    return main_window_ ? main_window_ : const_cast<RetinaPage*>(this);
}

void RetinaPage::report(const QString& message) {
    // With no show_error hook the message is dropped.
    if (show_error) show_error(message);
}

// ---------------------------------------------------------------------------------------
// Controls

void RetinaPage::build_controls() {
    // The pathway and info builders create Group_correlation, Groupe_inform and GroupBox2, so the
    // drag loop below must come after them.
    build_editor_controls();
    build_response_controls();
    build_pathway_controls();
    build_info_controls();
    build_variability_controls();
    // The information groups can be moved aside by their frame or by any of their labels.
    for (QGroupBox* group : {GroupBox2, Groupe_inform, Group_correlation}) {
        ui::install_container_drag(group, group);
        for (QLabel* label : group->findChildren<QLabel*>())
            ui::install_container_drag(group, label);
    }

    // With these intervals and the ten-tick countdowns, the global position is copied about one
    // second after the last move, and the sweep runs about 200 ms after the last gain change.
    Timer_scroll_change = named(new QTimer(this), "Timer_scroll_change");
    Timer_scroll_change->setInterval(100);
    connect(Timer_scroll_change, &QTimer::timeout, this, [this] { Timer_scroll_changeTimer(); });
    Timer_scroll_change2 = named(new QTimer(this), "Timer_scroll_change2");
    Timer_scroll_change2->setInterval(20);
    connect(Timer_scroll_change2, &QTimer::timeout, this, [this] { Timer_scroll_change2Timer(); });
    Timer_affich_correlation = named(new QTimer(this), "Timer_affich_correlation");
    Timer_affich_correlation->setInterval(300);
    connect(Timer_affich_correlation, &QTimer::timeout, this,
            [this] { Timer_affich_correlationTimer(); });
    Timer_detruit_feuille = named(new QTimer(this), "Timer_detruit_feuille");
    Timer_detruit_feuille->setInterval(500);
    connect(Timer_detruit_feuille, &QTimer::timeout, this,
            [this] { Timer_detruit_feuilleTimer(); });
}

void RetinaPage::build_editor_controls() {
    cone_curve_image_ = named(new ImageView(this), "cone_curve_image");
    cone_curve_image_->setCursor(Qt::PointingHandCursor);
    cone_curve_image_->setMouseTracking(true);
    // Reads the buttons held during the event, not just the one that changed, so a move with the
    // left button down reports left.
    auto shift_of = [](QMouseEvent* e) {
        ShiftState s;
        s.shift = e->modifiers() & Qt::ShiftModifier;
        s.ctrl = e->modifiers() & Qt::ControlModifier;
        s.alt = e->modifiers() & Qt::AltModifier;
        s.left = e->buttons() & Qt::LeftButton;
        s.right = e->buttons() & Qt::RightButton;
        s.middle = e->buttons() & Qt::MiddleButton;
        return s;
    };
    cone_curve_image_->on_press = [this, shift_of](QMouseEvent* e) {
        const QPoint p = e->position().toPoint();
        // The button that caused the press goes separately from the held-button state.
        ImaMouseDown(e->button(), p.x(), p.y(), shift_of(e));
    };
    cone_curve_image_->on_move = [this, shift_of](QMouseEvent* e) {
        const QPoint p = e->position().toPoint();
        ImaMouseMove(p.x(), p.y(), shift_of(e));
    };
    cone_curve_image_->on_release = [this](QMouseEvent*) { ImaMouseUp(); };
    cone_curve_image_->own_context_menu = true;  // PopupMenu2

    // References to the member pointers, so the loop below fills SpeedButton1..3 themselves.
    const struct {
        QPushButton*& button;
        const char* name;
        const char* caption;
        const char* hint;
        int x;
    } cone_buttons[] = {
        {SpeedButton1, "SpeedButton1", "Cône1", "Traiter le cône 1", 110},
        {SpeedButton2, "SpeedButton2", "Cône2", "Traiter le cône 2", 175},
        {SpeedButton3, "SpeedButton3", "Cône3", "Traiter le cône 3", 240},
    };
    for (const auto& b : cone_buttons) {
        b.button = named(new QPushButton(QString::fromUtf8(b.caption), this), b.name);
        b.button->setToolTip(QString::fromUtf8(b.hint));
        // The buttons are 60 px wide and 65 px apart, on one row above the cone image.
        b.button->setGeometry(b.x, 22, 60, 20);
    }
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
    SpeedButton4 = named(new QPushButton(QStringLiteral("Lien"), this), "SpeedButton4");
    SpeedButton4->setGeometry(305, 22, 40, 20);
    // Hidden, but lec_cones still calls its click handler directly.
    SpeedButton4->hide();
    connect(SpeedButton4, &QPushButton::clicked, this, [this] { SpeedButton4Click(); });

    Lab_cone = make_label(this, "Lab_cone", QStringLiteral("cone1"), cone_left, cone_top);
    set_tag(Lab_cone, 1);
    // Lets clicks through to the cone image underneath.
    Lab_cone->setAttribute(Qt::WA_TransparentForMouseEvents);
    Lab_cone->hide();
    Lab_nom_fic = make_label(this, "Lab_nom_fic", QString(), cone_left, cone_top - 15);
    Lab_nom_fic->hide();

    Panel_horiz = named(new ImageView(this), "Panel_horiz");
    // A 480 x 2 red line, hidden until "Trait horizontal" is checked. Pan_vert1 and Pan_vert2
    // below are 2 px wide vertical lines.
    Panel_horiz->set_image(canvas::make_image(480, 2, red));
    Panel_horiz->move(cone_left, 231);
    Panel_horiz->setCursor(Qt::SizeVerCursor);
    Panel_horiz->hide();
    Panel_horiz->on_press = [this](QMouseEvent* e) {
        panelMouseDown(e->position().toPoint().x(), e->position().toPoint().y());
    };
    Panel_horiz->on_move = [this](QMouseEvent* e) {
        Panel_horizMouseMove(e->position().toPoint().y());
    };
    Panel_horiz->on_release = [this](QMouseEvent*) { Panel_horizMouseUp(); };
    Pan_vert1 = named(new ImageView(this), "Pan_vert1");
    Pan_vert1->set_image(canvas::make_image(2, 300, red));
    Pan_vert1->move(184, cone_top);
    Pan_vert1->hide();
    Pan_vert2 = named(new ImageView(this), "Pan_vert2");
    Pan_vert2->set_image(canvas::make_image(2, 300, red));
    Pan_vert2->move(224, cone_top);
    Pan_vert2->hide();

    const colour::ColourValue marker_colours[3] = {blue, lime, red};
    const char* marker_names[3] = {"Shape1", "Shape2", "Shape3"};
    for (int c = 0; c < 3; ++c) {
        cone_markers_[c] = named(
            new ShapeWidget(ShapeWidget::Kind::circle, marker_colours[c], this), marker_names[c]);
        // Each 10 x 10 marker starts centred on the bottom row (row 300) of the cone image.
        // show_gains_and_curves later sets its vertical place with cone_marker_top.
        cone_markers_[c]->setGeometry(cone_left + 5, cone_top + 300 - 5, 10, 10);
    }
}

void RetinaPage::build_response_controls() {
    const QFont small9 = canvas::program_font(QStringLiteral("Small Fonts"), 9);
    Scroll_intensite = named(new QScrollBar(Qt::Vertical, this), "Scroll_intensite");
    // Positions run over the cone image height and go through gain_of_position to become gains.
    Scroll_intensite->setRange(0, cone_image_height);
    connect(Scroll_intensite, &QScrollBar::valueChanged, this, [this] { scroll_intchange(); });
    Lab_intensite = make_label(this, "Lab_intensite", QStringLiteral("100%"), 0, 0);
    Lab_intensite->setFont(small9);

    const char* bar_names[3] = {"Scroll_cone1", "Scroll_cone2", "Scroll_cone3"};
    const char* label_names[3] = {"Label_b", "Label_v", "Label_r"};
    for (int c = 0; c < 3; ++c) {
        Scroll_cone[c] = named(new QScrollBar(Qt::Vertical, this), bar_names[c]);
        Scroll_cone[c]->setRange(0, cone_image_height);
        // The bars are 14 px wide at x 564, 594 and 624, as tall as the cone image.
        Scroll_cone[c]->setGeometry(564 + 30 * c, cone_top, 14, cone_image_height);
        set_tag(Scroll_cone[c], c + 1);
        // All three cone bars share one handler, which reads every bar again.
        connect(Scroll_cone[c], &QScrollBar::valueChanged, this,
                [this] { Scroll_intensiteChange(); });
        gain_labels_[c] = make_label(this, label_names[c], QStringLiteral("100%"), 0, 363);
        gain_labels_[c]->setFont(small9);
        gain_labels_[c]->adjustSize();
        // Centred under its bar, since 7 is half of the bar width.
        gain_labels_[c]->move(564 + 30 * c + 7 - gain_labels_[c]->width() / 2, 363);
    }

    btn_calcul_reponse = named(new QPushButton(QString::fromUtf8("Calcul réponse cônes"), this),
                               "btn_calcul_reponse");
    btn_calcul_reponse->setGeometry(648, 62, 167, 24);
    connect(btn_calcul_reponse, &QPushButton::clicked, this, [this] { btn_calcul_reponseClick(); });
    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    Memo1->setFont(small9);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setGeometry(648, 89, 167, 275);
    // Double clicks on the list's text area go to eventFilter, which picks the clicked word.
    Memo1->viewport()->installEventFilter(this);
    Memo_ambiguite = named(new QPlainTextEdit(this), "Memo_ambiguite");
    Memo_ambiguite->setGeometry(648, 300, 167, 60);
    Memo_ambiguite->hide();

    Speed_ambiguite =
        named(new QPushButton(QString::fromUtf8("Ambiguités"), this), "Speed_ambiguite");
    Speed_ambiguite->setGeometry(830, 62, 144, 24);
    connect(Speed_ambiguite, &QPushButton::clicked, this, [this] { Speed_ambiguiteClick(); });
    Label11 = make_label(this, "Label11", QString::fromUtf8("Fréquences ambigües"), 830, 90);
    QFont bold = Label11->font();
    bold.setBold(true);
    Label11->setFont(bold);
    Label11->adjustSize();
    Memo_ambiguite2 = named(new QPlainTextEdit(this), "Memo_ambiguite2");
    Memo_ambiguite2->setFont(small9);
    Memo_ambiguite2->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo_ambiguite2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo_ambiguite2->setGeometry(830, 106, 144, 251);
    // The viewport filter catches mouse releases on lines, and the widget filter below catches key
    // presses.
    Memo_ambiguite2->viewport()->installEventFilter(this);
    Memo_ambiguite2->installEventFilter(this);
}

void RetinaPage::build_pathway_controls() {
    Ima_spectre = named(new ImageView(this), "Ima_spectre");
    Ima_spectre->set_image(canvas::spectrum_strip());
    // Tracking is on so the read-out follows the mouse without a button held.
    Ima_spectre->setMouseTracking(true);
    Ima_spectre->on_move = [this](QMouseEvent* e) {
        const QPoint p = e->position().toPoint();
        Ima_spectreMouseMove(p.x(), p.y());
    };
    Ima_spectre->on_press = [this](QMouseEvent* e) {
        // Only a left press on the strip is passed on, with its column.
        if (e->button() == Qt::LeftButton) Ima_spectreMouseDown(e->position().toPoint().x());
    };
    pathway_image_ = named(new ImageView(this), "pathway_image");

    const struct {
        ShapeWidget*& shape;
        const char* name;
        colour::ColourValue colour;
    } markers[] = {{Shape_konio, "Shape_konio", blue},
                   {Shape_parvo, "Shape_parvo", red},
                   {Shape_magno, "Shape_magno", colour::colour_value(128, 128, 128)}};
    for (const auto& m : markers) {
        m.shape = named(new ShapeWidget(ShapeWidget::Kind::rectangle, m.colour, this), m.name);
        // The 7 x 7 markers start centred on the graph's zero line, at row 110 of the pathway
        // image.
        m.shape->setGeometry(cone_left - 2, pathway_top + 107, 7, 7);
    }

    Label44 = make_label(this, "Label44", QString::fromUtf8("Réponses des voies"), cone_left,
                         pathway_top + pathway_height + 3);
    QFont bold = Label44->font();
    bold.setBold(true);
    Label44->setFont(bold);
    Label44->adjustSize();

    // The decorrelation window: a small red slider over the colour band of the spectrum.
    Panel_correlation = named(new ImageView(this), "Panel_correlation");
    {
        // A black slider with a red inside, which leaves a 1 px black frame.
        QImage slider = canvas::make_image(correlation_window_width, 8, colour::black);
        canvas::Canvas cv(slider);
        cv.brush = {red, false};
        cv.fill_rect(QRect(1, 1, correlation_window_width - 2, 6));
        Panel_correlation->set_image(slider);
    }
    Panel_correlation->setCursor(Qt::SizeHorCursor);
    Panel_correlation->on_press = [this](QMouseEvent* e) {
        // Only a left press starts a drag. Moves and releases are always passed on, and
        // panelMouseMove and panelMouseUp decide what to do with them.
        if (e->button() != Qt::LeftButton) return;
        panelMouseDown(e->position().toPoint().x(), e->position().toPoint().y());
    };
    Panel_correlation->on_move = [this](QMouseEvent* e) {
        panelMouseMove(e->position().toPoint().x(), e->position().toPoint().y());
    };
    Panel_correlation->on_release = [this](QMouseEvent*) { panelMouseUp(); };

    Group_correlation =
        named(new QGroupBox(QString::fromUtf8("Décorrelation"), this), "Group_correlation");
    // Under the "Voir" and variability buttons, the one place of the right column where the
    // whole group, totals included, shows on a page of the design size.
    Group_correlation->setGeometry(830, 392, 160, 201);
    // Needed for the sky blue Window colour of the palette to be painted.
    Group_correlation->setAutoFillBackground(true);
    {
        QPalette pal = Group_correlation->palette();
        pal.setColor(QPalette::Window, QColor::fromRgb(canvas::to_qrgb(sky_blue)));
        Group_correlation->setPalette(pal);
    }
    const colour::ColourValue cone_bar_colours[3] = {blue, lime, red};
    const colour::ColourValue voie_bar_colours[3] = {blue, red,
                                                     colour::colour_value(128, 128, 128)};
    const char* cone_bar_names[3] = {"Shapecor_cone1", "Shapecor_cone2", "Shapecor_cone3"};
    const char* voie_bar_names[3] = {"Shapecor_voie1", "Shapecor_voie2", "Shapecor_voie3"};
    for (int i = 0; i < 3; ++i) {
        Shapecor_cone[i] = named(
            new ShapeWidget(ShapeWidget::Kind::rectangle, cone_bar_colours[i], Group_correlation),
            cone_bar_names[i]);
        // Cone bars at x 12, 30 and 48, and pathway bars at 92, 110 and 128. All are 145 px tall,
        // with the percentage labels below them at row 184.
        Shapecor_cone[i]->setGeometry(12 + 18 * i, 36, 14, 145);
        Shapecor_voie[i] = named(
            new ShapeWidget(ShapeWidget::Kind::rectangle, voie_bar_colours[i], Group_correlation),
            voie_bar_names[i]);
        Shapecor_voie[i]->setGeometry(92 + 18 * i, 36, 14, 145);
    }
    const QFont small9 = canvas::program_font(QStringLiteral("Small Fonts"), 9);
    Lab_pourcent_cone =
        make_label(Group_correlation, "Lab_pourcent_cone", QString::fromUtf8("Cônes"), 6, 184);
    Lab_pourcent_cone->setFont(small9);
    Lab_pourcent_cone->setFixedWidth(75);
    Lab_pourcent_voie =
        make_label(Group_correlation, "Lab_pourcent_voie", QStringLiteral("Voies"), 84, 184);
    Lab_pourcent_voie->setFont(small9);
    Lab_pourcent_voie->setFixedWidth(75);
    SpeedButton13 = named(new QPushButton(QStringLiteral("x"), Group_correlation), "SpeedButton13");
    SpeedButton13->setFont(canvas::program_font(QStringLiteral("Arial"), 12, true));
    // The close button sits in the group's top-right corner, 160 - 16 px from its left edge.
    SpeedButton13->setGeometry(160 - 16, 1, 15, 15);
    connect(SpeedButton13, &QPushButton::clicked, this, [this] { SpeedButton13Click(); });
    // Hidden until the decorrelation window is used. The "x" button hides it again through
    // SpeedButton13Click.
    Group_correlation->hide();

    Groupe_inform =
        named(new QGroupBox(QStringLiteral("Info Cônes, Voies"), this), "Groupe_inform");
    // Under "Info image", with the picture read-outs: the right column keeps room for the
    // decorrelation group.
    Groupe_inform->setGeometry(648, 530, 144, 80);
    Lab_konio = make_label(Groupe_inform, "Lab_konio", QStringLiteral("K="), 8, 18);
    Lab_parvo = make_label(Groupe_inform, "Lab_parvo", QStringLiteral("P="), 8, 36);
    Lab_magno = make_label(Groupe_inform, "Lab_magno", QStringLiteral("M="), 8, 54);
    const char* cone_label_names[3] = {"Lab_c1", "Lab_c2", "Lab_c3"};
    for (int i = 0; i < 3; ++i)
        Lab_c[i] = make_label(Groupe_inform, cone_label_names[i], QStringLiteral("C%1=").arg(i + 1),
                              76, 18 + 18 * i);
    // A fixed width keeps the labels from resizing and overlapping as the numbers change length.
    for (QLabel* l : {Lab_konio, Lab_parvo, Lab_magno, Lab_c[0], Lab_c[1], Lab_c[2]})
        l->setFixedWidth(66);
}

void RetinaPage::build_info_controls() {
    const QFont small11 = canvas::program_font(QStringLiteral("Small Fonts"), 11);
    GroupBox2 = named(new QGroupBox(QStringLiteral("Info image"), this), "GroupBox2");
    GroupBox2->setGeometry(648, 372, 177, 150);
    Label13 = make_label(GroupBox2, "Label13", QStringLiteral("Codage  RVB"), 8, 17);
    Label1 = make_label(GroupBox2, "Label1", QString(), 100, 17);
    Label1->setFixedWidth(80);
    Lab_coul = make_label(GroupBox2, "Lab_coul", QStringLiteral("r=\nv=\nb="), 8, 34);
    Lab_coul->setFont(small11);
    Lab_coul->setFixedSize(40, 42);
    Lab_hsl = make_label(GroupBox2, "Lab_hsl", QStringLiteral("H=\nS=\nL="), 8, 80);
    Lab_hsl->setFont(small11);
    Lab_hsl->setFixedSize(40, 42);
    const colour::ColourValue bar_colours[3] = {red, lime, blue};
    const char* rgb_names[3] = {"shape_r", "Shape_v", "Shape_b"};
    const char* hsl_names[3] = {"Shape_h", "Shape_s", "Shape_l"};
    for (int i = 0; i < 3; ++i) {
        rgb_bars_[i] = named(
            new ShapeWidget(ShapeWidget::Kind::rectangle, bar_colours[i], GroupBox2), rgb_names[i]);
        // 60 px is the full length of the bars, and PixelInfo's widths are worked out on that
        // scale.
        rgb_bars_[i]->setGeometry(50, 35 + 14 * i, 60, 11);
        hsl_bars_[i] = named(
            new ShapeWidget(ShapeWidget::Kind::rectangle, colour::white, GroupBox2), hsl_names[i]);
        hsl_bars_[i]->setGeometry(50, 81 + 14 * i, 60, 11);
    }
    Lab_coord_spectre = make_label(GroupBox2, "Lab_coord_spectre", QString(), 8, 126);
    Lab_coord_spectre->setFixedWidth(170);

    Group_info = named(new QGroupBox(QString(), this), "Group_info");
    Group_info->setGeometry(648, 530, 177, 80);  // never shown: it only holds values
    make_label(Group_info, "Label_long_onde", QStringLiteral("Long. d'onde="), 6, 6);
    Lab_long_onde = make_label(Group_info, "Lab_long_onde", QString(), 100, 6);
    const char* names[3] = {"Lab_cone1", "Lab_cone2", "Lab_cone3"};
    for (int i = 0; i < 3; ++i) {
        // The caption labels get an empty object name because nothing looks them up.
        make_label(Group_info, "", QString::fromUtf8("Cône%1").arg(i + 1), 6, 24 + 16 * i);
        Lab_cone_values_[i] = make_label(Group_info, names[i], QString(), 100, 24 + 16 * i);
        Lab_cone_values_[i]->setFixedWidth(60);
    }
    Lab_long_onde->setFixedWidth(60);
    Group_info->hide();

    SpeedButton5 = named(new QPushButton(QStringLiteral("Voir"), this), "SpeedButton5");
    set_tag(SpeedButton5, 11);
    SpeedButton5->setGeometry(830, 362, 70, 24);
    connect(SpeedButton5, &QPushButton::clicked, this, [this] { SpeedButton5Click(); });

    // The picture starts as the spectrum strip; create_image_window moves it into its window.
    Image1 = named(new ImageView(this), "Image1");
    Image1->set_image(canvas::spectrum_strip());
    Image1->setMouseTracking(true);
    Image1->on_move = [this](QMouseEvent* e) {
        ImageMouseMove(e->position().toPoint().x(), e->position().toPoint().y());
    };
    Image1->on_press = [this](QMouseEvent* e) {
        // A right press opens PopupMenu1 at the mouse when the menu exists. Other buttons do
        // nothing here.
        if (e->button() == Qt::RightButton && PopupMenu1)
            PopupMenu1->popup(Image1->mapToGlobal(e->position().toPoint()));
    };
    Image1->own_context_menu = true;
    Image1->hide();
}

void RetinaPage::build_variability_controls() {
    SpeedButton6 =
        named(new QPushButton(QString::fromUtf8("courbe variabilité"), this), "SpeedButton6");
    set_tag(SpeedButton6, 7);
    SpeedButton6->setGeometry(904, 362, 110, 24);
    // Each button passes itself, so one handler serves this button and the + and - buttons, which
    // carry different tags.
    connect(SpeedButton6, &QPushButton::clicked, this, [this] { SpeedButton6Click(SpeedButton6); });

    Group_courbe_redondance = named(new QGroupBox(QString::fromUtf8("Courbe de variabilité"), this),
                                    "Group_courbe_redondance");
    // Floats over the top of the pathway graph and can be dragged by its frame or by the curve
    // image.
    Group_courbe_redondance->setGeometry(cone_left, pathway_top + 10, 385, 113);
    Group_courbe_redondance->setAutoFillBackground(true);
    Group_courbe_redondance->hide();
    ui::install_container_drag(Group_courbe_redondance, Group_courbe_redondance);

    Im_red = named(new ImageView(Group_courbe_redondance), "Im_red");
    Im_red->move(7, 14);
    Im_red->setMouseTracking(true);
    Im_red->on_move = [this](QMouseEvent* e) {
        Im_redMouseMove(e->position().toPoint().x(), e->position().toPoint().y());
    };
    ui::install_container_drag(Group_courbe_redondance, Im_red);

    const QFont bold_arial = canvas::program_font(QStringLiteral("Arial"), 12, true);
    Speed_ferme_redondance = named(new QPushButton(QStringLiteral("x"), Group_courbe_redondance),
                                   "Speed_ferme_redondance");
    btn_plus = named(new QPushButton(QStringLiteral("+"), Group_courbe_redondance), "btn_plus");
    btn_moins = named(new QPushButton(QStringLiteral("-"), Group_courbe_redondance), "btn_moins");
    set_tag(btn_plus, 1);
    set_tag(btn_moins, 2);
    for (QPushButton* b : {Speed_ferme_redondance, btn_plus, btn_moins}) {
        b->setFont(bold_arial);
        b->resize(15, 15);
    }
    Speed_ferme_redondance->move(370, 0);
    btn_plus->move(354, 0);
    btn_moins->move(338, 0);
    connect(Speed_ferme_redondance, &QPushButton::clicked, this,
            [this] { Speed_ferme_redondanceClick(); });
    connect(btn_plus, &QPushButton::clicked, this, [this] { SpeedButton6Click(btn_plus); });
    connect(btn_moins, &QPushButton::clicked, this, [this] { SpeedButton6Click(btn_moins); });
    Lab_coeff_courbe =
        make_label(Group_courbe_redondance, "Lab_coeff_courbe", QStringLiteral("1.00"), 296, 1);
    Lab_coeff_courbe->setFixedWidth(40);
    Lab_coeff_courbe->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Label38 = make_label(Group_courbe_redondance, "Label38",
                         QString::fromUtf8(" Variabilité Voies  "), 12, 18);
    Label39 = make_label(Group_courbe_redondance, "Label39",
                         QString::fromUtf8(" Variabilité Cônes "), 12, 36);
    // Both legends are white text on a filled red or blue background.
    for (auto [label, colour] : {std::pair{Label38, red}, std::pair{Label39, blue}}) {
        label->setAutoFillBackground(true);
        QPalette pal = label->palette();
        pal.setColor(QPalette::Window, QColor::fromRgb(canvas::to_qrgb(colour)));
        pal.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(pal);
    }
    Shape_redond =
        named(new ShapeWidget(ShapeWidget::Kind::rectangle, colour::black, Group_courbe_redondance),
              "Shape_redond");
    // A 1 px wide bar at the top-left corner of the variability image.
    Shape_redond->setGeometry(7, 14, 1, 200);
}

void RetinaPage::build_menus() {
    PopupMenu2 = named(new QMenu(this), "PopupMenu2");
    Placerdespoints1 = PopupMenu2->addAction(QString::fromUtf8("Créer des points"));
    Placerdespoints1->setObjectName(QStringLiteral("Placerdespoints1"));
    Placerdespoints1->setCheckable(true);
    Chargerimage1 = PopupMenu2->addAction(QStringLiteral("Charger image"));
    Chargerimage1->setObjectName(QStringLiteral("Chargerimage1"));
    Chargerunmodledecnes1 =
        PopupMenu2->addAction(QString::fromUtf8("Lecture d'un modèle de cônes"));
    Chargerunmodledecnes1->setObjectName(QStringLiteral("Chargerunmodledecnes1"));
    Imageblanche1 = PopupMenu2->addAction(QStringLiteral("Image blanche"));
    Imageblanche1->setObjectName(QStringLiteral("Imageblanche1"));
    raithorizontal1 = PopupMenu2->addAction(QStringLiteral("Trait horizontal"));
    raithorizontal1->setObjectName(QStringLiteral("raithorizontal1"));
    raithorizontal1->setCheckable(true);

    // Check items act on the state the menu has just toggled.
    connect(Placerdespoints1, &QAction::toggled, this, [this](bool on) {
        for (QScrollBar* bar : {Scroll_intensite, Scroll_cone[0], Scroll_cone[1], Scroll_cone[2]}) {
            // While points are being placed, all four bars are set to their minimum and greyed
            // out. Their valueChanged handlers then update the gains. Unchecking only enables the
            // bars again and leaves them at the minimum.
            if (on) bar->setValue(bar->minimum());
            bar->setEnabled(!on);
        }
    });
    connect(raithorizontal1, &QAction::toggled, this, [this](bool on) {
        // Created just above the cone image, so they show over it but under the floating
        // groups and windows.
        for (QWidget* w : {static_cast<QWidget*>(Panel_horiz), static_cast<QWidget*>(Pan_vert1),
                           static_cast<QWidget*>(Pan_vert2)})
            w->setVisible(on);
    });
    connect(Chargerimage1, &QAction::triggered, this, [this] { Chargerimage1Click(); });
    connect(Chargerunmodledecnes1, &QAction::triggered, this, [this] { Lecture1Click(); });
    connect(Imageblanche1, &QAction::triggered, this, [this] { Imageblanche1Click(); });

    PopupMenu1 = named(new QMenu(this), "PopupMenu1");
    QAction* lireune1 = PopupMenu1->addAction(QStringLiteral("lire une image BMP"));
    lireune1->setObjectName(QStringLiteral("lireune1"));
    connect(lireune1, &QAction::triggered, this, [this] { lireune1Click(); });

    PopupMenu_nv_ima = named(new QMenu(this), "PopupMenu_nv_ima");
    QAction* fermer = PopupMenu_nv_ima->addAction(QStringLiteral("Fermer les images"));
    fermer->setObjectName(QStringLiteral("Fermerlesimages1"));
    connect(fermer, &QAction::triggered, this, [this] { Fermerlesimages1Click(); });
}

// The language table finds the translatable controls by their class and these tags.
void RetinaPage::set_language_tags() {
    const std::pair<QObject*, int> tags[] = {
        {SpeedButton1, 3},
        {SpeedButton2, 4},
        {SpeedButton3, 5},
        {Speed_ambiguite, 6},
        {btn_calcul_reponse, 7},
        {Label11, 12},
        {Label44, 44},
        {Label38, 38},
        {Label39, 39},
        {Groupe_inform, 1},
        {Group_courbe_redondance, 2},
        {Placerdespoints1, 811},
        {Chargerimage1, 812},
        {Imageblanche1, 813},
        {raithorizontal1, 814},
        {PopupMenu1->findChild<QAction*>(QStringLiteral("lireune1")), 815},
        {PopupMenu_nv_ima->findChild<QAction*>(QStringLiteral("Fermerlesimages1")), 81},
    };
    for (const auto& [control, tag] : tags)
        if (control) set_tag(control, tag);
}

// The cone image and its background copy, the pathway graph and its background, and the
// controls placed around the cone image. A picture replaces the plain background of the cone
// image; it is laid at the top-left corner of a white 480 x 300 sheet, so the image keeps the
// size every column and row computation relies on.
void RetinaPage::cree_image(const QImage* picture) {
    if (picture) {
        cone_curve_copy_ = canvas::make_image(cone_image_width, cone_image_height, colour::white);
        // The painter is limited to this block and finishes before the copy is handed to the view.
        // A picture larger than 480 x 300 is cut to the sheet.
        QPainter p(&cone_curve_copy_);
        p.drawImage(0, 0, *picture);
        picture_background_ = true;
    } else {
        cone_curve_copy_ = canvas::make_image(cone_image_width, cone_image_height, background_);
        picture_background_ = false;
    }
    cone_curve_image_->set_image(cone_curve_copy_);
    cone_curve_image_->move(cone_left, cone_top);
    // Lowered so the markers, lines and labels made by build_editor_controls stay on top.
    cone_curve_image_->lower();
    cone_curve_image_->show();

    pathway_copy_ = canvas::make_image(cone_image_width, pathway_height, background_);
    {
        canvas::Canvas cv(pathway_copy_);
        cv.pen = {colour::black, 1};
        // The zero line at row 110 is the same row pathway_row uses for a value of 0 when the
        // height is 220.
        cv.line(0, pathway_height / 2, cone_image_width, pathway_height / 2);
    }
    pathway_image_->set_image(pathway_copy_);
    pathway_image_->move(cone_left, pathway_top);
    pathway_image_->lower();
    pathway_image_->show();

    Ima_spectre->move(cone_left, cone_top + cone_image_height + 7);
    Ima_spectre->show();
    // The slider starts just right of the strip, 20 px below its top.
    Panel_correlation->move(Ima_spectre->x() + Ima_spectre->width(), Ima_spectre->y() + 20);
    Panel_correlation->raise();

    for (QScrollBar* bar : {Scroll_intensite, Scroll_cone[0], Scroll_cone[1], Scroll_cone[2]})
        bar->setMaximum(cone_image_height);
    // The intensity bar sits 10 px left of the cone image and reaches 25 px above and below it.
    Scroll_intensite->setGeometry(cone_left - 10, cone_top - 25, 10, cone_image_height + 50);
    Lab_intensite->move(Scroll_intensite->x() - 5, Scroll_intensite->y() - 15);
    Lab_cone->raise();
}

// ---------------------------------------------------------------------------------------
// Start-up

void RetinaPage::place_markers_at_startup() {
    for (ImageView* v : {Pan_vert1, Pan_vert2})
        v->setGeometry(v->x(), cone_curve_image_->y(), v->width(), cone_curve_image_->height());
}

void RetinaPage::free_cone_sheets() {
    // Each slot is released first, then anything still waiting for Timer_detruit_feuille is
    // forgotten.
    for (int i = 0; i < sheet_slots; ++i) release_sheet(i);
    feuilles_a_detruire_.clear();
}

void RetinaPage::set_options_window(ConeSheetOptionsWindow* w) {
    options_window_ = w;
}

void RetinaPage::Imageproduite1Click() {
    // Nothing happens until set_options_window has supplied a window.
    if (!options_window_) return;
    options_window_->show();
    options_window_->raise();
}

// ---------------------------------------------------------------------------------------
// Cone model file

void RetinaPage::Lecture1Click() {
    lec_cones(QString());
}

void RetinaPage::lec_cones(const QString& file) {
    QString path = file;
    // An empty argument means asking the user, and a cancelled dialog leaves the path empty.
    if (path.isEmpty())
        path = ask_open_file ? ask_open_file(QString::fromUtf8("Lecture d'un modèle de cônes"),
                                             state_.data_folder + QStringLiteral("*.con"))
                             : QString();
    if (!path.isEmpty()) {
        // Read whole before anything changes: a bad file leaves the model, the gains, the
        // file name and the drawn curves as they were.
        ConeModel loaded;
        try {
            loaded = read_con_file(path);
        } catch (const std::exception& e) {
            report(QString::fromStdString(e.what()));
            return;
        }
        // Every bar goes back to position 0. Their valueChanged handlers run only for bars that
        // actually move.
        Scroll_intensite->setValue(0);
        for (QScrollBar* bar : Scroll_cone) bar->setValue(0);
        Lab_nom_fic->setText(QFileInfo(path).fileName());
        Lab_nom_fic->adjustSize();
        // The file name is right-aligned with the cone image, 15 px above it.
        Lab_nom_fic->move(
            cone_curve_image_->x() + cone_curve_image_->width() - Lab_nom_fic->width(),
            cone_curve_image_->y() - 15);
        Lab_nom_fic->show();
        Scroll_intensite->setValue(0);
        // Called directly so the gains and curves are shown again even when no bar changed
        // position.
        Scroll_intensiteChange();
        model_ = loaded;
        editor_.forget_points();
    }
    // This runs whether or not a file was read, as does putting the markers back at the
    // bottom-left of the cone image.
    SpeedButton4Click();
    for (ShapeWidget* m : cone_markers_)
        m->move(cone_curve_image_->x() + 5,
                cone_curve_image_->y() + cone_curve_image_->height() - 5);
}

void RetinaPage::Sauve1Click() {
    QString path = ask_save_file ? ask_save_file(QString::fromUtf8("Sauver un modèle de cônes"),
                                                 state_.data_folder + QStringLiteral("*.con"))
                                 : QString();
    if (path.isEmpty()) return;
    // A name typed without a suffix gets ".con" added. A name with any other suffix is kept as it
    // is.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".con");
    try {
        write_con_file(model_, path);
    } catch (const std::exception& e) {
        report(QString::fromStdString(e.what()));
        return;
    }
    // The label changes only after a successful write.
    Lab_nom_fic->setText(QFileInfo(path).fileName());
    Lab_nom_fic->adjustSize();
    Lab_nom_fic->move(cone_curve_image_->x() + cone_curve_image_->width() - Lab_nom_fic->width(),
                      cone_curve_image_->y() - 15);
    Lab_nom_fic->show();
}

void RetinaPage::Nouveau1Click() {
    reset_cone_image();
    cone_curve_image_->update();
    Lab_nom_fic->clear();
    // The model, the placed points and both lists are cleared after the image is reset.
    model_.clear();
    editor_.forget_points();
    Memo1->clear();
    Memo_ambiguite->clear();
    update();
}

// ---------------------------------------------------------------------------------------
// Gains and the sweep

void RetinaPage::restart_countdown(QTimer* timer, int& counter) {
    // A restart clears the count but leaves a running timer's phase alone. The timer's handler
    // acts only after ten ticks in a row with no restart. At 100 ms a tick, that is about one
    // second after the last change.
    counter = 0;
    if (!timer->isActive()) timer->start();
}

void RetinaPage::scroll_intchange() {
    restart_countdown(Timer_scroll_change, compteur_intensite_);
    const double g = gain_of_position(Scroll_intensite->value(), Scroll_intensite->maximum());
    // One global gain is given to all three cones at once. The cone bars catch up when
    // Timer_scroll_change runs out.
    gains_.cone = {g, g, g};
    gains_.intensite_globale = g;
    show_gains_and_curves();
}

void RetinaPage::Timer_scroll_changeTimer() {
    ++compteur_intensite_;
    // Fewer than ten quiet ticks: keep waiting.
    if (compteur_intensite_ < 10) return;
    Timer_scroll_change->stop();
    // The copied positions must not overwrite the gains the global bar has just set.
    for (QScrollBar* bar : Scroll_cone) bar->setValue(Scroll_intensite->value());
    // The count is cleared only after the copies. Each setValue above calls
    // Scroll_intensiteChange, which still sees 10 and so leaves gains_.cone alone.
    compteur_intensite_ = 0;
}

void RetinaPage::Scroll_intensiteChange() {
    restart_countdown(Timer_scroll_change2, compteur_calcul_);
    // Cone gains follow their own bars except while Timer_scroll_change is copying positions.
    // Either way the global gain is always read from its bar.
    if (compteur_intensite_ < 10)
        for (int c = 0; c < 3; ++c)
            gains_.cone[c] = gain_of_position(Scroll_cone[c]->value(), Scroll_intensite->maximum());
    gains_.intensite_globale =
        gain_of_position(Scroll_intensite->value(), Scroll_intensite->maximum());
    show_gains_and_curves();
}

void RetinaPage::show_gains_and_curves() {
    for (int c = 0; c < 3; ++c) {
        // Centred under its bar: the three labels sit side by side with little room.
        QLabel* label = gain_labels_[c];
        label->setText(percent_text(gains_.cone[c]));
        label->adjustSize();
        // Centre of the bar. The label is moved so that its middle sits there, whatever width the
        // new text has.
        const int centre = Scroll_cone[c]->x() + Scroll_cone[c]->width() / 2;
        label->move(centre - label->width() / 2, label->y());
    }
    Lab_intensite->setText(percent_text(gains_.intensite_globale));
    Lab_intensite->adjustSize();
    reset_cone_image();
    affiche_ligne();
    for (int c = 0; c < 3; ++c)
        cone_markers_[c]->move(cone_markers_[c]->x(), cone_marker_top(gains_.cone[c], y_courbe_[c],
                                                                      cone_curve_image_->y()));
    update();
}

void RetinaPage::Timer_scroll_change2Timer() {
    ++compteur_calcul_;
    if (compteur_calcul_ < 10) return;
    Timer_scroll_change2->stop();
    compteur_calcul_ = 0;
    // About 200 ms of quiet at 20 ms a tick, then the full sweep.
    calcul_reponse_merde();
}

void RetinaPage::btn_calcul_reponseClick() {
    calcul_reponse_merde();
}

void RetinaPage::calcul_reponse_merde() {
    Memo_ambiguite->clear();
    Memo_ambiguite->hide();
    // The sweep works out all 481 columns from the current model and gains. Memo1 gets one line
    // per column, column 0 first.
    responses_ = sweep(model_, gains_);
    Memo1->setPlainText(responses_.memo_lines.join(QLatin1Char('\n')));
    draw_pathway_graph();
    update();
}

void RetinaPage::draw_pathway_graph() {
    QImage& img = pathway_image_->image();
    // Starting again from the background copy clears the dots of the previous sweep.
    img = pathway_copy_;
    canvas::Canvas cv(img);
    cv.brush = {background_, false};
    const colour::ColourValue grey = colour::colour_value(128, 128, 128);
    for (const PathwayColumn& col :
         remplissage_voies(model_, gains_, 1, colour::last_column, pathway_height)) {
        const int x = col.column;
        const std::pair<double, colour::ColourValue> dots[3] = {
            {col.row_konio, blue}, {col.row_parvo, red}, {col.row_magno, grey}};
        for (const auto& [row, colour] : dots) {
            cv.pen = {colour, 1};
            // Each dot is 4 px wide. Its top and bottom rows are rounded separately, so its height
            // can be 2 or 3 rows.
            cv.ellipse(x - 2, colour::round_int(row), x + 2, colour::round_int(row + 2));
        }
    }
    cv.font = canvas::program_font(QStringLiteral("MS Sans Serif"), 11);
    const colour::ColourValue legend_colours[3] = {blue, red, grey};
    const auto legends = pathway_legends();
    for (int i = 0; i < 3; ++i) {
        cv.pen = {legend_colours[i], 1};
        cv.text_out(legends[i].x, legends[i].y, legends[i].text);
    }
    pathway_image_->update();
}

// ---------------------------------------------------------------------------------------
// Event routing for the memos

bool RetinaPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Memo1->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        // The word under the mouse, delimited by blanks, such as "0.3042[120".
        auto* e = static_cast<QMouseEvent*>(event);
        QTextCursor cursor = Memo1->cursorForPosition(e->position().toPoint());
        const QString line = cursor.block().text();
        // Starting from the caret, the word is extended left and right over characters that are
        // not spaces.
        int start = cursor.positionInBlock(), end = start;
        while (start > 0 && !line.at(start - 1).isSpace()) --start;
        while (end < line.size() && !line.at(end).isSpace()) ++end;
        cursor.setPosition(cursor.block().position() + start);
        cursor.setPosition(cursor.block().position() + end, QTextCursor::KeepAnchor);
        Memo1->setTextCursor(cursor);
        Memo1DblClick(line.mid(start, end - start));
        // The event is consumed, so the editor's own double-click selection does not replace this
        // one.
        return true;
    }
    if (watched == Memo_ambiguite2->viewport() && event->type() == QEvent::MouseButtonRelease) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            // The press has already placed the caret on the clicked line.
            Memo_ambiguite2Click();
        }
        // Not consumed, so the memo still handles the click as usual.
        return false;
    }
    if (watched == Memo_ambiguite2 && event->type() == QEvent::KeyPress) {
        Memo_ambiguite2KeyDown(static_cast<QKeyEvent*>(event)->key());
        // The key is reported first, and then the editor still processes it.
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

void RetinaPage::mouseMoveEvent(QMouseEvent* e) {
    FormMouseMove();
    // Accepted so the move does not travel on to the parent widget.
    e->accept();
}

}  // namespace tessaline::retina
