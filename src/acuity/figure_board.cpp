/*
 * Manages movable figures (uniform rectangles, line grids and the gratings made of a grid over a
 * rectangle) on the assimilation and cell-size pages. It also owns two slider groups for step and
 * line width, and two context menus. slots_ holds the bookkeeping: which slots are free, the
 * selected rectangle and grid, colours and grating_mode. rectangles_ and grids_ hold the views at
 * slot - 1. Pressing a figure selects it, loads its step and width into the bars and makes the
 * board the colour editor's source; bar moves and editor colours then redraw the selected figure.
 * Figures are saved and read through replaceable dialog and message hooks.
 */
#include "acuity/figure_board.h"

#include <QAction>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>

#include "acuity/picture_view.h"
#include "acuity/visual_angle_group.h"
#include "anomaloscope/colour_editor.h"
#include "canvas/flood_fill.h"
#include "canvas/pixels.h"
#include "core/app_state.h"
#include "core/file_error.h"
#include "core/image_drag.h"
#include "ui/container_drag.h"
#include "ui/controls.h"

namespace tessaline::acuity {
namespace {

const QString save_title = QStringLiteral("Sauver ces figures");
const QString read_title = QStringLiteral("Lire des figures");
const QString file_filter = QStringLiteral("Figures (*.fig);;Tous les fichiers (*)");

QString default_open_dialog(QWidget* parent, const QString& title, const QString& start) {
    QFileDialog dialog(parent, title, start, file_filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("fig"));
    // A cancelled dialog yields an empty string, which every caller takes as "do nothing".
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles().value(0);
}

QString default_save_dialog(QWidget* parent, const QString& title, const QString& start) {
    QFileDialog dialog(parent, title, start, file_filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("fig"));
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles().value(0);
}

// A vertical slider group: its bar, and under it the label of the value it gives.
QGroupBox* make_slider_group(const char* name, const QString& title, const char* bar_name,
                             const char* label_name, int minimum, int maximum, int position,
                             QScrollBar*& bar, QLabel*& label) {
    // The group is made without a parent. place_groups_on gives it one, and the destructor deletes
    // it if it never got one.
    auto* group = new QGroupBox(title);
    group->setObjectName(QLatin1String(name));
    group->resize(64, 220);
    group->setAutoFillBackground(true);
    bar = new QScrollBar(Qt::Vertical, group);
    bar->setObjectName(QLatin1String(bar_name));
    bar->setRange(minimum, maximum);
    // A page step of 1 makes each click in the bar's trough move one position.
    bar->setPageStep(1);
    bar->setValue(position);
    bar->setGeometry(23, 24, 18, 166);
    label = new QLabel(group);
    label->setObjectName(QLatin1String(label_name));
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(4, 194, 56, 18);
    ui::install_container_drag(group, group);
    ui::install_container_drag(group, label);
    return group;
}

}  // namespace

// The hooks start as the real dialogs and message boxes. The question hook answers yes only for
// "Yes", with "No" as the default button.
FigureBoard::FigureBoard(core::AppState& state, anomaloscope::ColourEditor& editor,
                         VisualAngleGroup& angle, QObject* parent)
    : QObject(parent),
      state_(state),
      editor_(&editor),
      angle_(&angle),
      message_hook_(ui::show_warning),
      question_hook_([](QWidget* owner, const QString& title, const QString& text) {
          return QMessageBox::warning(owner, title, text, QMessageBox::Yes | QMessageBox::No,
                                      QMessageBox::No) == QMessageBox::Yes;
      }),
      open_dialog_hook_(default_open_dialog),
      save_dialog_hook_(default_save_dialog) {
    // The groups must exist before the angle group is given current_step, which reads Scroll_pas.
    build_groups();
    PopupMenu_figures = std::make_unique<QMenu>();
    PopupMenu_figures->setObjectName(QStringLiteral("PopupMenu_figures"));
    QAction* remove_rectangle =
        PopupMenu_figures->addAction(QStringLiteral("Supprimer le rectangle"));
    remove_rectangle->setObjectName(QStringLiteral("supprimerfigure1"));
    connect(remove_rectangle, &QAction::triggered, this, [this] { supprimerfigure1Click(); });
    PopupMenu_grille = std::make_unique<QMenu>();
    PopupMenu_grille->setObjectName(QStringLiteral("PopupMenu_grille"));
    QAction* remove_grid = PopupMenu_grille->addAction(QStringLiteral("Supprimer la grille"));
    remove_grid->setObjectName(QStringLiteral("Supprimerlagrille1"));
    connect(remove_grid, &QAction::triggered, this, [this] { Supprimerlagrille1Click(); });

    connect(&editor, &anomaloscope::ColourEditor::colourChanged, this,
            [this](colour::ColourValue c) { recolour_selected(c); });
    // The angle group pulls the step through this callback; the destructor clears it.
    angle.set_grid_step_source([this] { return current_step(); });
}

FigureBoard::~FigureBoard() {
    // The group outlives the board in the main window's teardown: it must not call back.
    if (angle_) angle_->set_grid_step_source({});
    // Groups still on a page belong to it; one that never reached a page is ours.
    for (QGroupBox* group : {Group_pas.data(), Group_taille_trait.data()})
        if (group && !group->parent()) delete group;
}

void FigureBoard::build_groups() {
    Group_pas = make_slider_group("Group_pas", QStringLiteral("Pas"), "Scroll_pas", "Lab_pas", 0,
                                  step_bar_maximum, position_of_step(10), Scroll_pas, Lab_pas);
    Group_pas->setProperty("tag", 11);
    Group_pas->move(872, 8);
    // Setting the label here means it shows a value before the bar is first moved.
    Lab_pas->setText(QString::number(current_step()));
    connect(Scroll_pas, &QScrollBar::valueChanged, this, [this] { Scroll_pasChange(); });

    Group_taille_trait = make_slider_group(
        "Group_taille_trait", QStringLiteral("Trait"), "Scroll_taille", "Lab_taille",
        position_of_width(max_line_width), position_of_width(min_line_width),
        position_of_width(min_line_width), Scroll_taille, Lab_taille);
    Group_taille_trait->move(944, 8);
    Lab_taille->setText(QString::number(width_of_position(Scroll_taille->value())));
    connect(Scroll_taille, &QScrollBar::valueChanged, this, [this] { Scroll_tailleChange(); });
}

void FigureBoard::show_angle_of(int step) {
    // Does nothing once angle_ is null.
    if (!angle_) return;
    angle_->set_visual_size_px(step);
    angle_->calcul_angle_foucault();
}

int FigureBoard::current_step() const {
    return Group_pas ? step_of_position(Scroll_pas->value()) : 10;
}

void FigureBoard::reset_slots() {
    // Views are deleted while their slots are still marked in use, so remove_all_figures can free
    // them one by one before the reset.
    remove_all_figures();
    slots_.reset();
}

void FigureBoard::become_editor_source() {
    if (!editor_) return;
    editor_->set_colour_source(this, [this] {
        // The editor asks for the selected figure's colour. With no figure selected it keeps its
        // own colour, and white is used if the editor is gone.
        return slots_.selected_colour().value_or(editor_ ? editor_->colour() : colour::white);
    });
    // Shows the selected figure's colour at once instead of waiting for the editor to ask.
    if (const auto c = slots_.selected_colour()) editor_->show_colour(*c);
}

void FigureBoard::place_groups_on(QWidget* page) {
    for (QGroupBox* group : {Group_pas.data(), Group_taille_trait.data()}) {
        if (!group) continue;
        // Reparenting is skipped when the group is already there. Qt hides a reparented widget, so
        // show() follows either way.
        if (group->parentWidget() != page) group->setParent(page);
        group->show();
        group->raise();
    }
}

void FigureBoard::show_all_figures() {
    for (const auto& view : rectangles_)
        if (view) view->show();
    for (const auto& view : grids_)
        if (view) view->show();
    for (QGroupBox* group : {Group_pas.data(), Group_taille_trait.data()})
        if (group) group->show();
}

PictureView* FigureBoard::rectangle_view(int slot) const {
    // Slots are 1-based. Slots out of range give null, and so does a slot whose view has been
    // deleted.
    return slot >= 1 && slot <= rectangle_slot_count ? rectangles_[slot - 1].data() : nullptr;
}

PictureView* FigureBoard::grid_view(int slot) const {
    return slot >= 1 && slot <= grid_slot_count ? grids_[slot - 1].data() : nullptr;
}

// The page menu's point, unless it is unset or at the page's left edge, where a figure would
// start out of reach.
QPoint FigureBoard::new_figure_position(QPoint fallback) const {
    // The popup point is optional and unset gives the fallback.
    if (popup_point_ && popup_point_->x() >= 5) return *popup_point_;
    return fallback;
}

PictureView* FigureBoard::make_view(int tag, QSize size, bool grid, QWidget* page) {
    auto* view = new PictureView(tag, size, grid, page);
    // Grid tags are shifted by grid_tag_offset, so one tag tells both kind and slot: a tag above
    // the offset is grid slot tag - offset.
    view->setObjectName(grid ? QStringLiteral("Ima_grille%1").arg(tag - grid_tag_offset)
                             : QStringLiteral("Ima_car%1").arg(tag));
    connect(view, &PictureView::pressed, this, &FigureBoard::Ima_carMouseDown);
    connect(view, &PictureView::moved, this, &FigureBoard::Ima_carMouseMove);
    connect(view, &PictureView::released, this, &FigureBoard::Ima_carMouseUp);
    return view;
}

void FigureBoard::paint_rectangle(int slot) {
    PictureView* view = rectangle_view(slot);
    if (!view) return;
    // A rectangle is uniform: the surface under (10, 10) is the whole picture.
    canvas::flood_fill_surface(view->picture(), 10, 10, slots_.rectangle(slot).colour);
    view->picture_changed();
}

void FigureBoard::Nouveaucarr1Click(QPoint page_point) {
    set_popup_point(page_point);
    Nouveaucarr1Click();
}

void FigureBoard::Nouveaucarr1Click() {
    // Any grating_mode other than lines_both sends the figure to the cell-size page at grating
    // size; lines_both sends it to the assimilation page. With no such page, nothing is made.
    const bool grating = slots_.grating_mode != lines_both;
    QWidget* page = grating ? cell_size_page_.data() : assimilation_page_.data();
    if (!page) return;
    const int slot = slots_.take_rectangle();
    // take_rectangle gives 0 when no slot is free, and then nothing is made.
    if (!slot) return;
    PictureView* view = make_view(slot, grating ? grating_size : rectangle_size, false, page);
    rectangles_[slot - 1] = view;
    view->move(new_figure_position(default_rectangle_at));
    paint_rectangle(slot);
    // Rectangles go under the other widgets on the page, and grids are raised over them.
    view->lower();
    view->show();
    slots_.current_rectangle = slot;
}

void FigureBoard::Nouvellegrille1Click(QPoint page_point) {
    set_popup_point(page_point);
    Nouvellegrille1Click();
}

void FigureBoard::Nouvellegrille1Click() {
    const bool grating = slots_.grating_mode != lines_both;
    QWidget* page = grating ? cell_size_page_.data() : assimilation_page_.data();
    if (!page) return;
    const int slot = slots_.take_grid();
    if (!slot) return;
    // The shifted tag lets the press handlers tell this view from a rectangle.
    PictureView* view =
        make_view(slot + grid_tag_offset, grating ? grating_size : grid_size, true, page);
    grids_[slot - 1] = view;
    view->move(new_figure_position(default_grid_at));
    // A grating lies over its own rectangle, at the same place.
    if (grating) Nouveaucarr1Click();
    view->show();
    view->raise();
    slots_.current_grid = slot;
    // A plain grid made under lines_both takes that mode as its orientation.
    slots_.grid(slot).orientation = slots_.grating_mode;
    trace_grille(slot);
}

void FigureBoard::create_grating(int orientation) {
    // The mode is set only for this one creation and then set back to lines_both, so later plain
    // commands go to the assimilation page again.
    slots_.grating_mode = orientation;
    // Read before creation. If every slot is used this is 0, and the check below skips the
    // retrace.
    const int before = slots_.lowest_free_grid();
    Nouvellegrille1Click();
    slots_.grating_mode = lines_both;
    // Only a grating just made takes the orientation: with every slot used, nothing is made
    // and the selected grid stays as it is.
    if (before && slots_.current_grid == before) {
        slots_.grid(before).orientation = orientation;
        trace_grille(before);
    }
}

void FigureBoard::Ligneverticales1Click(QPoint page_point) {
    set_popup_point(page_point);
    Ligneverticales1Click();
}
void FigureBoard::Ligneverticales1Click() {
    create_grating(lines_vertical);
}
void FigureBoard::Ligneshorizontales1Click(QPoint page_point) {
    set_popup_point(page_point);
    Ligneshorizontales1Click();
}
void FigureBoard::Ligneshorizontales1Click() {
    create_grating(lines_horizontal);
}

void FigureBoard::trace_grille(int g) {
    PictureView* view = grid_view(g);
    if (!view) return;
    GridSlot& grid = slots_.grid(g);
    // The step is taken from the bar on each redraw, so a grid always takes the bar's current
    // step.
    grid.step = current_step();
    acuity::trace_grille(view->picture(), grid);
    view->picture_changed();
}

void FigureBoard::Scroll_pasChange() {
    if (!Group_pas) return;
    // The label follows the bar even with no grid selected; the redraw and the angle need a
    // selected grid.
    const int step = current_step();
    Lab_pas->setText(QString::number(step));
    if (!slots_.current_grid) return;
    trace_grille(slots_.current_grid);
    show_angle_of(step);
}

void FigureBoard::Scroll_tailleChange() {
    if (!Group_taille_trait) return;
    const int width = width_of_position(Scroll_taille->value());
    // The label always tells what the bar gives, a grid selected or not.
    Lab_taille->setText(QString::number(width));
    if (!slots_.current_grid) return;
    // Only the selected grid takes the new width; other grids keep their own.
    slots_.grid(slots_.current_grid).line_width = width;
    trace_grille(slots_.current_grid);
    show_angle_of(current_step());
}

void FigureBoard::Cloner2Click(QPoint page_point) {
    set_popup_point(page_point);
    Cloner2Click();
}

// Only the colour is copied, into the slot the clone will take, so the clone always has its
// source's colour whichever slot it lands in.
void FigureBoard::Cloner2Click() {
    // A selected grid wins over a selected rectangle. The clone is made under the current
    // grating_mode, and only the colour is carried over.
    if (slots_.current_grid) {
        const colour::ColourValue c = slots_.grid(slots_.current_grid).colour;
        if (const int slot = slots_.lowest_free_grid()) slots_.grid(slot).colour = c;
        Nouvellegrille1Click();
    } else if (slots_.current_rectangle) {
        const colour::ColourValue c = slots_.rectangle(slots_.current_rectangle).colour;
        if (const int slot = slots_.lowest_free_rectangle()) slots_.rectangle(slot).colour = c;
        Nouveaucarr1Click();
    }
}

void FigureBoard::supprimerfigure1Click() {
    const int slot = slots_.current_rectangle;
    if (!slot) return;
    // Deleting through the QPointer leaves a null entry, which rectangle_view and figure_records
    // then skip.
    delete rectangles_[slot - 1].data();
    slots_.free_rectangle(slot);
}

void FigureBoard::Supprimerlagrille1Click() {
    const int slot = slots_.current_grid;
    if (!slot) return;
    delete grids_[slot - 1].data();
    slots_.free_grid(slot);
}

void FigureBoard::remove_all_figures() {
    // Only slots in use are freed; deleting an already null view does nothing.
    for (int s = 1; s <= rectangle_slot_count; ++s) {
        delete rectangles_[s - 1].data();
        if (!slots_.rectangle(s).free) slots_.free_rectangle(s);
    }
    for (int s = 1; s <= grid_slot_count; ++s) {
        delete grids_[s - 1].data();
        if (!slots_.grid(s).free) slots_.free_grid(s);
    }
}

bool FigureBoard::editor_on_figure_page() const {
    if (!editor_) return false;
    const QWidget* holder = editor_->parentWidget();
    // The editor counts only while parented to one of the two figure pages.
    return holder && (holder == assimilation_page_ || holder == cell_size_page_);
}

void FigureBoard::recolour_selected(colour::ColourValue c) {
    if (!editor_on_figure_page()) return;
    // A selected rectangle takes the colour before a selected grid, so after a grating the
    // rectangle under it is recoloured.
    if (slots_.current_rectangle) {
        slots_.rectangle(slots_.current_rectangle).colour = c;
        paint_rectangle(slots_.current_rectangle);
    } else if (slots_.current_grid) {
        slots_.grid(slots_.current_grid).colour = c;
        trace_grille(slots_.current_grid);
    }
}

void FigureBoard::Ima_carMouseDown(PictureView* view, Qt::MouseButton, QPoint at) {
    // The press point is stored in the view's own coordinates as the start of a drag.
    state_.drag = {true, at.x(), at.y()};
    state_.figure_colour_target = true;
    const int tag = view->tag();
    // A tag below 1 selects nothing.
    slots_.select_by_tag(tag);
    if (tag < 1) return;  // a picture that is no figure selects nothing
    if (tag > grid_tag_offset) {
        const GridSlot& grid = slots_.grid(tag - grid_tag_offset);
        const int width = grid.line_width;
        // Each bar that moves redraws the grid and shows its angle.
        Scroll_pas->setValue(position_of_step(grid.step));
        Scroll_taille->setValue(position_of_width(width));
        // Qt emits valueChanged only when the value changes, so this call shows the angle even
        // when both bars already stood at the grid's values.
        show_angle_of(current_step());
    }
    if (!editor_) return;
    become_editor_source();
    // "OK" hid the editor; picking a figure is asking for it again.
    if (editor_->parentWidget() == view->parentWidget()) {
        editor_->show();
        editor_->raise();
    }
}

void FigureBoard::Ima_carMouseMove(PictureView* view, QPoint at) {
    if (!state_.drag.dragging) return;
    const QWidget* window = view->window();
    // The new position comes from core::deplace_image, given the view's place and size, the window
    // size, the pointer and the drag start.
    view->move(core::deplace_image(view->pos(), view->size(), window->size(), at,
                                   {state_.drag.drag_start_x, state_.drag.drag_start_y}));
}

void FigureBoard::Ima_carMouseUp(PictureView* view, Qt::MouseButton button, QPoint at) {
    // Every release ends the drag. The menu opens only for a right click on a figure.
    state_.drag.dragging = false;
    if (button != Qt::RightButton || view->tag() < 1) return;
    // Tags above grid_tag_offset are grids and get the grid menu; rectangles get the rectangle
    // menu.
    QMenu* menu = view->tag() > grid_tag_offset ? PopupMenu_grille.get() : PopupMenu_figures.get();
    menu->popup(view->mapToGlobal(at));
}

std::vector<FigureRecord> FigureBoard::figure_records() const {
    std::vector<FigureRecord> records;
    for (int s = 1; s <= rectangle_slot_count; ++s) {
        const PictureView* view = rectangle_view(s);
        if (slots_.rectangle(s).free || !view) continue;
        // Rectangles are written with a fixed step of 10 and a width of 1. Rectangles come first,
        // then grids, in slot order.
        records.push_back({FigureRecord::Kind::rectangle, view->x(), view->y(),
                           slots_.rectangle(s).colour, 10, 1});
    }
    for (int s = 1; s <= grid_slot_count; ++s) {
        const PictureView* view = grid_view(s);
        const GridSlot& g = slots_.grid(s);
        if (g.free || !view) continue;
        records.push_back(
            {FigureRecord::Kind::grid, view->x(), view->y(), g.colour, g.step, g.line_width});
    }
    return records;
}

void FigureBoard::show_error(const QString& title, const QString& text) {
    // The message hook may be empty, and then the error is not shown.
    if (message_hook_) message_hook_(assimilation_page_, title, text);
}

void FigureBoard::Sauvercesfigures1Click() {
    // The dialog opens at the last file used, or at the data folder if there is none.
    const QString start = last_file_.isEmpty() ? state_.data_folder : last_file_;
    const QString file = save_dialog_hook_(assimilation_page_, save_title, start);
    if (file.isEmpty()) return;
    try {
        write_figures_file(file, figure_records());
    } catch (const FileError& e) {
        show_error(save_title, QString::fromUtf8("Les figures n'ont pas été sauvegardées.\n") +
                                   QString::fromStdString(e.what()));
        return;
    }
    // Recorded only after a successful write.
    last_file_ = file;
}

// The whole file is read and checked before the page changes: a file that cannot be used
// leaves every figure where it was.
void FigureBoard::Liredesfigures1Click() {
    const QString file = open_dialog_hook_(assimilation_page_, read_title, state_.data_folder);
    if (file.isEmpty()) return;
    // The file is remembered even if reading it then fails.
    last_file_ = file;
    std::vector<FigureRecord> figures;
    try {
        figures = read_figures_file(file);
    } catch (const FileError& e) {
        show_error(read_title,
                   QString::fromUtf8("Les figures n'ont pas été lues ; la page reste comme elle "
                                     "était.\n") +
                       QString::fromStdString(e.what()));
        return;
    }
    // The question is asked only when some figure exists; "No" leaves the page untouched.
    if (slots_.any_in_use() && !question_hook_(assimilation_page_, read_title,
                                               QStringLiteral("Remplacer toutes ces figures ?")))
        return;
    remove_all_figures();
    // With lines_both, every figure read goes to the assimilation page as a plain rectangle or
    // grid.
    slots_.grating_mode = lines_both;
    int without_slot = 0;
    for (const FigureRecord& f : figures) {
        if (f.kind == FigureRecord::Kind::rectangle) {
            // The lowest free slot is read first, and the new view is then reached through that
            // slot.
            const int slot = slots_.lowest_free_rectangle();
            if (!slot) {
                ++without_slot;
                continue;
            }
            Nouveaucarr1Click();
            rectangle_view(slot)->move(f.left, f.top);
            slots_.rectangle(slot).colour = f.colour;
            paint_rectangle(slot);
        } else {
            const int slot = slots_.lowest_free_grid();
            if (!slot) {
                ++without_slot;
                continue;
            }
            Nouvellegrille1Click();
            grid_view(slot)->move(f.left, f.top);
            GridSlot& g = slots_.grid(slot);
            g.step = f.step;
            // trace_grille stores current_step() into the grid, so the bar must stand at the
            // file's step before the redraw. Moving it also redraws the new grid through
            // Scroll_pasChange.
            Scroll_pas->setValue(position_of_step(f.step));
            g.colour = f.colour;
            g.line_width = f.line_width;
            trace_grille(slot);
        }
    }
    // Figures beyond the slot counts are skipped one by one, counted, and reported once at the
    // end.
    if (without_slot > 0)
        show_error(read_title,
                   QString::fromUtf8("%1 figure(s) du fichier n'ont pas trouvé de place : la "
                                     "page tient au plus %2 rectangles et %3 grilles.")
                       .arg(without_slot)
                       .arg(rectangle_slot_count)
                       .arg(grid_slot_count));
}

}  // namespace tessaline::acuity
