#pragma once
#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>

#include "acuity/field_test.h"
#include "colour/colour_value.h"

class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class QToolButton;

namespace tessaline::core {
class AppState;
}
namespace tessaline::anomaloscope {
class ColourEditor;
}

namespace tessaline::acuity {

class FigureBoard;
class PictureView;
class VisualAngleGroup;

// The notebook page "Centre périphérie": the pupil fixates a small keypad in the middle of a
// white test picture while forty targets appear one by one around it, at 30 to 300 pixels on
// four rays; each is a disc crossed by a white needle whose direction the pupil clicks on the
// keypad. Answered targets turn light cyan (right) or light pink (wrong), so the picture ends
// as a map of the visual field. The needle width (1 to 7 pixels) is the detail under test and
// the angle group shows its visual angle.
class FieldTestPage : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize panel_size{856, 649};
    static constexpr QPoint panel_at{180, 0};
    // The keypad stands at the centre of the test picture, so every target, 300 pixels and a
    // disc's half away at most, falls inside it.
    static constexpr QRect keypad_rect{panel_size.width() / 2 - keypad_size / 2,
                                       panel_size.height() / 2 - keypad_size / 2, keypad_size,
                                       keypad_size};

    FieldTestPage(core::AppState& state, anomaloscope::ColourEditor& editor,
                  VisualAngleGroup& angle, FigureBoard& figures, QWidget* parent = nullptr);
    ~FieldTestPage() override;

    // Start-up: the hidden letter keypad, a shuffled trial table, the keypad picture, the
    // target size of item "1" and the black sample target.
    void startup();
    // The page has just been selected: the editor and the angle group come here, the first
    // visit since the panel was closed builds a fresh white test picture, and the editor now
    // defines the targets' colour (from black).
    void page_selected();

    // Handlers.
    void speed_mireClick();
    void Ima_btnMouseDown(int x, int y);
    void Combo_tailleChange();
    void SpeedButton22Click();
    // The colour editor's bars moved while it stands on this page.
    void editor_colour_changed(colour::ColourValue c);

    // Steps of the test.
    void rempli_tableau_test2();
    void creer_btn_interro();
    void creer_ima_test_coul_mire();
    void test_mires2();

    // The letter test, built hidden and kept so: the page offers no way to start it.
    void rempli_mire();
    void Speed_test_acuiteClick();
    void btn_test_acuiteClick();
    void test_acuite();
    void Timer_clignote_speed_a_trouverTimer();

    const FieldTestRun& run() const { return run_; }
    int target_size() const { return target_size_; }
    colour::ColourValue target_colour() const { return target_colour_; }
    int answer_kind() const { return answer_kind_; }
    QString target_letter() const { return target_letter_; }
    int blink_count() const { return blink_count_; }
    QPoint target_offset() const { return {target_dx_, target_dy_}; }
    // Top-left corner of the target of the trial shown, in the test picture.
    QPoint current_target_position() const;

    QFrame* test_panel() const { return Panel_acuite; }
    PictureView* test_image() const;
    const QImage& test_image_copy() const { return test_image_copy_; }
    PictureView* keypad() const { return Ima_btn; }
    PictureView* sample() const { return Ima_test_coul_mire; }
    QPushButton* start_button() const { return speed_mire; }
    QComboBox* size_box() const { return Combo_taille; }
    QPushButton* close_button() const { return SpeedButton22; }
    QMenu* test_picture_menu() const { return Popup_ima_test; }
    QFrame* letter_panel() const { return Panel_mire; }
    QToolButton* letter_target() const { return Speed_a_trouver; }
    QTimer* blink_timer() const { return Timer_clignote_speed_a_trouver; }

private:
    int size_number() const;
    void build_panel();
    void build_letter_test();
    void stop_run();
    bool editor_here() const;
    Random random();

    core::AppState& state_;
    QPointer<anomaloscope::ColourEditor> editor_;
    VisualAngleGroup& angle_;
    FigureBoard& figures_;

    FieldTestRun run_;
    int target_size_ = target_size_of_item(0);
    colour::ColourValue target_colour_ = colour::black;
    int answer_kind_ = 0;
    QString target_letter_;
    int target_dx_ = 0;
    int target_dy_ = 0;
    int blink_count_ = 0;
    QImage test_image_copy_;
    // Where and how large the target waiting for its answer was drawn.
    QRect shown_target_;

    QFrame* Panel_acuite = nullptr;
    QPointer<PictureView> test_image_;
    PictureView* Ima_btn = nullptr;
    QPushButton* speed_mire = nullptr;
    QLabel* Label_test_a = nullptr;
    QComboBox* Combo_taille = nullptr;
    QLabel* Label_pixels = nullptr;
    QPushButton* SpeedButton22 = nullptr;
    PictureView* Ima_test_coul_mire = nullptr;
    QMenu* Popup_ima_test = nullptr;
    QFrame* Panel_mire = nullptr;
    std::array<QToolButton*, 16> letter_buttons_{};
    QToolButton* Speed_test_acuite = nullptr;
    QToolButton* Speed_a_trouver = nullptr;
    QTimer* Timer_clignote_speed_a_trouver = nullptr;
};

}  // namespace tessaline::acuity
