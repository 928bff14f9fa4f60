/*
 * Builds the contrast page: two honeycomb pictures redrawn from the saturation and lightness
 * sliders, red hexagons that the user creates, drags and drops onto the sorted honeycomb, and
 * floating groups that recolour or resize them. Each created hexagon is a PictureControl in
 * hexagons_ paired with a record in records_; both are numbered from 1, and the control's tag
 * holds its number. Mouse events reach the hexa handlers through the controls' callbacks and share
 * the application state's drag flag. The chart, HSL and size groups save what they change, so
 * cancelling restores it.
 */
#include "contrast/contrast_page.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

#include "canvas/pixels.h"
#include "colour/hsl.h"
#include "colour/rounding.h"
#include "core/app_state.h"
#include "core/image_drag.h"
#include "ui/container_drag.h"
#include "ui/controls.h"
#include "ui/picture_control.h"

namespace tessaline::contrast {
namespace {

using ui::make_button;
using ui::make_label;
using ui::named;
using ui::set_tag;

// The page menu opened on the designer's screen 10 pixels right and 70 pixels below the page's
// own corner; the positions the program computes from a menu's place keep that offset.
const QPoint menu_offset(10, 70);
// Every new hexagon is drawn in this colour, and the chart's red bar uses it too.
constexpr colour::ColourValue pure_red = colour::colour_value(255, 0, 0);

// A vertical slider 0-100 with its maximum (position 0) at the top.
QScrollBar* make_slider(QWidget* parent, const char* name, QRect at) {
    auto* bar = named(new QScrollBar(Qt::Vertical, parent), name);
    // Position 0 is the top and shows the maximum, as on the colour bars; the labels print 100 -
    // position.
    bar->setRange(0, 100);
    bar->setPageStep(10);
    bar->setGeometry(at);
    return bar;
}

QFrame* make_bar(QWidget* parent, const char* name, colour::ColourValue colour, QRect at) {
    auto* bar = named(new QFrame(parent), name);
    bar->setFrameShape(QFrame::Box);
    bar->setAutoFillBackground(true);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(canvas::to_qrgb(colour)));
    bar->setPalette(palette);
    bar->setGeometry(at);
    return bar;
}

QString two_decimals(double value) {
    return QString::number(value, 'f', 2);
}

}  // namespace

ContrastPage::ContrastPage(core::AppState& state, QWidget* parent)
    : QWidget(parent), state_(state) {
    setObjectName(QStringLiteral("page_contraste"));
    build_controls();
    build_menu();
    set_language_tags();

    // The honeycomb's first colours; moving the lightness slider to them starts the timer that
    // draws the sorted honeycomb once the start-up has made its image.
    honeycomb_.lum_alveoles = 0.7;
    honeycomb_.sat_alveoles = 1.0;
    // Setting the sliders fires their change handlers. The saturation position for 1.0 is 0, the
    // slider's starting value, so only the lightness slider emits a change, and that starts the
    // redraw timer.
    Scroll_lum->setValue(position_of_fraction(honeycomb_.lum_alveoles));
    Scroll_sat->setValue(position_of_fraction(honeycomb_.sat_alveoles));
}

ContrastPage::~ContrastPage() = default;

// ---------------------------------------------------------------------------------------
// Controls

void ContrastPage::build_controls() {
    for (int i = 0; i < 2; ++i) {
        auto* image = new ui::PictureControl(this);
        image->setObjectName(QStringLiteral("imalveole%1").arg(i));
        image->setGeometry(Honeycomb::image_rect(i));
        image->setMouseTracking(true);
        // A pixel is read only when picture_point succeeds, so moves that miss the picture leave
        // the read-out as it was.
        image->on_move = [this, image](QMouseEvent* e) {
            QPoint at;
            if (image->picture_point(e->position().toPoint(), at))
                show_readout(canvas::pixel(image->image(), at.x(), at.y()));
        };
        // The honeycomb images stay hidden until creer_imalveole makes them; it then shows them
        // unless the hide box is ticked.
        image->hide();
        imalveole_[i] = image;
    }

    GroupBox5 = named(new QGroupBox(QStringLiteral("Sat.     Lum."), this), "GroupBox5");
    GroupBox5->setGeometry(2, 20, 66, 262);
    // The heading spans both sliders in the narrow margin left of the honeycomb.
    QFont heading = GroupBox5->font();
    heading.setPointSizeF(heading.pointSizeF() * 0.8);
    GroupBox5->setFont(heading);
    Scroll_sat = make_slider(GroupBox5, "Scroll_sat", {10, 24, 17, 200});
    Scroll_lum = make_slider(GroupBox5, "Scroll_lum", {40, 24, 17, 200});
    Lab_sat = make_label(GroupBox5, "Lab_sat", QStringLiteral("100"), {6, 232, 28, 20});
    Lab_lum = make_label(GroupBox5, "Lab_lum", QStringLiteral("100"), {36, 232, 28, 20});
    // A slider change only updates its label and starts the timer; the redraw itself waits for
    // Timer_change_sat_lumTimer.
    connect(Scroll_sat, &QScrollBar::valueChanged, this, [this] { Scroll_satChange(); });
    connect(Scroll_lum, &QScrollBar::valueChanged, this, [this] { Scroll_lumChange(); });

    btn_tri = make_button(this, "btn_tri", QStringLiteral("Trier"), {2, 292, 66, 25});
    btn_tri->setToolTip(QString::fromUtf8("Redessiner les alvéoles triées"));
    Speed_copier = make_button(this, "Speed_copier", QStringLiteral("Copier"), {2, 322, 66, 25});
    Speed_copier->setToolTip(QString::fromUtf8("Copier les alvéoles dans le second nid"));
    Speed_aleat = make_button(this, "Speed_aleat", QStringLiteral("Aleat"), {2, 352, 66, 25});
    Speed_aleat->setToolTip(QString::fromUtf8("Copier les alvéoles mélangées au hasard"));
    connect(btn_tri, &QPushButton::clicked, this, [this] { btn_triClick(); });
    connect(Speed_copier, &QPushButton::clicked, this, [this] { Speed_copierClick(); });
    connect(Speed_aleat, &QPushButton::clicked, this, [this] { Speed_aleatClick(); });

    Unicolor = named(new QCheckBox(QStringLiteral("Unicolor"), this), "Unicolor");
    Unicolor->setGeometry(540, 458, 90, 22);
    connect(Unicolor, &QCheckBox::clicked, this, [this] { UnicolorClick(); });
    Check_masquer_alveoles = named(new QCheckBox(QString::fromUtf8("Masquer les alvéoles"), this),
                                   "Check_masquer_alveoles");
    Check_masquer_alveoles->setGeometry(640, 458, 170, 22);
    Check_masquer_alveoles->setToolTip(
        QString::fromUtf8("Sans leur entourage, les hexagones se comparent seuls"));
    connect(Check_masquer_alveoles, &QCheckBox::clicked, this,
            [this] { Check_masquer_alveolesClick(); });
    Lab_rvb = make_label(this, "Lab_rvb", QStringLiteral("R V B"), {820, 458, 160, 22});
    Lab_rvb->setToolTip(QString::fromUtf8("Composantes de la couleur sous la souris"));

    Timer_change_sat_lum = named(new QTimer(this), "Timer_change_sat_lum");
    // While running it ticks every 100 ms; the tick handler stops it once the sliders have settled
    // and the redraw is done.
    Timer_change_sat_lum->setInterval(100);
    connect(Timer_change_sat_lum, &QTimer::timeout, this, [this] { Timer_change_sat_lumTimer(); });

    // The colour chart with the bars of the colour under the mouse.
    Panel1 = named(new QFrame(this), "Panel1");
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    Panel1->setAutoFillBackground(true);
    Panel1->setGeometry(540, 518, 152, 104);
    Panel1->setMouseTracking(true);
    Panel1->installEventFilter(this);
    // The panel can be dragged by itself, its group box and the group's labels, but not by the
    // chart, whose moves and presses pick colours instead.
    ui::install_container_drag(Panel1, Panel1);
    Ima_hg = named(new ui::PictureControl(Panel1), "Ima_hg");
    Ima_hg->set_image(colour_chart());
    Ima_hg->move(5, 5);
    Ima_hg->setMouseTracking(true);
    Ima_hg->setCursor(Qt::CrossCursor);
    // Chart coordinates go straight to Ima_hgMouseMove, which checks them against the picture.
    Ima_hg->on_move = [this](QMouseEvent* e) {
        const QPoint p = e->position().toPoint();
        Ima_hgMouseMove(p.x(), p.y());
    };
    // Only a left press confirms a colour; other buttons do nothing here.
    Ima_hg->on_press = [this](QMouseEvent* e) {
        if (e->button() == Qt::LeftButton) Ima_hgMouseDown();
    };
    GroupBox4 = named(new QGroupBox(Panel1), "GroupBox4");
    GroupBox4->setGeometry(53, 3, 95, 70);
    // The bars start one pixel wide; show_bars sets each width from its component.
    Shape_rouge = make_bar(GroupBox4, "Shape_rouge", pure_red, {4, 10, 1, 12});
    Shape_vert = make_bar(GroupBox4, "Shape_vert", colour::colour_value(0, 255, 0), {4, 30, 1, 12});
    Shape_bleu = make_bar(GroupBox4, "Shape_bleu", colour::colour_value(0, 0, 255), {4, 50, 1, 12});
    Lab_rouge = make_label(GroupBox4, "Lab_rouge", QString(), {68, 8, 26, 16});
    Lab_vert = make_label(GroupBox4, "Lab_vert", QString(), {68, 28, 26, 16});
    Lab_bleu = make_label(GroupBox4, "Lab_bleu", QString(), {68, 48, 26, 16});
    SpeedButton7 = make_button(Panel1, "SpeedButton7", QStringLiteral("X"), {124, 76, 24, 22});
    SpeedButton7->setToolTip(QStringLiteral("Annuler"));
    connect(SpeedButton7, &QPushButton::clicked, this, [this] { SpeedButton7Click(); });
    ui::install_container_drag(Panel1, GroupBox4);
    for (QLabel* label : GroupBox4->findChildren<QLabel*>())
        ui::install_container_drag(Panel1, label);
    Panel1->hide();

    // The ramp picture starts hidden. UnicolorClick shows it, and Ima_hgMouseMove redraws it while
    // cadre_image7_ is set.
    Image7 = named(new ui::PictureControl(this), "Image7");
    Image7->set_image(framed_white(441, 250));
    Image7->move(70, 455);
    Image7->hide();

    Group_hsl = named(new QGroupBox(QStringLiteral("Coul.   Sat.     Lum."), this), "Group_hsl");
    Group_hsl->setGeometry(0, 0, 130, 200);
    Scroll_coul_hexa_cree = make_slider(Group_hsl, "Scroll_coul_hexa_cree", {12, 24, 17, 120});
    Scroll_sat_hexa_cree = make_slider(Group_hsl, "Scroll_sat_hexa_cree", {52, 24, 17, 120});
    Scroll_lum_hexa_cree = make_slider(Group_hsl, "Scroll_lum_hexa_cree", {92, 24, 17, 120});
    Lab_coul_hexa_cree = make_label(Group_hsl, "Lab_coul_hexa_cree", QString(), {6, 148, 36, 16});
    Lab_sat_hexa_cree = make_label(Group_hsl, "Lab_sat_hexa_cree", QString(), {46, 148, 36, 16});
    Lab_lum_hexa_cree = make_label(Group_hsl, "Lab_lum_hexa_cree", QString(), {86, 148, 36, 16});
    SpeedButton9 = make_button(Group_hsl, "SpeedButton9", QStringLiteral("OK"), {6, 170, 36, 24});
    SpeedButton10 =
        make_button(Group_hsl, "SpeedButton10", QStringLiteral("Annul."), {46, 170, 48, 24});
    SpeedButton8 = make_button(Group_hsl, "SpeedButton8", QStringLiteral("X"), {98, 170, 26, 24});
    // The three sliders share one handler that reads all three positions, so moving any of them
    // recolours from the full triple.
    for (QScrollBar* bar : {Scroll_coul_hexa_cree, Scroll_sat_hexa_cree, Scroll_lum_hexa_cree})
        connect(bar, &QScrollBar::valueChanged, this, [this] { Scroll_coul_hexa_creeChange(); });
    connect(SpeedButton9, &QPushButton::clicked, this, [this] { SpeedButton9Click(); });
    connect(SpeedButton10, &QPushButton::clicked, this, [this] { SpeedButton10Click(); });
    // The X button cancels exactly as Annul. does.
    connect(SpeedButton8, &QPushButton::clicked, this, [this] { SpeedButton10Click(); });
    Group_hsl->hide();

    Group_taille_hexa = named(new QGroupBox(QStringLiteral("Taille"), this), "Group_taille_hexa");
    Group_taille_hexa->setGeometry(0, 0, 80, 200);
    Scroll_taille_hexa = make_slider(Group_taille_hexa, "Scroll_taille_hexa", {12, 24, 17, 120});
    // Position 50 is the neutral size: the label shows (100 - 50) / 50 = 1.00.
    Scroll_taille_hexa->setValue(50);
    Lab_taille_hexa =
        make_label(Group_taille_hexa, "Lab_taille_hexa", QStringLiteral("1.00"), {36, 70, 40, 16});
    SpeedButton15 =
        make_button(Group_taille_hexa, "SpeedButton15", QStringLiteral("OK"), {6, 170, 36, 24});
    SpeedButton14 =
        make_button(Group_taille_hexa, "SpeedButton14", QStringLiteral("x"), {46, 170, 28, 24});
    connect(Scroll_taille_hexa, &QScrollBar::valueChanged, this,
            [this] { Scroll_taille_hexaChange(); });
    connect(SpeedButton15, &QPushButton::clicked, this, [this] { SpeedButton15Click(); });
    connect(SpeedButton14, &QPushButton::clicked, this, [this] { SpeedButton14Click(); });
    Group_taille_hexa->hide();

    // The floating groups are moved by their frame or their labels, and hide what they cover.
    for (QGroupBox* group : {GroupBox5, Group_hsl, Group_taille_hexa}) {
        group->setAutoFillBackground(true);
        ui::install_container_drag(group, group);
        for (QLabel* label : group->findChildren<QLabel*>())
            ui::install_container_drag(group, label);
    }
}

void ContrastPage::build_menu() {
    PopupMenu4 = named(new QMenu(this), "PopupMenu4");
    // Each entry carries a tag and a member-function pointer. The pointer is copied into the
    // lambda because the array ends with build_menu.
    const struct {
        const char* name;
        const char* caption;
        int tag;
        void (ContrastPage::*handler)();
    } items[] = {
        {"changerlacouleur1", "Changer la couleur de l'hexagone (RVB)", 71,
         &ContrastPage::changerlacouleur1Click},
        {"Changerlacouleurdeshexagonescres1", "Changer la couleur des hexagones créés (RVB)", 72,
         &ContrastPage::Changerlacouleurdeshexagonescres1Click},
        {"ChangerleHSL1", "Changer le HSL de l'hexagone", 73, &ContrastPage::ChangerleHSL1Click},
        {"ChangerleHSLdeshexagonescres1", "Changer le HSL des hexagones créés", 74,
         &ContrastPage::ChangerleHSLdeshexagonescres1Click},
        {"Changerlatailledelhexagone1", "Changer la taille de l'hexagone", 75,
         &ContrastPage::Changerlatailledelhexagone1Click},
        {"Changerlatailledeshexagonescres1", "Changer la taille des hexagones créés", 76,
         &ContrastPage::Changerlatailledeshexagonescres1Click},
        {"Cloner1", "Cloner", 77, &ContrastPage::Cloner1Click},
        {"Supprimerlhexagone1", "Supprimer l'hexagone", 78,
         &ContrastPage::Supprimerlhexagone1Click},
    };
    for (const auto& item : items) {
        QAction* action = PopupMenu4->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        set_tag(action, item.tag);
        const auto handler = item.handler;
        connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    }
    QMenu* rotation = PopupMenu4->addMenu(QStringLiteral("Rotation autour de l'hexagone"));
    rotation->setObjectName(QStringLiteral("Rotationautourdelhexagone1_menu"));
    // The submenu's own action is kept, so the whole rotation entry can be enabled or disabled
    // from the hexagon's cell.
    Rotationautourdelhexagone1 = rotation->menuAction();
    Rotationautourdelhexagone1->setObjectName(QStringLiteral("Rotationautourdelhexagone1"));
    set_tag(Rotationautourdelhexagone1, 79);
    const struct {
        const char* name;
        const char* caption;
        int tag;
        int steps;
    } turns[] = {{"deuncran1", "De un cran", 790, 1},
                 {"Dedeuxcrans1", "De deux crans", 791, 2},
                 {"Detroiscrans1", "De trois crans", 793, 3}};
    for (const auto& turn : turns) {
        QAction* action = rotation->addAction(QString::fromUtf8(turn.caption));
        action->setObjectName(QString::fromLatin1(turn.name));
        set_tag(action, turn.tag);
        // The step count is copied before capture, for the same reason as the handlers above.
        const int steps = turn.steps;
        connect(action, &QAction::triggered, this, [this, steps] { Rotation(steps); });
    }
}

void ContrastPage::set_language_tags() {
    set_tag(Speed_copier, 13);
    set_tag(SpeedButton10, 10);
}

QSize ContrastPage::window_size() const {
    // These are the bounds that hexaMouseMove passes to deplace_image, taken from the top-level
    // window rather than the page.
    return window()->size();
}

// A floating group opens where the program puts it, but never out of the page's reach.
void ContrastPage::place_group(QWidget* group, QPoint at) {
    // A page not yet sized skips the clamp. Otherwise a 130-wide group asked for at x = 950 on a
    // 1000-wide page moves to x = 870, and a group wider than the page is held at 0 by the inner
    // max.
    if (width() > 0 && height() > 0) {
        at.setX(std::clamp(at.x(), 0, std::max(0, width() - group->width())));
        at.setY(std::clamp(at.y(), 0, std::max(0, height() - group->height())));
    }
    group->move(at);
    group->show();
    group->raise();
}

// Moves over the chart's panel outside the chart itself take the preview back.
bool ContrastPage::eventFilter(QObject* watched, QEvent* event) {
    // Only events addressed to Panel1 itself are caught here. Returning true ends the move there.
    if (watched == Panel1 && event->type() == QEvent::MouseMove) {
        event->accept();
        Panel1MouseMove();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool ContrastPage::visible_group(const QWidget* group) const {
    // isVisibleTo(this) looks at the group's own shown or hidden state relative to the page, so it
    // gives the same answer before the page itself is on screen.
    return group->isVisibleTo(this);
}

ui::PictureControl* ContrastPage::hexagon(int k) const {
    // Number k is at index k - 1. An invalid number gives nullptr, which draw_hexagon checks; most
    // other callers test records_.valid first.
    return records_.valid(k) ? hexagons_[k - 1] : nullptr;
}

// ---------------------------------------------------------------------------------------
// Honeycombs

void ContrastPage::startup() {
    // create_hexagon and the colour reads take their sizes from this geometry, so startup must run
    // before any hexagon is made.
    honeycomb_.set_geometry(25.0);
    creer_imalveole(0, 1, false);
}

void ContrastPage::creer_imalveole(int first, int last, bool recreate) {
    // The range is clamped to the two images, so (0, 1) covers both and numbers outside it do
    // nothing.
    for (int i = std::max(first, 0); i <= std::min(last, 1); ++i) {
        // Without recreate, an image already made is kept, so the start-up call does not wipe one
        // that a redraw has already drawn.
        if (image_created_[i] && !recreate) continue;
        ui::PictureControl* image = imalveole_[i];
        image->set_image(
            canvas::make_image(Honeycomb::image_width, Honeycomb::image_height, colour::white));
        image->move(Honeycomb::image_rect(i).topLeft());
        // A new image follows the hide box, so recreating it does not reveal a hidden honeycomb.
        image->setVisible(!Check_masquer_alveoles->isChecked());
        // The redraw timer waits for image_created_[0] before drawing anything.
        image_created_[i] = true;
    }
}

void ContrastPage::afficher_alveoles_triees() {
    honeycomb_.fill_sorted();
    // imalveole_[0] always shows honeycomb_.alveoles; Rotation later redraws only the cells it
    // changed, in this same image.
    imalveole_[0]->set_image(honeycomb_.draw(honeycomb_.alveoles));
}

void ContrastPage::btn_triClick() {
    creer_imalveole(0, 0, true);
    afficher_alveoles_triees();
    // The positions just drawn are remembered, so the timer's next comparison starts from what is
    // shown.
    remembered_sat_position_ = Scroll_sat->value();
    remembered_lum_position_ = Scroll_lum->value();
}

void ContrastPage::copie_melange(bool shuffle) {
    // Only the second image is recreated and redrawn, from the copy; the sorted image is left
    // untouched.
    honeycomb_.copie_melange(shuffle, [this](int n) { return state_.random(n); });
    creer_imalveole(1, 1, true);
    imalveole_[1]->set_image(honeycomb_.draw(honeycomb_.alveoles_copie));
}

void ContrastPage::Speed_copierClick() {
    copie_melange(false);
    mettre_hexa_avant_plan();
}

void ContrastPage::Speed_aleatClick() {
    copie_melange(true);
    mettre_hexa_avant_plan();
}

// The editing groups float above the hexagons they edit.
void ContrastPage::mettre_hexa_avant_plan() {
    // Hexagons are raised in list order, so a later one lies over earlier ones; visible groups are
    // raised after them to stay on top.
    for (ui::PictureControl* h : hexagons_) h->raise();
    for (QWidget* group :
         {static_cast<QWidget*>(Image7), static_cast<QWidget*>(Panel1),
          static_cast<QWidget*>(Group_hsl), static_cast<QWidget*>(Group_taille_hexa)})
        if (visible_group(group)) group->raise();
}

void ContrastPage::Scroll_satChange() {
    // With position 0 at the top the label reads 100. The timer is started only when idle, since
    // restarting it at each step of a drag would keep pushing its tick back.
    Lab_sat->setText(QString::number(100 - Scroll_sat->value()));
    if (!Timer_change_sat_lum->isActive()) Timer_change_sat_lum->start();
}

void ContrastPage::Scroll_lumChange() {
    Lab_lum->setText(QString::number(100 - Scroll_lum->value()));
    if (!Timer_change_sat_lum->isActive()) Timer_change_sat_lum->start();
}

// Redraws only once the sliders have been still for a whole tick: dragging one would
// otherwise redraw the 456 cells at every step.
void ContrastPage::Timer_change_sat_lumTimer() {
    if (!Timer_change_sat_lum->isActive()) return;
    const bool still = Scroll_sat->value() == remembered_sat_position_ &&
                       Scroll_lum->value() == remembered_lum_position_;
    // Before the start-up has made the honeycomb image the tick waits for it.
    if (still && image_created_[0]) {
        Timer_change_sat_lum->stop();
        // Each fraction is (255 - position) / 255; position 0 gives 1.0.
        honeycomb_.lum_alveoles = fraction_of_position(Scroll_lum->value());
        honeycomb_.sat_alveoles = fraction_of_position(Scroll_sat->value());
        btn_triClick();
        // The honeycomb images go to the bottom, so that created hexagons and the groups, raised
        // next, lie over them.
        for (ui::PictureControl* image : imalveole_) image->lower();
        mettre_hexa_avant_plan();
    }
    // While a slider is still moving, these saved positions are what the next tick compares
    // against, so a single redraw follows the first tick that finds both sliders unmoved.
    remembered_sat_position_ = Scroll_sat->value();
    remembered_lum_position_ = Scroll_lum->value();
}

void ContrastPage::Check_masquer_alveolesClick() {
    const bool hidden = Check_masquer_alveoles->isChecked();
    // An image not yet created stays hidden; creer_imalveole applies the box when it makes the
    // image.
    for (int i = 0; i < 2; ++i)
        if (image_created_[i]) imalveole_[i]->setVisible(!hidden);
}

void ContrastPage::show_readout(colour::ColourValue colour) {
    const colour::Rgb c = colour::components(colour);
    // Pure red reads "R V B : 255 0 0".
    Lab_rvb->setText(QStringLiteral("R V B : %1 %2 %3").arg(c.r).arg(c.g).arg(c.b));
}

// ---------------------------------------------------------------------------------------
// Created hexagons

int ContrastPage::create_hexagon(QPoint top_left) {
    const HoneycombGeometry& g = honeycomb_.geometry();
    QImage picture = blank_hexagon_image(g);
    draw_created_hexagon(picture, g, pure_red);
    // records_.add returns the new number, counted from 1. The record starts with a default Cell
    // until drop sets it.
    const int k = records_.add({pure_red, Cell{}, picture.width(), picture.height()});
    auto* control = new ui::PictureControl(this);
    control->setObjectName(QStringLiteral("hexagone"));
    control->set_white_transparent(true);
    control->set_image(picture);
    control->set_stretch(true);
    control->setGeometry(QRect(top_left, picture.size()));
    control->setMouseTracking(true);
    control->setCursor(Qt::PointingHandCursor);
    control->own_context_menu = true;
    // The control's number changes when an earlier hexagon is deleted, so the handlers read
    // it from its tag at each event.
    auto number = [control] { return control->property("tag").toInt(); };
    control->on_press = [this, number](QMouseEvent* e) {
        const QPoint p = e->position().toPoint();
        hexaMouseDown(number(), p.x(), p.y());
    };
    control->on_move = [this, number, control](QMouseEvent* e) {
        const QPoint p = e->position().toPoint();
        // During a drag the move goes to the drag. Otherwise the read-out shows the hexagon's own
        // colour rather than the pixel under the mouse.
        if (state_.drag.dragging)
            hexaMouseMove(number(), p.x(), p.y());
        else
            show_readout(created_hexagon_colour(control->image(), honeycomb_.geometry()));
    };
    control->on_release = [this, number, control](QMouseEvent* e) {
        // current_ == number() checks that the released hexagon is still the current one after the
        // drop.
        hexaMouseUp(number());
        // The menu opens once the drop is done, so no drag is left running under it.
        if (e->button() == Qt::RightButton && current_ == number())
            PopupMenu4Popup(control->mapTo(this, e->position().toPoint()));
    };
    // records_ and hexagons_ grow together here, so record k stays paired with control k - 1, as
    // hexagon(k) requires.
    hexagons_.append(control);
    set_tag(control, k);
    control->show();
    control->raise();
    return k;
}

int ContrastPage::Nouvelhexagone1Click(QPoint where) {
    // Open groups edit the previous current hexagon, so they are cancelled before a new one takes
    // over.
    cancel_open_groups();
    // popup_position_ keeps the menu offset, and the hexagon goes at where itself; Cloner1Click
    // uses the same rule to place a clone.
    popup_position_ = where + menu_offset;
    const int k = create_hexagon(popup_position_ - menu_offset);
    repaint();
    set_current(k);
    // Dropping at once snaps the new hexagon onto a cell if it lands on the sorted honeycomb, and
    // records its cell either way.
    drop(k);
    return k;
}

void ContrastPage::set_current(int k) {
    // Groups are cancelled while current_ still names the hexagon they edit. An invalid k leaves
    // no current hexagon (0).
    if (k != current_) cancel_open_groups();
    current_ = records_.valid(k) ? k : 0;
}

void ContrastPage::hexaMouseDown(int k, int x, int y) {
    if (!records_.valid(k)) return;
    state_.drag.dragging = true;
    state_.drag.drag_start_x = x;
    state_.drag.drag_start_y = y;
    // Groups open for another hexagon are cancelled inside set_current, before this one's HSL is
    // loaded into the sliders.
    set_current(k);
    show_hsl_of_current();
    // open_chart places the chart from this corner.
    remembered_top_left_ = hexagon(k)->pos();
    // This follows the cell the hexagon had before the press; PopupMenu4Popup sets it again after
    // the drop.
    Rotationautourdelhexagone1->setEnabled(Honeycomb::rotatable(records_[k].cell));
    hexagon(k)->raise();
}

void ContrastPage::show_hsl_of_current() {
    if (!records_.valid(current_)) return;
    const colour::Hsl hsl = colour::couleur_vers_hsl(hexagon_colour(current_));
    // With the flag off, Scroll_coul_hexa_creeChange does nothing during these setValue calls.
    // Otherwise it would recolour the hexagon from a triple in which some sliders are not yet
    // updated.
    maj_scroll_hexa_ = false;
    const std::pair<QScrollBar*, double> bars[] = {{Scroll_coul_hexa_cree, hsl.h},
                                                   {Scroll_sat_hexa_cree, hsl.s},
                                                   {Scroll_lum_hexa_cree, hsl.l}};
    for (const auto& [bar, value] : bars) {
        bar->setValue(position_of_fraction(value));
        bar->repaint();
    }
    maj_scroll_hexa_ = true;
}

void ContrastPage::hexaMouseMove(int k, int x, int y) {
    if (!state_.drag.dragging || !records_.valid(k)) return;
    ui::PictureControl* h = hexagon(k);
    // Event coordinates are relative to the hexagon, so the offset from the press point is what
    // moves it.
    h->move(core::deplace_image(h->pos(), h->size(), window_size(), {x, y},
                                {state_.drag.drag_start_x, state_.drag.drag_start_y}));
}

void ContrastPage::hexaMouseUp(int k) {
    // The drag flag is cleared even for an invalid number, so a deleted hexagon cannot leave a
    // drag running.
    if (records_.valid(k)) drop(k);
    state_.drag.dragging = false;
}

// A hexagon dropped with its corner on the sorted honeycomb lies exactly on the cell there;
// anywhere else it stays where it was left.
void ContrastPage::drop(int k) {
    ui::PictureControl* h = hexagon(k);
    // The cell is found from the hexagon's corner relative to the sorted honeycomb's rectangle.
    const Cell cell = honeycomb_.drop_cell(h->pos(), Honeycomb::image_rect(0));
    if (Honeycomb::in_grid(cell))
        h->move(honeycomb_.snapped_top_left(cell, Honeycomb::image_rect(0).topLeft()));
    // The record keeps the cell whether or not it is on the grid; the rotation entry is enabled
    // from it.
    records_[k].cell = cell;
}

void ContrastPage::PopupMenu4Popup(QPoint where) {
    if (!records_.valid(current_)) return;
    // The menu offset is added here and taken off again when a clone or group is placed.
    popup_position_ = where + menu_offset;
    // Decided now, after the drop: the press that selected the hexagon may have moved it.
    Rotationautourdelhexagone1->setEnabled(Honeycomb::rotatable(records_[current_].cell));
    // where is in page coordinates; the release handler maps the hexagon's point into them.
    PopupMenu4->popup(mapToGlobal(where));
}

void ContrastPage::Cloner1Click() {
    // The clone copies what the source shows once its open changes are undone.
    cancel_open_groups();
    const int source = current_;
    if (!records_.valid(source)) return;
    ui::PictureControl* s = hexagon(source);
    // The colour is read from the source's picture after the cancel has restored it.
    const colour::ColourValue colour = hexagon_colour(source);
    const int k = create_hexagon(popup_position_ - menu_offset);
    set_current(k);
    ui::PictureControl* h = hexagon(k);
    // The clone is repainted in the source's colour over the red that create_hexagon drew.
    h->edit([this, colour](QImage& picture) {
        draw_created_hexagon(picture, honeycomb_.geometry(), colour);
    });
    const HoneycombGeometry& g = honeycomb_.geometry();
    // The clone sits right of its source by 2a + s rounded (43.3 gives 43), at the same height and
    // with the same size.
    h->setGeometry(s->x() + colour::round_int(2.0 * g.a + g.s), s->y(), s->width(), s->height());
    // The record takes the source's colour and size instead of the red and picture size stored at
    // creation.
    records_[k].colour = colour;
    records_[k].width = s->width();
    records_[k].height = s->height();
    drop(k);
}

void ContrastPage::Supprimerlhexagone1Click() {
    const int k = current_;
    if (!records_.valid(k)) return;
    // The open groups belong to this hexagon: they are cancelled before it goes.
    cancel_open_groups();
    // takeAt(k - 1) takes the control out of the list before it is deleted. records_.remove keeps
    // the two sequences paired, and renumbering rewrites every tag for the handlers that read it
    // at each event.
    delete hexagons_.takeAt(k - 1);
    records_.remove(k);
    renumber_hexagons();
    current_ = 0;
}

void ContrastPage::renumber_hexagons() {
    // Tag i + 1 for index i restores the rule that number k is hexagons_[k - 1].
    for (int i = 0; i < hexagons_.size(); ++i) set_tag(hexagons_[i], i + 1);
}

void ContrastPage::Rotation(int steps) {
    if (!records_.valid(current_)) return;
    // rotate returns the cells it changed; an empty list leaves the picture as it is.
    const std::vector<Cell> changed = honeycomb_.rotate(records_[current_].cell, steps);
    if (changed.empty()) return;
    // Only the changed cells are redrawn, from honeycomb_.alveoles as rotate left it.
    imalveole_[0]->edit([this, &changed](QImage& image) {
        for (const Cell& cell : changed)
            honeycomb_.draw_cell(image, cell, honeycomb_.alveoles[cell.r][cell.c]);
    });
}

colour::ColourValue ContrastPage::hexagon_colour(int k) const {
    // The colour is read from the control's picture, not the record, so it includes a preview not
    // yet confirmed.
    return created_hexagon_colour(hexagon(k)->image(), honeycomb_.geometry());
}

void ContrastPage::draw_hexagon(int k, colour::ColourValue colour, bool erase_first) {
    ui::PictureControl* h = hexagon(k);
    // A null control (an invalid number) is skipped, so callers may pass current_ while it is 0.
    if (!h) return;
    h->edit([this, colour, erase_first](QImage& picture) {
        if (erase_first) supprime_recree_hexa(picture, honeycomb_.geometry());
        draw_created_hexagon(picture, honeycomb_.geometry(), colour);
    });
}

std::vector<int> ContrastPage::hexagons_on_target() const {
    std::vector<int> on;
    if (!records_.valid(current_)) return on;
    // The target honeycomb is chosen from the current hexagon's x; the hexagons on it are returned
    // in number order, and the list is empty when there is no current hexagon.
    const int target = target_honeycomb(hexagon(current_)->x());
    for (int k = 1; k <= records_.count(); ++k)
        if (on_honeycomb(hexagon(k)->x(), target)) on.push_back(k);
    return on;
}

// ---------------------------------------------------------------------------------------
// Editing groups

bool ContrastPage::chart_editing() const {
    // The chart is also open in Unicolor mode, where neither flag is set; cancelling it then would
    // have no colour to restore.
    return visible_group(Panel1) && (mode_couleur_hexa_ || tous_hexa_);
}

// The chart and the HSL sliders share the saved colours and the all-hexagons flag, so only
// one of them edits at a time.
void ContrastPage::cancel_colour_groups() {
    // Cancelling goes through the buttons' handlers, so saved colours are restored as a click on X
    // or Annul. would restore them.
    if (chart_editing()) SpeedButton7Click();
    if (visible_group(Group_hsl)) SpeedButton10Click();
}

void ContrastPage::cancel_open_groups() {
    cancel_colour_groups();
    if (visible_group(Group_taille_hexa)) SpeedButton14Click();
}

void ContrastPage::show_bars(colour::ColourValue colour) {
    const colour::Rgb c = colour::components(colour);
    const std::pair<QFrame*, int> bars[] = {
        {Shape_rouge, c.r}, {Shape_vert, c.g}, {Shape_bleu, c.b}};
    // Each bar's width follows its component through bar_width; its height stays as built.
    for (const auto& [bar, component] : bars) bar->resize(bar_width(component), bar->height());
    Lab_rouge->setText(QString::number(c.r));
    Lab_vert->setText(QString::number(c.g));
    Lab_bleu->setText(QString::number(c.b));
}

void ContrastPage::open_chart(bool all) {
    // A colour group already open is cancelled first, restoring its colours, before the saved
    // colour is taken.
    cancel_colour_groups();
    if (!records_.valid(current_)) return;
    tous_hexa_ = all;
    mode_couleur_hexa_ = true;
    // SpeedButton7Click and Panel1MouseMove draw this colour back when a single hexagon is edited.
    couleur_sauvee_ = hexagon_colour(current_);
    const HoneycombGeometry& g = honeycomb_.geometry();
    // The chart opens right of the corner the hexagon had at the last press, a + s + 10 pixels
    // across, and place_group keeps it on the page.
    place_group(Panel1, {colour::round_int(remembered_top_left_.x() + g.s + g.a + 10.0),
                         remembered_top_left_.y()});
}

void ContrastPage::changerlacouleur1Click() {
    open_chart(false);
}

void ContrastPage::Changerlacouleurdeshexagonescres1Click() {
    open_chart(true);
}

void ContrastPage::Ima_hgMouseMove(int x, int y) {
    // Moves off the chart picture, or while the panel is hidden, change nothing.
    if (!visible_group(Panel1) || !Ima_hg->image().rect().contains(x, y)) return;
    const colour::ColourValue colour = canvas::pixel(Ima_hg->image(), x, y);
    show_bars(colour);
    show_readout(colour);
    // In Unicolor mode the ramp is redrawn from the colour under the mouse. For all hexagons each
    // one on the target honeycomb is previewed. Otherwise only the current one is erased and
    // redrawn.
    if (!mode_couleur_hexa_) {
        if (cadre_image7_) Image7->edit([colour](QImage& ramp) { lightness_ramp(ramp, colour); });
    } else if (tous_hexa_) {
        for (int k : hexagons_on_target()) draw_hexagon(k, colour, false);
    } else {
        draw_hexagon(current_, colour, true);
    }
}

void ContrastPage::Panel1MouseMove() {
    if (!visible_group(Panel1)) return;
    // For all hexagons every one returns to its recorded colour, not only those on the target
    // honeycomb; a single hexagon returns to couleur_sauvee_.
    if (tous_hexa_) {
        for (int k = 1; k <= records_.count(); ++k) draw_hexagon(k, records_[k].colour, false);
    } else if (mode_couleur_hexa_) {
        draw_hexagon(current_, couleur_sauvee_, false);
    }
}

void ContrastPage::Ima_hgMouseDown() {
    if (!visible_group(Panel1)) return;
    if (records_.valid(current_)) {
        // The chosen colour is read back from the current hexagon, which the preview of the last
        // move has painted.
        const colour::ColourValue chosen = hexagon_colour(current_);
        if (tous_hexa_) {
            // Confirming for all writes the colour into every record, not only those previewed.
            for (int k = 1; k <= records_.count(); ++k) records_[k].colour = chosen;
        } else if (mode_couleur_hexa_) {
            records_[current_].colour = chosen;
        }
    }
    tous_hexa_ = false;
    Panel1->hide();
}

void ContrastPage::SpeedButton7Click() {
    // Restores as Panel1MouseMove does, then closes the chart and clears the all-hexagons flag.
    if (tous_hexa_) {
        for (int k = 1; k <= records_.count(); ++k) draw_hexagon(k, records_[k].colour, false);
    } else if (mode_couleur_hexa_) {
        draw_hexagon(current_, couleur_sauvee_, false);
    }
    tous_hexa_ = false;
    Panel1->hide();
}

void ContrastPage::UnicolorClick() {
    Unicolor->repaint();
    // An open hexagon edit is undone while mode_couleur_hexa_ is still set, since clearing it next
    // would stop the chart from restoring anything.
    if (chart_editing()) SpeedButton7Click();
    mode_couleur_hexa_ = false;
    if (!Unicolor->isChecked()) {
        Panel1->hide();
        Image7->hide();
        return;
    }
    // The panel and ramp are placed, and the ramp cleared, only the first time; later toggles keep
    // where they were dragged and what the ramp showed.
    if (!cadre_image7_) {
        Panel1->move(Unicolor->x(), Unicolor->y() + 60);
        Image7->move(70, 455);
        Image7->set_image(framed_white(Image7->width(), Image7->height()));
    }
    Image7->show();
    Image7->raise();
    Panel1->show();
    Panel1->raise();
    cadre_image7_ = true;
}

void ContrastPage::show_hsl_labels(double hue, double sat, double lum) {
    // Two decimals each, so 0.5 shows as 0.50.
    Lab_coul_hexa_cree->setText(two_decimals(hue));
    Lab_sat_hexa_cree->setText(two_decimals(sat));
    Lab_lum_hexa_cree->setText(two_decimals(lum));
}

void ContrastPage::open_hsl(bool all) {
    cancel_colour_groups();
    if (!records_.valid(current_)) return;
    tous_hexa_ = all;
    // Every record's colour is saved in number order, for SpeedButton10Click to restore when all
    // hexagons were changed.
    couleurs_sauvees_.clear();
    for (int k = 1; k <= records_.count(); ++k) couleurs_sauvees_.push_back(records_[k].colour);
    couleur_sauvee_ = hexagon_colour(current_);
    const colour::Hsl hsl = colour::couleur_vers_hsl(couleur_sauvee_);
    // The labels show the saved colour's exact HSL, while the sliders show it rounded to
    // positions.
    show_hsl_labels(hsl.h, hsl.s, hsl.l);
    show_hsl_of_current();
    // The group opens a little right of and above the menu's place, and place_group keeps it on
    // the page.
    place_group(Group_hsl, popup_position_ + QPoint(20, -20));
}

void ContrastPage::ChangerleHSL1Click() {
    open_hsl(false);
}

void ContrastPage::ChangerleHSLdeshexagonescres1Click() {
    open_hsl(true);
}

void ContrastPage::Scroll_coul_hexa_creeChange() {
    // The flag is off while show_hsl_of_current loads the sliders, and the group must be open, so
    // loading them draws nothing.
    if (!maj_scroll_hexa_ || !visible_group(Group_hsl)) return;
    const double hue = fraction_of_position(Scroll_coul_hexa_cree->value());
    const double sat = fraction_of_position(Scroll_sat_hexa_cree->value());
    const double lum = fraction_of_position(Scroll_lum_hexa_cree->value());
    show_hsl_labels(hue, sat, lum);
    // Positions 0, 0, 0 give hue 1 (a full turn), saturation 1 and lightness 1, so m1 = m2 = 1 and
    // the colour is white.
    const colour::ColourValue colour = colour::hsl_vers_couleur(hue, sat, lum);
    if (tous_hexa_) {
        for (int k : hexagons_on_target()) draw_hexagon(k, colour, true);
    } else {
        draw_hexagon(current_, colour, true);
    }
}

void ContrastPage::SpeedButton9Click() {
    if (records_.valid(current_)) {
        // As with the chart, the colour confirmed is the one the preview left on the current
        // hexagon.
        const colour::ColourValue chosen = hexagon_colour(current_);
        if (tous_hexa_) {
            for (int k = 1; k <= records_.count(); ++k) records_[k].colour = chosen;
        } else {
            records_[current_].colour = chosen;
        }
    }
    tous_hexa_ = false;
    Group_hsl->hide();
}

void ContrastPage::SpeedButton10Click() {
    if (tous_hexa_) {
        const int saved = static_cast<int>(couleurs_sauvees_.size());
        // Restoring stops at the shorter of the saved list and the records.
        for (int k = 1; k <= std::min(records_.count(), saved); ++k) {
            records_[k].colour = couleurs_sauvees_[k - 1];
            draw_hexagon(k, records_[k].colour, true);
        }
    } else {
        draw_hexagon(current_, couleur_sauvee_, false);
    }
    Group_hsl->hide();
    tous_hexa_ = false;
}

void ContrastPage::Changerlatailledelhexagone1Click() {
    // A size group already open is cancelled first, which puts its hexagon back to its saved size.
    if (visible_group(Group_taille_hexa)) SpeedButton14Click();
    if (!records_.valid(current_)) return;
    // SpeedButton14Click puts this size back on cancel.
    taille_sauvee_ = hexagon(current_)->size();
    place_group(Group_taille_hexa, popup_position_ + QPoint(15, -50));
}

void ContrastPage::Changerlatailledeshexagonescres1Click() {
    Changerlatailledelhexagone1Click();
    // The all-sizes flag is set only if the group really opened, so with no current hexagon
    // nothing changes.
    if (visible_group(Group_taille_hexa)) toutes_tailles_ = true;
}

void ContrastPage::Scroll_taille_hexaChange() {
    const int position = Scroll_taille_hexa->value();
    // Position 30 shows (100 - 30) / 50 = 1.40, and position 100 shows 0.00.
    Lab_taille_hexa->setText(two_decimals((100 - position) / 50.0));
    if (!visible_group(Group_taille_hexa) || !records_.valid(current_)) return;
    // scaled_hexagon_size derives the size from the same position and the current geometry.
    const QSize size = scaled_hexagon_size(position, honeycomb_.geometry());
    if (toutes_tailles_) {
        for (int k : hexagons_on_target()) hexagon(k)->resize(size);
    } else {
        hexagon(current_)->resize(size);
    }
}

void ContrastPage::SpeedButton15Click() {
    Group_taille_hexa->hide();
    if (records_.valid(current_)) {
        // The current hexagon's size is the one confirmed; for all hexagons it goes into every
        // record, though only those on the target were resized.
        const QSize size = hexagon(current_)->size();
        const int first = toutes_tailles_ ? 1 : current_;
        const int last = toutes_tailles_ ? records_.count() : current_;
        for (int k = first; k <= last; ++k) {
            records_[k].width = size.width();
            records_[k].height = size.height();
        }
    }
    toutes_tailles_ = false;
}

void ContrastPage::SpeedButton14Click() {
    // The current hexagon returns to its saved size. For all hexagons each then returns to the
    // size in its record, the current one included.
    if (records_.valid(current_)) hexagon(current_)->resize(taille_sauvee_);
    Group_taille_hexa->hide();
    if (toutes_tailles_) {
        for (int k = 1; k <= records_.count(); ++k)
            hexagon(k)->resize(records_[k].width, records_[k].height);
    }
    toutes_tailles_ = false;
}

}  // namespace tessaline::contrast
