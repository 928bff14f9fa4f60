#pragma once
#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "core/app_state.h"
#include "retina/cone_model.h"
#include "retina/curve_editor.h"
#include "retina/gains.h"
#include "retina/image_views.h"
#include "retina/response_table.h"
#include "retina/variability.h"

class QAction;
class QEvent;
class QGroupBox;
class QLabel;
class QMenu;
class QMouseEvent;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QTimer;

namespace tessaline::ui {
class ShapeWidget;
}

namespace tessaline::retina {

class ConeSheetOptionsWindow;
class ImageView;
using ui::ShapeWidget;

// The notebook page "La rétine": the three editable cone curves over the spectrum, the
// gains, the response list and its ambiguities, the pathway graph, the variability curve,
// the spectrum read-out and pixel inspector, and the recoloured cone sheets. Handlers keep
// their user-facing names and are public so the shell and the tests can drive them; the
// computations live in the retina models.
class RetinaPage : public QWidget {
public:
    RetinaPage(core::AppState& state, QWidget* main_window, QWidget* parent = nullptr);
    ~RetinaPage() override;

    // Start-up, in the shell's order.
    void place_markers_at_startup();
    void Scroll_intensiteChange();
    void free_cone_sheets();
    void create_image_window();
    void lec_cones(const QString& file);

    // Menu handlers.
    void Lecture1Click();
    void Sauve1Click();
    void Nouveau1Click();
    void Lireuneimagebitmap1Click();
    void Imageproduite1Click();
    void set_options_window(ConeSheetOptionsWindow* w);
    void Timer_voir_imagesTimer_show(bool on_retina_page);
    const ConeModel& cone_model() const { return model_; }

    // Replaceable so that tests never block on a dialog. show_error gets a whole sentence;
    // the file askers get a title and the initial file name and return "" when cancelled.
    std::function<void(const QString& message)> show_error;
    std::function<QString(const QString& title, const QString& initial)> ask_open_file;
    std::function<QString(const QString& title, const QString& initial)> ask_save_file;

    // Curve editor.
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void affiche_ligne();
    void ImaMouseDown(Qt::MouseButton button, int x, int y, ShiftState s);
    void ImaMouseMove(int x, int y, ShiftState s);
    void ImaMouseUp();
    void FormMouseMove();
    void Placerdespoints1Click();
    void Chargerimage1Click();
    void Imageblanche1Click();
    void raithorizontal1Click();
    void panelMouseDown(int x, int y);
    void Panel_horizMouseMove(int y);
    void Panel_horizMouseUp();
    const CurveEditor& editor() const { return editor_; }

    // Gains and the response sweep.
    void scroll_intchange();
    void Timer_scroll_changeTimer();
    void Timer_scroll_change2Timer();
    void btn_calcul_reponseClick();
    void calcul_reponse_merde();
    const Gains& gains() const { return gains_; }
    const ResponseTable& responses() const { return responses_; }

    // Pathways and decorrelation window.
    void deplace_panel(int x);
    void panelMouseMove(int x, int y);
    void panelMouseUp();
    void Timer_affich_correlationTimer();
    void SpeedButton13Click();

    // Ambiguities.
    void Speed_ambiguiteClick();
    void Memo_ambiguite2Click();
    void Memo_ambiguite2KeyDown(int key);
    void Memo1DblClick(const QString& selected_text);

    // Variability curve; sender is SpeedButton6, btn_plus or btn_moins.
    void SpeedButton6Click(QObject* sender);
    void Speed_ferme_redondanceClick();
    void Im_redMouseMove(int x, int y);

    // Read-outs, picture and cone sheets.
    void Ima_spectreMouseMove(int x, int y);
    void Ima_spectreMouseDown(int x);
    void ImageMouseMove(int x, int y);
    void SpeedButton5Click();
    void Speed_fermeClick(int slot);
    void Timer_detruit_feuilleTimer();
    void Fermerlesimages1Click();
    void lireune1Click();
    void sauve_image1();

    static constexpr int sheet_slots = 20;
    // Slots are numbered 1..20 as shown in a sheet's caption.
    bool sheet_in_use(int slot) const;
    QWidget* sheet_window(int slot) const;
    const QImage& sheet_image(int slot) const;

    const QImage& cone_curve_image() const;
    const QImage& pathway_image() const;
    const QImage& picture() const;  // Image1
    const QImage& copie_image1() const { return copie_image1_; }
    QWidget* image_window() const { return image_window_; }
    colour::ColourValue background_colour() const { return background_; }

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ConeSheet {
        QPointer<QWidget> window;
        ImageView* image = nullptr;
        bool in_use = false;
    };

    void build_controls();
    void build_editor_controls();
    void build_response_controls();
    void build_pathway_controls();
    void build_info_controls();
    void build_variability_controls();
    void build_menus();
    void set_language_tags();
    void cree_image(const QImage* picture);
    void reset_cone_image();
    void show_gains_and_curves();
    void draw_pathway_graph();
    void draw_variability(double pathway_scale);
    void reaff_redondance();
    void show_pixel_info(const PixelInfo& info);
    void spectrum_readout(int x, int y, const colour::ColourValue* inspected);
    void mark_ambiguity_line();
    void release_sheet(int index);
    void restart_countdown(QTimer* timer, int& counter);
    QWidget* window_parent() const;
    int floating_top() const;
    void report(const QString& message);
    // Asks for a BMP picture and reads it; empty when the user cancels or the file is bad
    // (which has then been reported).
    std::optional<QImage> ask_and_read_bmp(const QString& title, const QString& initial);

    core::AppState& state_;
    QWidget* main_window_;
    ConeModel model_;
    CurveEditor editor_;
    Gains gains_;
    ResponseTable responses_;
    VariabilityTable table_variabilite_{};
    VariabilityScale echelle_;
    colour::ColourValue background_ = 0;
    bool picture_background_ = false;
    bool infos_spectre_actives_ = false;
    bool courbe_variabilite_active_ = false;
    int colonne_courante_ = 0;
    std::array<double, 3> y_courbe_{300.0, 300.0, 300.0};
    int compteur_intensite_ = 0;
    int compteur_calcul_ = 0;
    QImage cone_curve_copy_;
    QImage pathway_copy_;
    QImage copie_image1_;
    std::array<ConeSheet, sheet_slots> feuilles_{};
    std::vector<int> feuilles_a_detruire_;
    ConeSheetOptionsWindow* options_window_ = nullptr;

    // Editor.
    ImageView* cone_curve_image_ = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* SpeedButton2 = nullptr;
    QPushButton* SpeedButton3 = nullptr;
    QPushButton* SpeedButton4 = nullptr;
    QLabel* Lab_cone = nullptr;
    QLabel* Lab_nom_fic = nullptr;
    ImageView* Panel_horiz = nullptr;
    ImageView* Pan_vert1 = nullptr;
    ImageView* Pan_vert2 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QAction* Placerdespoints1 = nullptr;
    QAction* Chargerimage1 = nullptr;
    QAction* Chargerunmodledecnes1 = nullptr;
    QAction* Imageblanche1 = nullptr;
    QAction* raithorizontal1 = nullptr;
    std::array<ShapeWidget*, 3> cone_markers_{};  // Shape1 (blue), Shape2 (lime), Shape3 (red)

    // Gains and responses.
    QScrollBar* Scroll_intensite = nullptr;
    std::array<QScrollBar*, 3> Scroll_cone{};
    std::array<QLabel*, 3> gain_labels_{};  // Label_b, Label_v, Label_r
    QLabel* Lab_intensite = nullptr;
    QPushButton* btn_calcul_reponse = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPlainTextEdit* Memo_ambiguite = nullptr;
    QTimer* Timer_scroll_change = nullptr;
    QTimer* Timer_scroll_change2 = nullptr;

    // Spectrum and pathways.
    ImageView* Ima_spectre = nullptr;
    ImageView* pathway_image_ = nullptr;
    ShapeWidget* Shape_konio = nullptr;
    ShapeWidget* Shape_parvo = nullptr;
    ShapeWidget* Shape_magno = nullptr;
    QGroupBox* Groupe_inform = nullptr;
    QLabel* Lab_konio = nullptr;
    QLabel* Lab_parvo = nullptr;
    QLabel* Lab_magno = nullptr;
    std::array<QLabel*, 3> Lab_c{};
    QLabel* Label44 = nullptr;
    ImageView* Panel_correlation = nullptr;
    QGroupBox* Group_correlation = nullptr;
    std::array<ShapeWidget*, 3> Shapecor_cone{};
    std::array<ShapeWidget*, 3> Shapecor_voie{};
    QLabel* Lab_pourcent_cone = nullptr;
    QLabel* Lab_pourcent_voie = nullptr;
    QPushButton* SpeedButton13 = nullptr;
    QTimer* Timer_affich_correlation = nullptr;

    // Ambiguities.
    QPushButton* Speed_ambiguite = nullptr;
    QLabel* Label11 = nullptr;
    QPlainTextEdit* Memo_ambiguite2 = nullptr;

    // Variability.
    QPushButton* SpeedButton6 = nullptr;
    QGroupBox* Group_courbe_redondance = nullptr;
    ImageView* Im_red = nullptr;
    QPushButton* Speed_ferme_redondance = nullptr;
    QPushButton* btn_plus = nullptr;
    QPushButton* btn_moins = nullptr;
    QLabel* Lab_coeff_courbe = nullptr;
    QLabel* Label38 = nullptr;
    QLabel* Label39 = nullptr;
    ShapeWidget* Shape_redond = nullptr;

    // Picture and read-outs.
    QPointer<QWidget> image_window_;
    ImageView* Image1 = nullptr;
    QScrollBar* Scroll_lum_ima = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QMenu* PopupMenu_nv_ima = nullptr;
    QPushButton* SpeedButton5 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Lab_coul = nullptr;
    QLabel* Lab_hsl = nullptr;
    QLabel* Lab_coord_spectre = nullptr;
    std::array<ShapeWidget*, 3> rgb_bars_{};  // shape_r, Shape_v, Shape_b
    std::array<ShapeWidget*, 3> hsl_bars_{};  // Shape_h, Shape_s, Shape_l
    QGroupBox* Group_info = nullptr;
    QLabel* Lab_long_onde = nullptr;
    std::array<QLabel*, 3> Lab_cone_values_{};  // Lab_cone1..3
    QTimer* Timer_detruit_feuille = nullptr;
};

}  // namespace tessaline::retina
