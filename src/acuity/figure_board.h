#pragma once
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "acuity/figure_slots.h"
#include "acuity/figures_file.h"

class QGroupBox;
class QLabel;
class QMenu;
class QScrollBar;
class QWidget;

namespace tessaline::core {
class AppState;
}
namespace tessaline::anomaloscope {
class ColourEditor;
}

namespace tessaline::acuity {

class PictureView;
class VisualAngleGroup;

// The figures of "Assimilation chromatique" and the gratings of "Taille cellules": coloured
// rectangles and grids of lines that the pupil creates, drags, clones, recolours, deletes,
// saves to a ".fig" file and reads back. It owns the figure pictures (on either page), the
// slider groups "Group_pas" and "Group_taille_trait" that page switching moves between the
// two pages, and the figures' own menus. The main window creates one and hands it to both
// pages; the colour editor's moves reach it only while the editor stands on one of them.
class FigureBoard : public QObject {
    Q_OBJECT
public:
    // parent window, title, text
    using MessageHook = std::function<void(QWidget*, const QString&, const QString&)>;
    // parent window, title, question; true for Yes
    using QuestionHook = std::function<bool(QWidget*, const QString&, const QString&)>;
    // parent window, title, folder or file to start from; the chosen path, empty if cancelled
    using FileDialogHook = std::function<QString(QWidget*, const QString&, const QString&)>;

    static constexpr QSize rectangle_size{250, 200};
    static constexpr QSize grid_size{251, 201};
    static constexpr QSize grating_size{50, 50};
    // Where new figures go while the page menu has not been opened (or opened at its edge).
    static constexpr QPoint default_rectangle_at{220, 40};
    static constexpr QPoint default_grid_at{340, 160};

    FigureBoard(core::AppState& state, anomaloscope::ColourEditor& editor, VisualAngleGroup& angle,
                QObject* parent = nullptr);
    ~FigureBoard() override;

    // The two pages that hold figures; the pages register themselves.
    void set_assimilation_page(QWidget* page) { assimilation_page_ = page; }
    void set_cell_size_page(QWidget* page) { cell_size_page_ = page; }
    QWidget* assimilation_page() const { return assimilation_page_; }
    QWidget* cell_size_page() const { return cell_size_page_; }

    // Start-up: every slot free with its starting colour, step and width.
    void reset_slots();
    // The point (page coordinates) where the page menu was opened: new figures go there.
    void set_popup_point(QPoint page_point) { popup_point_ = page_point; }
    // The colour editor's mode switch re-reads the selected figure's colour (the bars' own
    // colour while none is selected), and the bars show it without sending it. The figure
    // pages call this when they take the editor.
    void become_editor_source();
    // Moves the slider groups onto `page` (keeping their place) and shows them.
    void place_groups_on(QWidget* page);
    // Shows every figure again and the slider groups.
    void show_all_figures();

    // Menu handlers. The overloads with a point first record where the page menu opened.
    void Nouveaucarr1Click();
    void Nouveaucarr1Click(QPoint page_point);
    void Nouvellegrille1Click();
    void Nouvellegrille1Click(QPoint page_point);
    void Ligneverticales1Click();
    void Ligneverticales1Click(QPoint page_point);
    void Ligneshorizontales1Click();
    void Ligneshorizontales1Click(QPoint page_point);
    void Cloner2Click();
    void Cloner2Click(QPoint page_point);
    void supprimerfigure1Click();
    void Supprimerlagrille1Click();
    void Sauvercesfigures1Click();
    void Liredesfigures1Click();
    // Slider handlers.
    void Scroll_pasChange();
    void Scroll_tailleChange();
    // Redraws grid `g` at the step the step slider gives.
    void trace_grille(int g);
    // Mouse handlers of every figure picture.
    void Ima_carMouseDown(PictureView* view, Qt::MouseButton button, QPoint at);
    void Ima_carMouseMove(PictureView* view, QPoint at);
    void Ima_carMouseUp(PictureView* view, Qt::MouseButton button, QPoint at);
    // The colour editor's bars moved: the selected rectangle (or else grid) takes the colour.
    void recolour_selected(colour::ColourValue c);

    const FigureSlots& figure_slots() const { return slots_; }
    PictureView* rectangle_view(int slot) const;
    PictureView* grid_view(int slot) const;
    QGroupBox* step_group() const { return Group_pas; }
    QGroupBox* width_group() const { return Group_taille_trait; }
    QScrollBar* step_bar() const { return Scroll_pas; }
    QScrollBar* width_bar() const { return Scroll_taille; }
    int current_step() const;
    QMenu* rectangle_menu() const { return PopupMenu_figures.get(); }
    QMenu* grid_menu() const { return PopupMenu_grille.get(); }
    // Every figure as a file would hold it: rectangles 1-10 then grids 1-20, slot order.
    std::vector<FigureRecord> figure_records() const;

    void set_message_hook(MessageHook hook) { message_hook_ = std::move(hook); }
    void set_question_hook(QuestionHook hook) { question_hook_ = std::move(hook); }
    void set_open_dialog_hook(FileDialogHook hook) { open_dialog_hook_ = std::move(hook); }
    void set_save_dialog_hook(FileDialogHook hook) { save_dialog_hook_ = std::move(hook); }

private:
    QPoint new_figure_position(QPoint fallback) const;
    PictureView* make_view(int tag, QSize size, bool grid, QWidget* page);
    void paint_rectangle(int slot);
    void remove_all_figures();
    void create_grating(int orientation);
    bool editor_on_figure_page() const;
    void show_error(const QString& title, const QString& text);
    void build_groups();
    void show_angle_of(int step);

    core::AppState& state_;
    QPointer<anomaloscope::ColourEditor> editor_;
    QPointer<VisualAngleGroup> angle_;
    FigureSlots slots_;
    std::optional<QPoint> popup_point_;
    std::array<QPointer<PictureView>, rectangle_slot_count> rectangles_{};
    std::array<QPointer<PictureView>, grid_slot_count> grids_{};
    QPointer<QWidget> assimilation_page_;
    QPointer<QWidget> cell_size_page_;
    QString last_file_;

    QPointer<QGroupBox> Group_pas;
    QScrollBar* Scroll_pas = nullptr;
    QLabel* Lab_pas = nullptr;
    QPointer<QGroupBox> Group_taille_trait;
    QScrollBar* Scroll_taille = nullptr;
    QLabel* Lab_taille = nullptr;
    std::unique_ptr<QMenu> PopupMenu_figures;
    std::unique_ptr<QMenu> PopupMenu_grille;

    MessageHook message_hook_;
    QuestionHook question_hook_;
    FileDialogHook open_dialog_hook_;
    FileDialogHook save_dialog_hook_;
};

}  // namespace tessaline::acuity
