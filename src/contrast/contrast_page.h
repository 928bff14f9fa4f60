#pragma once
#include <QList>
#include <QPoint>
#include <QSize>
#include <QWidget>
#include <array>
#include <vector>

#include "colour/colour_value.h"
#include "contrast/created_hexagons.h"
#include "contrast/honeycomb.h"

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;
class QTimer;

namespace tessaline::core {
class AppState;
}

namespace tessaline::ui {
class PictureControl;
}

namespace tessaline::contrast {

// The notebook page "Contraste chromatique": simultaneous colour contrast. A sorted honeycomb
// of hues and its copy or shuffled copy stand side by side; the pupil creates hexagons,
// drags them over the honeycombs (they snap onto the cells of the left one), recolours,
// resizes, clones and deletes them, and rotates the cells around a snapped one, to see that
// identical colours look different on different surroundings. Handlers keep their
// user-facing names and are public so that the shell and the tests can drive them; the
// geometry and the cell tables live in Honeycomb.
class ContrastPage : public QWidget {
public:
    // Sets the honeycomb's lightness 0.7 and saturation 1.0 and their sliders, which starts
    // the redraw timer: the sorted honeycomb is drawn by its first quiet tick after startup().
    explicit ContrastPage(core::AppState& state, QWidget* parent = nullptr);
    ~ContrastPage() override;

    // Start-up: the honeycomb geometry and the two white honeycomb images.
    void startup();
    void creer_imalveole(int first, int last, bool recreate);

    // Honeycombs.
    void afficher_alveoles_triees();
    void btn_triClick();
    void copie_melange(bool shuffle);
    void Speed_copierClick();
    void Speed_aleatClick();
    void mettre_hexa_avant_plan();
    void Scroll_satChange();
    void Scroll_lumChange();
    void Timer_change_sat_lumTimer();
    void Check_masquer_alveolesClick();

    // Created hexagons. `where` is where the page's menu opened, in page coordinates; the new
    // hexagon's top-left lands there. Returns the new hexagon's number.
    int Nouvelhexagone1Click(QPoint where);
    // Mouse on created hexagon k, (x, y) in its control.
    void hexaMouseDown(int k, int x, int y);
    void hexaMouseMove(int k, int x, int y);
    void hexaMouseUp(int k);
    // Opens PopupMenu4 for the current hexagon at `where` (page coordinates).
    void PopupMenu4Popup(QPoint where);
    void Cloner1Click();
    void Supprimerlhexagone1Click();
    void Rotation(int steps);
    void deuncran1Click() { Rotation(1); }
    void Dedeuxcrans1Click() { Rotation(2); }
    void Detroiscrans1Click() { Rotation(3); }

    // Colour chart.
    void changerlacouleur1Click();
    void Changerlacouleurdeshexagonescres1Click();
    void Ima_hgMouseMove(int x, int y);
    void Ima_hgMouseDown();
    void Panel1MouseMove();
    void SpeedButton7Click();
    void UnicolorClick();

    // Hue, saturation and lightness of created hexagons.
    void ChangerleHSL1Click();
    void ChangerleHSLdeshexagonescres1Click();
    void Scroll_coul_hexa_creeChange();
    void SpeedButton9Click();
    void SpeedButton10Click();

    // Size of created hexagons.
    void Changerlatailledelhexagone1Click();
    void Changerlatailledeshexagonescres1Click();
    void Scroll_taille_hexaChange();
    void SpeedButton15Click();
    void SpeedButton14Click();

    // What the tests and the benchmarks observe.
    Honeycomb& honeycomb() { return honeycomb_; }
    const CreatedHexagons& records() const { return records_; }
    int hexagon_count() const { return records_.count(); }
    ui::PictureControl* hexagon(int k) const;
    ui::PictureControl* honeycomb_image(int i) const { return imalveole_[i]; }
    int current_hexagon() const { return current_; }
    QMenu* popup_menu() const { return PopupMenu4; }
    QPoint popup_position() const { return popup_position_; }
    bool tous_hexa() const { return tous_hexa_; }
    bool toutes_tailles() const { return toutes_tailles_; }
    bool mode_couleur_hexa() const { return mode_couleur_hexa_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void open_chart(bool all);
    void open_hsl(bool all);
    void build_controls();
    void build_menu();
    void set_language_tags();
    QSize window_size() const;
    void place_group(QWidget* group, QPoint at);
    // Makes hexagon k the current one; a change of hexagon first cancels the open editing
    // groups, whose saved colours and sizes belong to the previous one.
    void set_current(int k);
    void cancel_colour_groups();
    void cancel_open_groups();
    bool chart_editing() const;
    int create_hexagon(QPoint top_left);
    void drop(int k);
    void renumber_hexagons();
    void show_hsl_of_current();
    void show_hsl_labels(double hue, double sat, double lum);
    void draw_hexagon(int k, colour::ColourValue colour, bool erase_first);
    colour::ColourValue hexagon_colour(int k) const;
    // Created hexagons on the honeycomb the current change applies to.
    std::vector<int> hexagons_on_target() const;
    void show_readout(colour::ColourValue colour);
    void show_bars(colour::ColourValue colour);
    bool visible_group(const QWidget* group) const;

    core::AppState& state_;
    Honeycomb honeycomb_;
    CreatedHexagons records_;
    QList<ui::PictureControl*> hexagons_;  // hexagon k is hexagons_[k - 1]
    int current_ = 0;                      // 0: none
    QPoint remembered_top_left_;           // the current hexagon's place at its last press
    QPoint popup_position_;                // P: where the hexagon menu opened, plus (10, 70)
    bool maj_scroll_hexa_ = true;
    bool mode_couleur_hexa_ = false;
    bool tous_hexa_ = false;
    bool toutes_tailles_ = false;
    bool cadre_image7_ = false;
    colour::ColourValue couleur_sauvee_ = 0;
    std::vector<colour::ColourValue> couleurs_sauvees_;
    QSize taille_sauvee_;
    std::array<bool, 2> image_created_{};
    int remembered_sat_position_ = -1;
    int remembered_lum_position_ = -1;

    std::array<ui::PictureControl*, 2> imalveole_{};
    QGroupBox* GroupBox5 = nullptr;
    QScrollBar* Scroll_sat = nullptr;
    QScrollBar* Scroll_lum = nullptr;
    QLabel* Lab_sat = nullptr;
    QLabel* Lab_lum = nullptr;
    QPushButton* btn_tri = nullptr;
    QPushButton* Speed_copier = nullptr;
    QPushButton* Speed_aleat = nullptr;
    QCheckBox* Unicolor = nullptr;
    QCheckBox* Check_masquer_alveoles = nullptr;
    QLabel* Lab_rvb = nullptr;
    QTimer* Timer_change_sat_lum = nullptr;

    QFrame* Panel1 = nullptr;
    ui::PictureControl* Ima_hg = nullptr;
    QPushButton* SpeedButton7 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QFrame* Shape_rouge = nullptr;
    QFrame* Shape_vert = nullptr;
    QFrame* Shape_bleu = nullptr;
    QLabel* Lab_rouge = nullptr;
    QLabel* Lab_vert = nullptr;
    QLabel* Lab_bleu = nullptr;
    ui::PictureControl* Image7 = nullptr;

    QGroupBox* Group_hsl = nullptr;
    QScrollBar* Scroll_coul_hexa_cree = nullptr;
    QScrollBar* Scroll_sat_hexa_cree = nullptr;
    QScrollBar* Scroll_lum_hexa_cree = nullptr;
    QLabel* Lab_coul_hexa_cree = nullptr;
    QLabel* Lab_sat_hexa_cree = nullptr;
    QLabel* Lab_lum_hexa_cree = nullptr;
    QPushButton* SpeedButton9 = nullptr;
    QPushButton* SpeedButton10 = nullptr;
    QPushButton* SpeedButton8 = nullptr;

    QGroupBox* Group_taille_hexa = nullptr;
    QScrollBar* Scroll_taille_hexa = nullptr;
    QLabel* Lab_taille_hexa = nullptr;
    QPushButton* SpeedButton15 = nullptr;
    QPushButton* SpeedButton14 = nullptr;

    QMenu* PopupMenu4 = nullptr;
    QAction* Rotationautourdelhexagone1 = nullptr;
};

}  // namespace tessaline::contrast
