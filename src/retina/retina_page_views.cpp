// Read-outs of the retina page: the spectrum read-out and pixel inspector, the pathway
// markers and the decorrelation window, the ambiguity list, the variability curve, the
// picture window and the recoloured cone sheets.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <algorithm>

#include "canvas/bmp_io.h"
#include "canvas/fonts.h"
#include "canvas/painter.h"
#include "canvas/pixels.h"
#include "colour/hsl.h"
#include "colour/rounding.h"
#include "retina/ambiguity.h"
#include "retina/cone_sheet_options_window.h"
#include "retina/image_view.h"
#include "retina/pathways.h"
#include "retina/retina_page.h"
#include "core/image_drag.h"
#include "ui/container_drag.h"
#include "ui/shape_widget.h"

namespace tessaline::retina {

using colour::round_int;

// ---------------------------------------------------------------------------------------
// Spectrum read-out and pixel inspector

void RetinaPage::Ima_spectreMouseMove(int x, int y) {
    // The mouse over the strip reads out with no inspected pixel, so the info group shows the
    // strip's own pixel under the cursor.
    spectrum_readout(x, y, nullptr);
}

// `inspected` is the picture pixel when the pixel inspector asks: the "Info image" group then
// keeps that pixel's values instead of the strip's pixel at the mapped column, which may not
// even lie on the strip.
void RetinaPage::spectrum_readout(int x, int y, const colour::ColourValue* inspected) {
    Lab_cone->hide();
    colonne_courante_ = x;
    // column_readout gives, for column x under the current gains, the curve heights, the three
    // pathway values, the cone responses and the wavelength used below.
    const ColumnReadout r = column_readout(model_, gains_, x);
    for (int c = 0; c < 3; ++c) y_courbe_[c] = round_int(r.y_courbe[c]);

    // SpeedButton6Click sets this flag while it redraws the variability curve; during that time
    // the pathway markers, cone markers and read-out labels are left where they are.
    if (!courbe_variabilite_active_) {
        const struct {
            ShapeWidget* shape;
            double value;
        } markers[] = {{Shape_konio, r.voies.konio},
                       {Shape_parvo, r.voies.parvo},
                       {Shape_magno, r.voies.magno}};
        for (const auto& m : markers) {
            // pathway_row maps a pathway value to a row of the graph; subtracting 2 from both the
            // column and the row centres the small marker on that point.
            const double row = pathway_row(m.value, pathway_image_->height());
            // No raise: the markers already lie over the graph, and a floating group moved
            // over the graph must keep hiding them.
            m.shape->move(pathway_image_->x() + x - 2, round_int(row - 2) + pathway_image_->y());
        }
    }
    // The pathway and cone labels are refreshed only once a first full read-out has set the flag,
    // so before that they keep their initial text.
    if (infos_spectre_actives_) {
        Lab_konio->setText(pathway_label_text('k', r.voies.konio));
        Lab_parvo->setText(pathway_label_text('p', r.voies.parvo));
        Lab_magno->setText(pathway_label_text('m', r.voies.magno));
        for (int c = 0; c < 3; ++c) Lab_c[c]->setText(cone_label_text(c, r.voies.reponse_cone[c]));
    }
    if (courbe_variabilite_active_) return;
    infos_spectre_actives_ = true;

    for (int c = 0; c < 3; ++c) {
        Lab_cone_values_[c]->setText(QString::number(r.reponse[c]));
        // Each cone marker sits 5 pixels left of the column, at a height that cone_marker_top
        // derives from that cone's gain and its rounded curve height.
        cone_markers_[c]->move(
            Ima_spectre->x() + x - 5,
            cone_marker_top(gains_.cone[c], y_courbe_[c], cone_curve_image_->y()));
    }
    // The one-pixel line on the variability curve follows the same column, keeping its own height.
    Shape_redond->move(Im_red->x() + x, Shape_redond->y());
    Lab_long_onde->setText(QString::number(r.wavelength));
    update();

    if (inspected) {
        Lab_coord_spectre->setText(spectrum_coord_text(x, *inspected));
        return;
    }
    // Without an inspected pixel, the colour under the mouse on the strip is read and fills both
    // the coordinate label and the info group.
    const colour::ColourValue c = canvas::pixel(Ima_spectre->image(), x, y);
    Lab_coord_spectre->setText(spectrum_coord_text(x, c));
    show_pixel_info(inspect_spectrum_pixel(c));
}

// Fills the info group: text labels from the pixel info, the RGB and HSL bars resized to the
// widths it gives, and the three HSL bars all painted in the inspected colour.
void RetinaPage::show_pixel_info(const PixelInfo& info) {
    Label1->setText(info.colour_text());
    Lab_coul->setText(info.rgb_text());
    Lab_hsl->setText(info.hsl_text());
    const int rgb_widths[3] = {info.bar_r, info.bar_g, info.bar_b};
    const int hsl_widths[3] = {info.bar_h, info.bar_s, info.bar_l};
    for (int i = 0; i < 3; ++i) {
        rgb_bars_[i]->resize(rgb_widths[i], rgb_bars_[i]->height());
        hsl_bars_[i]->resize(hsl_widths[i], hsl_bars_[i]->height());
        hsl_bars_[i]->set_brush(info.colour);
    }
}

void RetinaPage::ImageMouseMove(int x, int y) {
    // Sheets show the values of the original picture at the same place.
    const colour::ColourValue c = canvas::pixel(Image1->image(), x, y);
    // inspect_pixel yields the spectrum column matching this colour; passing the colour on keeps
    // the group on this pixel, and the row 10 given to the read-out is never read on that path.
    const PixelInfo info = inspect_pixel(c);
    show_pixel_info(info);
    spectrum_readout(info.column, 10, &c);
}

// Column x selects line x of the response list; an out-of-range column or an empty list does
// nothing.
void RetinaPage::Ima_spectreMouseDown(int x) {
    QTextDocument* doc = Memo1->document();
    if (x < 0 || x >= doc->blockCount() || Memo1->toPlainText().isEmpty()) return;
    const QTextBlock block = doc->findBlockByNumber(x);
    QTextCursor cursor(doc);
    cursor.setPosition(block.position());
    // The length minus one leaves out the block separator, so the selection covers exactly the
    // line's text.
    cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    Memo1->setTextCursor(cursor);
    Memo1->setFocus();
}

// ---------------------------------------------------------------------------------------
// Decorrelation window

void RetinaPage::panelMouseMove(int x, int) {
    // Moves of the slider count only between a press and its release.
    if (state_.drag.dragging) deplace_panel(x);
}

void RetinaPage::deplace_panel(int x) {
    // core::deplace_panel works out the slider's new left edge from its current x and width, the
    // mouse x, the press x and the right edge of the pathway graph.
    Panel_correlation->move(core::deplace_panel(Panel_correlation->x(),
                                                 Panel_correlation->width(), x,
                                                 state_.drag.drag_start_x,
                                                 pathway_image_->x() + pathway_image_->width()),
                            Panel_correlation->y());
    // The row is taken inside the strip, under the slider, so the colour shown is the one
    // the slider covers.
    Ima_spectreMouseMove(Panel_correlation->x() + Panel_correlation->width() / 2 - Ima_spectre->x(),
                         Panel_correlation->y() - Ima_spectre->y());
}

// The variability of the window is computed in the timer's handler, after the release has been
// handled, not inside the mouse handler.
void RetinaPage::panelMouseUp() {
    state_.drag.dragging = false;
    Timer_affich_correlation->start();
}

void RetinaPage::Timer_affich_correlationTimer() {
    // Stopping first makes the timer fire once per release.
    Timer_affich_correlation->stop();
    // The window starts at the slider's left edge in strip columns and spans its width;
    // calcul_redondance works over those columns.
    const int first = Panel_correlation->x() - Ima_spectre->x();
    const int width = Panel_correlation->width();
    const Variability v = calcul_redondance(model_, gains_, first, width);
    // The read-out ends on the last column of the window, as the user sees it.
    Ima_spectreMouseMove(first + width, Panel_correlation->y() - Ima_spectre->y());
    const int g = Group_correlation->height();
    for (int i = 0; i < 3; ++i) {
        // Each bar stands on a base 20 pixels above the group's bottom and grows upward with its
        // height, so a height of 30 in a 150-pixel group puts its top at row 100.
        const int hc = correlation_bar_height(v.d_cone[i]);
        Shapecor_cone[i]->setGeometry(Shapecor_cone[i]->x(), g - 20 - hc, Shapecor_cone[i]->width(),
                                      hc);
        const int hv = correlation_bar_height(v.d_voie[i]);
        Shapecor_voie[i]->setGeometry(Shapecor_voie[i]->x(), g - 20 - hv, Shapecor_voie[i]->width(),
                                      hv);
    }
    Lab_pourcent_cone->setText(cone_total_text(v.s_cone));
    Lab_pourcent_voie->setText(voie_total_text(v.s_voie));
    // The group is shown and brought forward only when correlation_panel_visible accepts the
    // slider's position against the strip; otherwise it is hidden.
    const bool visible =
        correlation_panel_visible(Panel_correlation->x(), Ima_spectre->x(), Ima_spectre->width());
    Group_correlation->setVisible(visible);
    if (visible) Group_correlation->raise();
}

// Hides the group and parks the slider just right of the strip, the same spot used after a new
// variability curve is drawn.
void RetinaPage::SpeedButton13Click() {
    Group_correlation->hide();
    Panel_correlation->move(Ima_spectre->x() + Ima_spectre->width(), Panel_correlation->y());
}

// ---------------------------------------------------------------------------------------
// Ambiguities

void RetinaPage::Speed_ambiguiteClick() {
    // Each line of the response list is passed to find_ambiguities, and the lines it returns
    // replace the ambiguity list.
    const QStringList lines = Memo1->toPlainText().split(QLatin1Char('\n'));
    Memo_ambiguite2->setPlainText(find_ambiguities(lines).join(QLatin1Char('\n')));
}

void RetinaPage::Memo_ambiguite2Click() {
    mark_ambiguity_line();
}

void RetinaPage::Memo_ambiguite2KeyDown(int key) {
    // Before the caret moves: the line marked is the one the caret leaves.
    if (key == Qt::Key_Down || key == Qt::Key_Up) mark_ambiguity_line();
}

void RetinaPage::mark_ambiguity_line() {
    // Selects the whole line under the caret, then reads its first 30 characters with the gain
    // from the intensity bar; when ambiguity_marks accepts them, the two vertical lines move to
    // its columns, and the horizontal line moves only when a top is given.
    QTextCursor cursor = Memo_ambiguite2->textCursor();
    const QTextBlock block = cursor.block();
    cursor.setPosition(block.position());
    cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    Memo_ambiguite2->setTextCursor(cursor);
    const double g = gain_of_position(Scroll_intensite->value(), Scroll_intensite->maximum());
    if (const auto marks = ambiguity_marks(block.text().left(30), g, cone_curve_image_->y())) {
        Pan_vert1->move(Ima_spectre->x() + marks->column1, Pan_vert1->y());
        Pan_vert2->move(Ima_spectre->x() + marks->column2, Pan_vert2->y());
        if (marks->horiz_top) Panel_horiz->move(Panel_horiz->x(), *marks->horiz_top);
    }
    // Unchecking and then calling the toggle handler always leaves the horizontal-line action
    // checked.
    raithorizontal1->setChecked(false);
    raithorizontal1Click();
}

void RetinaPage::Memo1DblClick(const QString& selected_text) {
    // A selection that memo_selection_column turns into a column reads that column out at row 10
    // of the strip.
    if (const auto column = memo_selection_column(selected_text)) Ima_spectreMouseMove(*column, 10);
}

// ---------------------------------------------------------------------------------------
// Variability curve

void RetinaPage::SpeedButton6Click(QObject* sender) {
    // Tag 1 is the plus button and tag 2 the minus button; any other sender, or none, starts a new
    // curve, resetting the scale and hiding the groups.
    const int tag = sender ? sender->property("tag").toInt() : 0;
    if (tag != 1 && tag != 2) {
        echelle_.reset();
        Lab_coeff_courbe->setText(QStringLiteral("1.00"));
        for (QWidget* w : {static_cast<QWidget*>(Groupe_inform), static_cast<QWidget*>(GroupBox2),
                           static_cast<QWidget*>(Group_correlation),
                           static_cast<QWidget*>(Group_courbe_redondance)})
            w->hide();
    }
    // A fresh image as wide as the strip and 200 pixels high is made on every call, so the dots
    // are always redrawn on a clean background.
    Im_red->set_image(
        canvas::make_image(Ima_spectre->width(), 200, colour::hsl_vers_couleur(0.58, 0.265, 0.84)));
    Im_red->move(7, 14);
    Im_red->lower();

    QGroupBox* group = Group_courbe_redondance;
    group->resize(Im_red->width() + 20, group->height());
    Speed_ferme_redondance->move(group->width() - 15, Speed_ferme_redondance->y());
    btn_plus->move(Speed_ferme_redondance->x() - btn_plus->width() - 1,
                   Speed_ferme_redondance->y());
    btn_moins->move(btn_plus->x() - btn_moins->width() - 1, btn_plus->y());
    btn_plus->raise();
    btn_moins->raise();
    // Right-aligned against "-": the scale text ("1.00", "-0.05") is wider than the 25 pixels
    // the label was once given left of the button.
    Lab_coeff_courbe->setGeometry(btn_moins->x() - 2 - Lab_coeff_courbe->width(),
                                  btn_moins->y() + 1, Lab_coeff_courbe->width(),
                                  Lab_coeff_courbe->height());
    // The group is sized to the image plus 20 pixels once the image exists.
    group->resize(group->width(), Im_red->height() + 20);

    // The flag is held true while the curve is redrawn, which spectrum_readout checks to leave its
    // markers and labels untouched.
    courbe_variabilite_active_ = true;
    if (tag == 1) {
        echelle_.plus();
        reaff_redondance();
    } else if (tag == 2) {
        echelle_.moins();
        reaff_redondance();
    } else {
        // Only a new curve recomputes the table; plus and minus redraw the stored table at the
        // changed scale.
        table_variabilite_ = trace_courbe_redondance(model_, gains_, Panel_correlation->width());
        draw_variability(VariabilityScale::initial);
        Panel_correlation->move(Ima_spectre->x() + Ima_spectre->width(), Panel_correlation->y());
    }
    courbe_variabilite_active_ = false;

    // Shape_redond is a one-pixel-wide line spanning the curve's height; spectrum_readout sets its
    // column.
    Shape_redond->setGeometry(Shape_redond->x(), Im_red->y(), 1, Im_red->height());
    Shape_redond->raise();
    for (QWidget* w : {static_cast<QWidget*>(Groupe_inform), static_cast<QWidget*>(GroupBox2),
                       static_cast<QWidget*>(group)})
        w->show();
    group->raise();
    update();
}

// Shows the scale's text and redraws with the pathway scale from echelle_; the cone dots always
// use the fixed cone scale.
void RetinaPage::reaff_redondance() {
    Lab_coeff_courbe->setText(echelle_.label_text());
    draw_variability(echelle_.echelle_voies());
}

// For each spectrum column draws two ellipses 5 pixels wide, one for the pathway value and one for
// the cone value, each with its own pen, over whatever the image already holds.
void RetinaPage::draw_variability(double pathway_scale) {
    QImage& img = Im_red->image();
    canvas::Canvas cv(img);
    cv.brush = {colour::hsl_vers_couleur(0.58, 0.265, 0.84), false};
    const int h = img.height();
    for (int x = 0; x < colour::spectrum_columns; ++x) {
        const DotRows voie = variability_dot_rows(h, pathway_scale, table_variabilite_[x].voie);
        cv.pen = {255, 1};
        cv.ellipse(x, voie.row1, x + 5, voie.row2);
        const DotRows cone =
            variability_dot_rows(h, VariabilityScale::cone_scale, table_variabilite_[x].cone);
        cv.pen = {16711680, 1};
        cv.ellipse(x, cone.row1, x + 5, cone.row2);
    }
    Im_red->update();
}

void RetinaPage::Speed_ferme_redondanceClick() {
    Group_courbe_redondance->hide();
}

// Reads out the column under the mouse, using row 10 of the strip.
void RetinaPage::Im_redMouseMove(int x, int) {
    Ima_spectreMouseMove(x, 10);
}

// ---------------------------------------------------------------------------------------
// Picture window and cone sheets

const QImage& RetinaPage::cone_curve_image() const {
    return cone_curve_image_->image();
}
const QImage& RetinaPage::pathway_image() const {
    return pathway_image_->image();
}
const QImage& RetinaPage::picture() const {
    return Image1->image();
}

// The picture window and the sheets float at the top of the page, just under the notebook's
// tabs (25 pixels down a client area without a menu bar), never over the tabs or the menus.
int RetinaPage::floating_top() const {
    // When the page sits inside the parent, the top is the page's own top in the parent, but never
    // less than 25; a page at y 40 gives 40, and one at y 10 gives 25.
    QWidget* parent = window_parent();
    if (parent != this && parent->isAncestorOf(this))
        return std::max(25, mapTo(parent, QPoint(0, 0)).y());
    return 25;
}

void RetinaPage::create_image_window() {
    // The QPointer becomes null once the window is destroyed, so a later call builds a new one;
    // while it lives, further calls do nothing.
    if (image_window_) return;
    image_window_ = new QWidget(window_parent());
    image_window_->setObjectName(QStringLiteral("image_window"));
    // Image1 is moved out of the page into the floating window, which takes its size.
    Image1->setParent(image_window_);
    Image1->move(0, 0);
    ui::install_container_drag(image_window_, Image1);
    Scroll_lum_ima = new QScrollBar(Qt::Horizontal, image_window_);
    Scroll_lum_ima->setObjectName(QStringLiteral("Scroll_lum_ima"));
    Scroll_lum_ima->hide();
    image_window_->resize(Image1->size());
    // The window sits 15 pixels from the parent's right edge.
    image_window_->move(window_parent()->width() - image_window_->width() - 15, floating_top());
    // The brightness bar is laid along the window's bottom, 20 pixels up and 16 pixels high, but
    // stays hidden.
    Scroll_lum_ima->setGeometry(0, image_window_->height() - 20, image_window_->width(), 16);
    Image1->show();
    image_window_->show();
    image_window_->raise();
    // Keeps an unchanged copy of the picture as it was placed.
    sauve_image1();
}

void RetinaPage::sauve_image1() {
    copie_image1_ = Image1->image().copy();
}

std::optional<QImage> RetinaPage::ask_and_read_bmp(const QString& title, const QString& initial) {
    // With no asker installed the path is empty, which is handled as a cancel.
    const QString path = ask_open_file ? ask_open_file(title, initial) : QString();
    if (path.isEmpty()) return std::nullopt;
    try {
        // A read that throws has its message reported, and the caller sees an empty result as with
        // a cancel.
        return canvas::read_bmp(path);
    } catch (const std::exception& e) {
        report(QString::fromStdString(e.what()));
        return std::nullopt;
    }
}

void RetinaPage::Lireuneimagebitmap1Click() {
    lireune1Click();
}

// Loads the picture into Image1; when the floating window exists it is resized and placed again,
// and the copy is refreshed.
void RetinaPage::lireune1Click() {
    std::optional<QImage> read = ask_and_read_bmp(QStringLiteral("lire une image BMP"),
                                                  state_.data_folder + QStringLiteral("*.bmp"));
    if (!read) return;
    const QImage& picture = *read;
    Image1->set_image(picture);
    Image1->move(0, 0);
    if (image_window_) {
        image_window_->resize(Image1->size());
        image_window_->move(window_parent()->width() - image_window_->width() - 15, floating_top());
        Scroll_lum_ima->setGeometry(0, image_window_->height() - 20, image_window_->width(), 16);
    }
    Image1->show();
    sauve_image1();
    update();
}

bool RetinaPage::sheet_in_use(int slot) const {
    // Slots 1 to 20 map to indices 0 to 19; any slot outside that range counts as unused.
    return slot >= 1 && slot <= sheet_slots && feuilles_[slot - 1].in_use;
}

QWidget* RetinaPage::sheet_window(int slot) const {
    return sheet_in_use(slot) ? feuilles_[slot - 1].window.data() : nullptr;
}

const QImage& RetinaPage::sheet_image(int slot) const {
    // A single empty image is returned for an unused slot or one without a view, so the returned
    // reference stays valid.
    static const QImage none;
    return sheet_in_use(slot) && feuilles_[slot - 1].image ? feuilles_[slot - 1].image->image()
                                                           : none;
}

// Takes the first free slot; when all 20 are in use nothing happens, and a slot closed but not yet
// released still counts as used.
void RetinaPage::SpeedButton5Click() {
    int index = 0;
    while (index < sheet_slots && feuilles_[index].in_use) ++index;
    if (index == sheet_slots) return;
    ConeSheet& sheet = feuilles_[index];
    sheet.in_use = true;

    auto* window = new QWidget(window_parent());
    window->setObjectName(QStringLiteral("feuille%1").arg(index + 1));
    window->setWindowTitle(QString::number(index + 1));
    auto* view = new ImageView(window);
    view->move(0, 0);
    const SheetOptions options = options_window_ ? options_window_->options() : SheetOptions{};
    // The sheet shows Image1 recoloured through the response table's hues, using the options
    // window's settings or the defaults when there is none.
    view->set_image(calcul_nouvelle_image2(Image1->image(), responses_.table_teintes, options));
    view->setMouseTracking(true);
    // Moving over a sheet inspects Image1 at the same coordinates, not the recoloured pixels.
    view->on_move = [this](QMouseEvent* e) {
        ImageMouseMove(e->position().toPoint().x(), e->position().toPoint().y());
    };
    view->on_press = [this, view](QMouseEvent* e) {
        if (e->button() == Qt::RightButton)
            PopupMenu_nv_ima->popup(view->mapToGlobal(e->position().toPoint()));
    };
    view->own_context_menu = true;
    ui::install_container_drag(window, view);
    window->resize(view->size());
    // Every new sheet opens 450 pixels from the left, at the floating top.
    window->move(450, floating_top());

    auto* close = new QPushButton(QStringLiteral("X"), window);
    close->setObjectName(QStringLiteral("Speed_ferme"));
    close->setFont(canvas::program_font(QStringLiteral("Small fonts"), 8));
    // A 12-by-12 close button in the sheet's top-right corner.
    close->setGeometry(window->width() - 13, 1, 12, 12);
    const int slot = index + 1;
    // The slot is captured by value, so each button closes its own sheet.
    connect(close, &QPushButton::clicked, this, [this, slot] { Speed_fermeClick(slot); });

    sheet.window = window;
    sheet.image = view;
    window->show();
    window->raise();
}

void RetinaPage::Speed_fermeClick(int slot) {
    if (!sheet_in_use(slot)) return;
    const int index = slot - 1;
    // The button that asked is still inside its handler: hide the sheet now, release it
    // half a second later. Every sheet closed meanwhile is released with it.
    if (feuilles_[index].window) feuilles_[index].window->hide();
    // An index is queued only once, so a sheet is never released twice in one pass.
    if (std::find(feuilles_a_detruire_.begin(), feuilles_a_detruire_.end(), index) ==
        feuilles_a_detruire_.end())
        feuilles_a_detruire_.push_back(index);
    // Restarting the timer pushes back the release of every queued sheet.
    Timer_detruit_feuille->start();
}

void RetinaPage::Timer_detruit_feuilleTimer() {
    Timer_detruit_feuille->stop();
    // Releases all queued sheets at once and empties the queue.
    for (int index : feuilles_a_detruire_) release_sheet(index);
    feuilles_a_detruire_.clear();
}

void RetinaPage::release_sheet(int index) {
    ConeSheet& sheet = feuilles_[index];
    // The window may already be gone, in which case the QPointer reads null and only the slot is
    // cleared.
    if (sheet.window) {
        sheet.window->hide();
        // deleteLater defers the deletion to the event loop rather than deleting the widget inside
        // the current call.
        sheet.window->deleteLater();
    }
    sheet.window = nullptr;
    sheet.image = nullptr;
    sheet.in_use = false;
}

// Releases every used sheet at once, queued ones included; clearing the queue leaves nothing for
// the timer to release if it still fires.
void RetinaPage::Fermerlesimages1Click() {
    for (int i = 0; i < sheet_slots; ++i)
        if (feuilles_[i].in_use) release_sheet(i);
    feuilles_a_detruire_.clear();
}

void RetinaPage::Timer_voir_imagesTimer_show(bool on_retina_page) {
    if (image_window_) image_window_->setVisible(on_retina_page);
    for (int i = 0; i < sheet_slots; ++i) {
        // A sheet waiting for release stays hidden even when the retina page is shown.
        const bool closing = std::find(feuilles_a_detruire_.begin(), feuilles_a_detruire_.end(),
                                       i) != feuilles_a_detruire_.end();
        if (feuilles_[i].in_use && feuilles_[i].window && !closing)
            feuilles_[i].window->setVisible(on_retina_page);
    }
}

}  // namespace tessaline::retina
