#pragma once
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

#include "mixing/additive_mixing.h"
#include "mixing/afterimage_experiment.h"
#include "mixing/afterimage_questionnaire.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QTimer;

namespace tessaline::core {
class AppState;
}
namespace tessaline::ui {
class PictureControl;
class ShapeWidget;
}

namespace tessaline::mixing {

class ColourChooserPalette;

// The notebook page "Contrastes successifs". On the left, the after-image experiment: the
// pupil stares at the chimney of a coloured scene for twenty seconds, then sees the after-image
// on the same scene in faint grey, names the colours seen with the chooser palette, and has
// them marked. On the right, three coloured lights mixed additively, whose overlaps pupils can
// predict by adding numbers, and the painter's colour circle.
class MixingPage : public QWidget {
    Q_OBJECT
public:
    // Shows the chooser modally where the page has placed it; the chosen colour, if any, is
    // then read from the chooser.
    using ChooserHook = std::function<void(ColourChooserPalette&)>;

    // `chooser` is the program's colour chooser window (`TForm_coul`), owned by the main window.
    MixingPage(core::AppState& state, ColourChooserPalette& chooser, QWidget* parent = nullptr);
    ~MixingPage() override;

    // Start-up: the real colour of row 6, the door's orange (240, 191, 125).
    void startup_colour_orange_square();

    // The experiment.
    void btn_lancerClick();
    void Timer_voirTimer();
    void Timer_reaff_imageTimer();
    // A press on the answer square of row 1..8 (`coul21` ... `coul28`).
    void coul21MouseDown(int row);
    void change_coul(int row);
    void btn_correctionClick();
    void btn_effacerClick();

    // The mixing bars.
    void Scroll_r1Change() { change_couleur1(); }
    void Scroll_v1Change() { change_couleur1(); }
    void Scroll_b1Change() { change_couleur1(); }
    void Scroll_r2Change() { change_couleur2(); }
    void Scroll_v2Change() { change_couleur2(); }
    void Scroll_b2Change() { change_couleur2(); }
    void Scroll_r3Change() { change_couleur3(); }
    void Scroll_v3Change() { change_couleur3(); }
    void Scroll_b3Change() { change_couleur3(); }
    void change_couleur1();
    void change_couleur2();
    void change_couleur3();
    // The mouse over the mixing picture at (x, y): the values of the region under it.
    void Image_ellipseMouseMove(int x, int y);

    // Where the chooser opens for the answer square of `row`: 10 pixels right of the square,
    // its colours level with it, kept on the square's screen.
    QPoint chooser_position(int row) const;

    const AfterimageExperiment& experiment() const { return experiment_; }
    const AfterimageQuestionnaire& questionnaire() const { return questionnaire_; }
    const AdditiveMixing& mixing() const { return mixing_; }
    QTimer* timer_voir() const { return Timer_voir; }
    QTimer* timer_reaff_image() const { return Timer_reaff_image; }
    ui::ShapeWidget* answer_square(int row) const;
    ui::ShapeWidget* real_square(int row) const;
    ui::ShapeWidget* mark(int row) const;

    void set_chooser_hook(ChooserHook hook) { chooser_hook_ = std::move(hook); }

    static constexpr int voir_interval_ms = 1000;
    static constexpr int reaff_interval_ms = 15000;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void build_experiment();
    void build_questionnaire();
    void build_mixing();
    void build_circle();
    void set_language_tags();
    void show_phase(bool restart_fixation);
    void show_answers();
    void show_mixing();
    QScrollBar* bar(int light, int channel) const;

    core::AppState& state_;
    QPointer<ColourChooserPalette> chooser_;
    ChooserHook chooser_hook_;
    AfterimageExperiment experiment_;
    AfterimageQuestionnaire questionnaire_;
    AdditiveMixing mixing_;
    QPoint mouse_on_mixing_ = {-1, -1};

    QGroupBox* GroupBox8 = nullptr;
    QGroupBox* GroupBox9 = nullptr;
    ui::PictureControl* Image_couleur = nullptr;
    ui::PictureControl* Image_grise = nullptr;
    QFrame* Panel3 = nullptr;
    ui::ShapeWidget* Shape_temps = nullptr;
    QPushButton* btn_lancer = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QGroupBox* GroupBox10 = nullptr;
    QPlainTextEdit* Memo3 = nullptr;
    QLabel* Label41 = nullptr;
    QLabel* Label42 = nullptr;
    std::array<ui::ShapeWidget*, AfterimageQuestionnaire::rows> coul1_{};  // coul11 ... coul18
    std::array<ui::ShapeWidget*, AfterimageQuestionnaire::rows> coul2_{};  // coul21 ... coul28
    std::array<ui::ShapeWidget*, AfterimageQuestionnaire::rows> cor_{};    // cor1 ... cor8
    QPushButton* btn_correction = nullptr;
    QPushButton* btn_effacer = nullptr;
    QTimer* Timer_voir = nullptr;
    QTimer* Timer_reaff_image = nullptr;

    QLabel* Label40 = nullptr;
    QGroupBox* GroupBox13 = nullptr;
    ui::PictureControl* Image_ellipse = nullptr;
    QLabel* Lab_melange = nullptr;
    // Light 1 GroupBox16, light 2 GroupBox15, light 3 GroupBox14.
    std::array<QGroupBox*, 3> light_groups_{};
    // Red, green and blue bars of each light: Scroll_r1, Scroll_v1, Scroll_b1, ...
    std::array<std::array<QScrollBar*, 3>, 3> bars_{};
    QFrame* Pan_cercle_chrom = nullptr;
    ui::PictureControl* cercle_chrom = nullptr;
    QLabel* Label25 = nullptr;
};

}  // namespace tessaline::mixing
