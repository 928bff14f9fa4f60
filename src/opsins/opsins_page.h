#pragma once
#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "opsins/clustal_alignment.h"
#include "opsins/distance_table.h"
#include "opsins/sequence_grid.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QMenu;
class QAction;
class QScrollArea;
class QTableView;
class QTableWidget;
class QToolButton;
class QPushButton;

namespace tessaline::core {
class AppState;
}

namespace tessaline::opsins {

class ComparisonMessageWindow;
class CursorLabelWindow;
class ExternalPrograms;
class SequenceGridModel;

// The notebook page "Opsines": the protein alignment above the gene alignment of the four
// human opsins. Each grid shows the reference (row 1) in full and only the differences of the
// other rows; the pupil reorders the rows with the name buttons and the arrows, asks how many
// positions differ ("Information sur la ligne pointée") and carries that number into the
// distance matrix under the grid. A perfect matrix unlocks the tree beside it, into whose
// boxes the pupil drags the names. Alignment 1 is the proteins, 2 the genes.
class OpsinsPage : public QWidget {
    Q_OBJECT
public:
    using MessageHook = std::function<void(QWidget*, const QString&, const QString&)>;
    static constexpr const char* protein_file = "opsines-HS-pro.aln";
    static constexpr const char* gene_file = "opsines-HS-adn.aln";

    OpsinsPage(core::AppState& state, ExternalPrograms& externals, CursorLabelWindow* curseur,
               ComparisonMessageWindow* message, QWidget* parent = nullptr);
    ~OpsinsPage() override;

    // Page switching, each time the page becomes current: reads both alignments on the first
    // visit (each failure reported once, the other alignment kept), hides empty result
    // labels and locks both trees.
    void page_shown();
    // Reads `file` into alignment `a` (1 or 2), replacing what it held; false, with a message,
    // when the file cannot be read (the slot then stays as it was).
    bool read_alignment(int a, const QString& file);
    // `Lecturemolculesaa1`: asks for an alignment file and reads it into the current slot.
    void Lecturemolculesaa1Click();
    // Rewrites the distance grids' headers and the tree labels from the names in file order,
    // and the deletions selectors' caption and items from the hidden carriers Label52 to
    // Label55; the language table calls it once it has translated the page's labels.
    void refresh_language_captions();
    // The Escape key of the main window: drops nothing and hides the carried number.
    void cancel_carried_number();

    // User events.
    void Speed_molMouseDown(int tag, Qt::MouseButton button);
    void StringGrid_grilleMouseDown(int a, int row, Qt::MouseButton button, const QPoint& global);
    void Speed_hautClick(int a);
    void Speed_BasClick(int a);
    void Informationsurlalignepointe1Click();
    void StringGrid1MouseMove(const QPoint& global);
    void StringGrid_distMouseDown(int a, Qt::MouseButton button);
    void Speed_41Click(int tag);
    void mettre_les_bonnes_valeurs(int a);
    void RadioGroup1Click(int a, int mode);
    void Matricedesdistances1Click();
    void lecture_image();
    void matrice_distance_accessible(int a, bool enabled);
    void labelMouseDown(QLabel* label, const QPoint& pos);
    void labelMousemove(QLabel* label, const QPoint& pos);
    void labelMouseUp(QLabel* label);
    // Molecule viewer (`Rasmol1`, `SpeedButton19`) and the page about rhodopsin.
    void Rasmol1Click();
    void SpeedButton20Click();

    // What the page holds, for the shell and tests.
    bool loaded(int a) const;
    const Alignment& alignment(int a) const { return slot(a).alignment; }
    const SequenceGrid& grid(int a) const { return slot(a).grid; }
    const DistanceTable& table(int a) const { return slot(a).table; }
    int current_alignment() const { return current_alignment_; }
    int selected_row(int a) const { return slot(a).selected_row; }
    int pointed_row() const { return pointed_row_; }
    QString tree_answer(int a) const { return slot(a).answer; }
    bool tree_unlocked(int a) const { return slot(a).unlocked; }
    const QImage& tree_image(int a) const { return slot(a).tree_image; }
    QString placement(int a) const;

    QTableView* sequence_grid(int a) const { return slot(a).view; }
    QTableWidget* distance_grid(int a) const { return slot(a).dist; }
    QToolButton* name_button(int a, int row) const { return slot(a).buttons.value(row - 1); }
    QLabel* tree_label(int a, int k) const { return slot(a).tree_labels.value(k - 1); }
    QLabel* tree_picture(int a) const { return slot(a).picture; }
    QLabel* verdict(int a) const { return slot(a).verdict; }
    QGroupBox* deletions_selector(int a) const { return slot(a).selector; }
    QLabel* result_label(int a) const { return a == 1 ? Label_71 : Label_72; }
    QWidget* content() const { return content_; }
    QMenu* popup() const { return Popup_info_ligne_pointee; }
    CursorLabelWindow* curseur() const { return curseur_; }

    void set_message_hook(MessageHook hook) { message_hook_ = std::move(hook); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Slot {
        bool loaded = false;
        Alignment alignment;
        SequenceGrid grid;
        DistanceTable table;
        int mode = 0;
        int selected_row = 0;
        QString answer;
        std::vector<int> placement;  // box of each sequence, file order
        bool unlocked = false;
        QImage tree_image;
        QLabel* file_label = nullptr;
        QTableView* view = nullptr;
        SequenceGridModel* model = nullptr;
        QList<QToolButton*> buttons;  // in row order
        QTableWidget* dist = nullptr;
        QLabel* picture = nullptr;
        QList<QLabel*> tree_labels;  // in file order
        QLabel* verdict = nullptr;
        QGroupBox* selector = nullptr;
        QButtonGroup* modes = nullptr;
    };
    Slot& slot(int a) { return slots_[a - 1]; }
    const Slot& slot(int a) const { return slots_[a - 1]; }

    void message(const QString& title, const QString& text);
    void create_slot_widgets(int a);
    void delete_slot_widgets(int a);
    void layout_page();
    void show_name_buttons(int a);
    void shuffle_tree_labels(int a);
    void draw_tree_picture(int a);
    void show_verdict(int a, bool right);
    void move_row(int a, int from, int to);

    core::AppState& state_;
    ExternalPrograms& externals_;
    CursorLabelWindow* curseur_;
    ComparisonMessageWindow* message_window_;
    MessageHook message_hook_;
    std::array<Slot, 2> slots_;
    int current_alignment_ = 0;
    int pointed_row_ = 0;
    int next_slot_ = 1;

    QScrollArea* scroll_ = nullptr;
    QWidget* content_ = nullptr;
    QToolButton* Speed_haut1 = nullptr;
    QToolButton* Speed_Bas1 = nullptr;
    QToolButton* Speed_haut2 = nullptr;
    QToolButton* Speed_Bas2 = nullptr;
    QPushButton* Speed_41 = nullptr;
    QPushButton* Speed_42 = nullptr;
    QLabel* Label_71 = nullptr;
    QLabel* Label_72 = nullptr;
    QLabel* Label50 = nullptr;
    QLabel* Label51 = nullptr;
    std::array<QLabel*, 4> Label52_55{};
    QPushButton* SpeedButton19 = nullptr;
    QPushButton* SpeedButton20 = nullptr;
    QMenu* Popup_info_ligne_pointee = nullptr;
    QAction* Informationsurlalignepointe1 = nullptr;
    std::array<QMenu*, 2> Popup_matrice{};
};

}  // namespace tessaline::opsins
