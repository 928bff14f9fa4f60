/*
 * Builds the cap-test page and drives it. The page holds the widgets and the cap colours, while a
 * CapBoard keeps every position and slot. Each cap widget only forwards the mouse to
 * Shape5MouseDown, Shape5MouseMove or Shape5MouseUp, which ask the board and then move the widget
 * to the board's position. lecture_pastilles starts a test; correction draws the arrangement on
 * the chromaticity window and shows the scores; Annuler clears the results and starts over.
 */
#include "farnsworth/farnsworth_page.h"

#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include "anomaloscope/cie_window.h"
#include "canvas/colour_labels.h"
#include "canvas/flood_fill.h"
#include "canvas/fonts.h"
#include "canvas/painter.h"
#include "canvas/pixels.h"
#include "core/app_state.h"
#include "core/file_error.h"
#include "farnsworth/d15_scores.h"
#include "platform/desktop_opener.h"
#include "ui/container_drag.h"
#include "ui/controls.h"
#include "ui/shape_widget.h"

namespace tessaline::farnsworth {
namespace {

using ui::make_button;
using ui::make_label;

constexpr colour::ColourValue board_grey = colour::colour_value(64, 64, 64);
constexpr colour::ColourValue slot_grey = colour::colour_value(128, 128, 128);

QString two_decimals(double value) {
    return QString::number(value, 'f', 2);
}

}  // namespace

// board_ gets state.drag, the same flag Shape5MouseMove tests, so page and board agree on whether
// a drag is under way. message_hook_ is tested before each use, so an empty hook silences the
// warnings.
FarnsworthPage::FarnsworthPage(core::AppState& state, anomaloscope::CieWindow& cie,
                               platform::DesktopOpener& opener, QWidget* parent)
    : QWidget(parent),
      state_(state),
      cie_(cie),
      opener_(opener),
      board_(state.drag),
      message_hook_(ui::show_warning) {
    setObjectName(QStringLiteral("page_farnsworth"));
    Label64 = make_label(this, "Label64",
                         QString::fromUtf8("Placez dans l'ordre les pastilles colorées."),
                         {24, 12, 625, 28});
    Label64->setFont(canvas::program_font(QStringLiteral("Arial"), 19, true));

    Panel4 = new QFrame(this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setGeometry(24, 48, CapBoard::board_width, CapBoard::board_height);
    Panel4->setFrameShape(QFrame::Panel);
    Panel4->setFrameShadow(QFrame::Raised);
    Panel4->setAutoFillBackground(true);
    Ima_farn = make_label(Panel4, "Ima_farn", {}, CapBoard::strip);
    Speed_correction =
        make_button(Panel4, "Speed_correction", QString::fromUtf8("Résultats"), {553, 96, 66, 25});
    Speed_correction->setEnabled(false);
    Speed_annuler =
        make_button(Panel4, "Speed_annuler", QStringLiteral("Annuler"), {553, 131, 66, 25});
    connect(Speed_correction, &QPushButton::clicked, this, &FarnsworthPage::Speed_correctionClick);
    connect(Speed_annuler, &QPushButton::clicked, this, &FarnsworthPage::Speed_annulerClick);
    ui::install_container_drag(Panel4, Panel4);
    ui::install_container_drag(Panel4, Ima_farn);

    Label_scores = make_label(this, "Label_scores", {}, {24, 262, 625, 96});
    Label_scores->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label_scores->setTextInteractionFlags(Qt::TextSelectableByMouse);

    SpeedButton21 = make_button(this, "SpeedButton21", QStringLiteral("Web"), {680, 48, 75, 25});
    SpeedButton21->setToolTip(QStringLiteral("Le test de rangement des pastilles en ligne"));
    connect(SpeedButton21, &QPushButton::clicked, this, &FarnsworthPage::SpeedButton21Click);
    Label59 = make_label(this, "Label59", QString::fromUtf8("D'après"), {680, 90, 300, 18});
    Label58 = make_label(this, "Label58",
                         QString::fromUtf8("D. Farnsworth, « The Farnsworth Dichotomous Test for "
                                           "Color Blindness, Panel D-15 » (1947) ; scores de "
                                           "A. J. Vingrys et P. E. King-Smith (1988)"),
                         {680, 108, 320, 70});
    Label58->setWordWrap(true);
    Label58->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

FarnsworthPage::~FarnsworthPage() = default;

// A grey strip with sixteen grey slots outlined in black.
void FarnsworthPage::draw_strip() {
    QImage strip =
        canvas::make_image(CapBoard::strip.width(), CapBoard::strip.height(), colour::white);
    canvas::flood_fill_surface(strip, 5, 5, slot_grey);
    canvas::Canvas canvas(strip);
    canvas.brush.colour = slot_grey;
    // Slot i is a 30 × 30 circle at (5 + 35i, 10), the same offsets slot_corner adds to the
    // strip's corner. Slot 16 (i = 15) spans x 530..560 of the 569-pixel strip.
    for (int i = 0; i < cap_count; ++i)
        canvas.ellipse(5 + CapBoard::slot_pitch * i, 10, 35 + CapBoard::slot_pitch * i, 40);
    Ima_farn->setPixmap(QPixmap::fromImage(strip));
}

void FarnsworthPage::lecture_pastilles(const QString& name) {
    QPalette palette = Panel4->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(canvas::to_qrgb(board_grey)));
    Panel4->setPalette(palette);
    draw_strip();
    // The name is appended to data_folder as is, so the folder text must already end with a
    // separator.
    const QString file = state_.data_folder + name;
    // A missing file keeps whatever couleurs_pastilles_ holds, with no message. A file that fails
    // to read shows a warning and also keeps the colours, since read_caps_file changes nothing
    // when it throws.
    if (QFileInfo::exists(file)) {
        try {
            couleurs_pastilles_ = read_caps_file(file, couleurs_pastilles_);
        } catch (const FileError& e) {
            if (message_hook_)
                message_hook_(this, QStringLiteral("Farnsworth-Munsell"),
                              QString::fromUtf8("Les couleurs des pastilles n'ont pas été lues ; "
                                                "les précédentes sont gardées.\n") +
                                  QString::fromStdString(e.what()));
        }
    }
    board_.place_caps([this](int n) { return state_.random(n); });
    create_caps();
    Speed_correction->setEnabled(false);
}

void FarnsworthPage::create_caps() {
    // qDeleteAll deletes the widgets but leaves their pointers in the list, hence clear(). Calling
    // this again therefore replaces the caps instead of piling new ones on the panel.
    qDeleteAll(caps_);
    caps_.clear();
    for (int k = 1; k <= cap_count; ++k) {
        // A 30-pixel disc with a black outline and the hand cursor, dragged by this page.
        auto* shape =
            new ui::ShapeWidget(ui::ShapeWidget::Kind::circle, couleurs_pastilles_[k - 1], Panel4);
        shape->setObjectName(QStringLiteral("pastille%1").arg(k));
        shape->setGeometry(
            QRect(board_.cap_position(k), QSize(CapBoard::cap_size, CapBoard::cap_size)));
        shape->setCursor(Qt::PointingHandCursor);
        // k is captured by value, so each widget reports its own cap number 1..16, which indexes
        // caps_ as k − 1.
        shape->set_drag_handlers({[this, k](QPoint at) { Shape5MouseDown(k, at.x(), at.y()); },
                                  [this, k](QPoint at) { Shape5MouseMove(k, at.x(), at.y()); },
                                  [this, k] { Shape5MouseUp(k); }});
        shape->show();
        caps_.append(shape);
    }
}

void FarnsworthPage::Shape5MouseDown(int k, int x, int y) {
    // The board refuses the pilot. A cap it accepts is raised above the others, so it is drawn on
    // top while dragged.
    if (!board_.pick_up(k, x, y)) return;
    caps_[k - 1]->raise();
}

void FarnsworthPage::Shape5MouseMove(int k, int x, int y) {
    // Moves with no drag under way are ignored, and so are all moves of the pilot. The widget then
    // takes the board's position, in which a coordinate may have stayed put at an edge.
    if (k < 2 || !state_.drag.dragging) return;
    board_.drag_to(k, x, y);
    caps_[k - 1]->move(board_.cap_position(k));
}

void FarnsworthPage::Shape5MouseUp(int k) {
    // Every release, the pilot's too, ends the shared drag. The button follows the row, so lifting
    // a cap out and dropping it away from the row turns Résultats off again.
    const bool complete = board_.drop(k);
    caps_[k - 1]->move(board_.cap_position(k));
    Speed_correction->setEnabled(complete);
}

// The line follows the row from slot 1 to slot 16, from each cap's place on the diagram to
// the next one's; an empty slot breaks it.
void FarnsworthPage::draw_arrangement(canvas::Canvas& canvas) const {
    for (const auto& [from, to] : board_.arrangement_links()) {
        const QPoint a = position_diagramme_[from - 1], b = position_diagramme_[to - 1];
        canvas.move_to(a.x(), a.y());
        canvas.line_to(b.x(), b.y());
    }
}

void FarnsworthPage::correction() {
    resultats_affiches_ = true;
    // The window's geometry is saved, and the window is hidden and drawn in natural mode at (1,
    // 1). Stretched mode and the saved geometry are restored before it is shown again.
    const QRect remembered = cie_.geometry();
    cie_.hide();
    cie_.move(1, 1);
    cie_.set_display_mode(anomaloscope::CieWindow::DisplayMode::natural);
    cie_.lec_ima_cie();
    cie_.paint([this](canvas::Canvas& canvas) {
        canvas.font = canvas::program_font(QStringLiteral("Small Fonts"), 7);
        const std::vector<colour::ColourValue> colours(couleurs_pastilles_.begin(),
                                                       couleurs_pastilles_.end());
        const auto found = canvas::label_colour_matches(canvas, colours, true);
        for (int i = 0; i < cap_count; ++i)
            if (found[i]) position_diagramme_[i] = *found[i];
        draw_arrangement(canvas);
    });
    cie_.set_display_mode(anomaloscope::CieWindow::DisplayMode::stretched);
    cie_.setGeometry(remembered);
    cie_.show();
    show_scores();
}

// The scores depend only on the order of the caps, through the published u*v* table of the
// D-15, never on the colours of the screen.
void FarnsworthPage::show_scores() {
    if (!board_.row_complete()) {
        Label_scores->setText(QString::fromUtf8(
            "Rangement incomplet : placez les quinze pastilles pour obtenir les scores."));
        return;
    }
    const auto in_slots = board_.caps_in_slots();
    std::array<int, d15_cap_count> order{};
    // Board cap k is D-15 cap k − 1, and slot 1 holds the pilot, so slots 2..16 fill order[0..14].
    // For example, board cap 2 in slot 2 gives order[0] = 1. A complete row places caps 2..16 once
    // each, so the order is a permutation of 1..15.
    for (int i = 0; i < d15_cap_count; ++i) order[i] = in_slots[i + 1] - 1;
    const D15Scores s = d15_scores(order);
    Label_scores->setText(
        QString::fromUtf8("Scores de Vingrys et King-Smith (1988) :\n"
                          "angle de confusion %1°   rayon majeur %2   rayon mineur %3\n"
                          "score d'erreur total %4   indice S %5   indice C %6\n%7")
            .arg(two_decimals(s.confusion_angle), two_decimals(s.major_radius),
                 two_decimals(s.minor_radius), two_decimals(s.total_error), two_decimals(s.s_index),
                 two_decimals(s.c_index), d15_interpretation_text(s.interpretation)));
}

void FarnsworthPage::Speed_annulerClick() {
    resultats_affiches_ = false;
    position_diagramme_ = {};
    Label_scores->clear();
    // Annuler reloads pastilles2.txt from the data folder, which scatters the caps again and turns
    // Résultats off.
    lecture_pastilles(QStringLiteral("pastilles2.txt"));
    cie_.untick_axes();
}

void FarnsworthPage::SpeedButton21Click() {
    // The result of a failed open is only reported when a hook is set.
    if (!opener_.open(QUrl(QString::fromLatin1(web_address))) && message_hook_)
        message_hook_(this, QStringLiteral("Web"),
                      QString::fromUtf8("Le navigateur n'a pas pu ouvrir la page %1.")
                          .arg(QString::fromLatin1(web_address)));
}

}  // namespace tessaline::farnsworth
