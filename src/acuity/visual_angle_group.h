#pragma once
#include <QGroupBox>
#include <QPointer>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;

namespace tessaline::core {
class AppState;
}

namespace tessaline::acuity {

// The floating group "GroupBox12": the visual angle, at the pupil's viewing distance, of the
// size under study (the gap between a grid's lines, a test needle), in degrees and minutes,
// and the size of its image on the back of the eye. One instance serves the assimilation,
// centre/periphery, cell-size and receptive-field pages; page switching moves it.
class VisualAngleGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit VisualAngleGroup(core::AppState& state, QWidget* parent = nullptr);

    // One more than the pixels whose angle is shown: a grid's step, a test size + 1.
    int visual_size_px() const { return visual_size_px_; }
    void set_visual_size_px(int size) { visual_size_px_ = size; }

    // Moves the group onto `page`, where it keeps the place it had (the user may drag it).
    void place_on(QWidget* page);
    // Start-up: the screen resolution read by the main window is shown.
    void show_screen_dpi();
    // What the distance change measures: the one-pixel angle while the test panel is shown
    // on the page holding the group, the current grid step otherwise.
    void set_test_panel(QWidget* panel) { test_panel_ = panel; }
    void set_grid_step_source(std::function<int()> step) { grid_step_ = std::move(step); }

    // Recomputes and shows the three values; a distance that is no number changes nothing.
    void calcul_angle_foucault();
    void combo_dist_utilChange();
    void Lab_dpiDblClick();
    // Enter applies the typed resolution (a whole number above 0, else the previous one comes
    // back), Escape gives up; either hides the edit.
    void Edit_dpiKeyDown(int key);

    QComboBox* distance_box() const { return combo_dist_util; }
    QLabel* degrees_label() const { return Lab_angle; }
    QLabel* minutes_label() const { return lab_angle_minute; }
    QLabel* fundus_label() const { return Lab_fond_oeil; }
    QLabel* dpi_label() const { return Lab_dpi; }
    QLineEdit* dpi_edit() const { return Edit_dpi; }
    QLineEdit* eye_edit() const { return Edit_taille_oeil; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    core::AppState& state_;
    int visual_size_px_ = 10;
    QPointer<QWidget> test_panel_;
    std::function<int()> grid_step_;

    QLabel* Label67 = nullptr;
    QComboBox* combo_dist_util = nullptr;
    QLabel* Label68 = nullptr;
    QLabel* Lab_angle = nullptr;
    QLabel* Label69 = nullptr;
    QLabel* lab_angle_minute = nullptr;
    QLabel* Lab_fond_oeil = nullptr;
    QLabel* Label72 = nullptr;
    QLineEdit* Edit_taille_oeil = nullptr;
    QLabel* dpi_ecran = nullptr;
    QLabel* Lab_dpi = nullptr;
    QLineEdit* Edit_dpi = nullptr;
};

}  // namespace tessaline::acuity
