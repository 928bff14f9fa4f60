#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

#include "anomaloscope/results_log.h"
#include "colour/colour_value.h"

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QTimer;

namespace tessaline::core {
class AppState;
}
namespace tessaline::contrast {
class RandomColourDialog;
}

namespace tessaline::anomaloscope {

class ColourEditor;
class PatchView;

// The notebook page "Anomaloscope": a colour-matching exercise. The pupil reproduces the
// reference patch (drawn at random from the intervals of the random colour model, or set by
// the teacher with the shared colour editor) with three HSL bars or three RGB bars; each "OK"
// logs the match as one line of a results list, and the lists are saved to a ".resultats" file.
class AnomaloscopePage : public QWidget {
    Q_OBJECT
public:
    // parent window, title, text
    using MessageHook = std::function<void(QWidget*, const QString&, const QString&)>;
    // parent window, title, question; true for Yes
    using QuestionHook = std::function<bool(QWidget*, const QString&, const QString&)>;
    // parent window, title, starting folder; the chosen path, empty when cancelled
    using SaveDialogHook = std::function<QString(QWidget*, const QString&, const QString&)>;

    AnomaloscopePage(core::AppState& state, ColourEditor& editor,
                     contrast::RandomColourDialog& random_dialog, QWidget* parent = nullptr);
    ~AnomaloscopePage() override;

    // Start-up: the editor edits the reference, read as R, G, B.
    void startup_defaults();
    // Start-up: white patches, the background's colour handed to the editor, and the pupil's
    // starting colour (166, 202, 240), which the bars take half a second after the timer starts.
    void startup_paint_patches();
    void startup_enable_timers();

    // Menu handlers (the main window's menus call them while this page is shown).
    void Couleurfond1Click();
    void Couleurforme1Click();
    void Nouvellecouleuralatoire1Click();  // edit the random colour model
    void Sauverlesrsultats1Click();
    void Lecturemodlealatoire1Click();

    // Results logged or edited since the last successful save would be lost by closing the
    // program.
    bool has_unsaved_results() const { return results_.has_unsaved(); }
    // Asks whether to quit anyway when results are unsaved; true when closing may go on.
    bool confirm_close(QWidget* parent);

    // Page handlers.
    void BitBtn2Click();        // new random reference colour
    void Scroll_hueChange();    // Scroll_hue, Scroll_satur, Scroll_lumin
    void Scroll_rougeChange();  // Scroll_rouge, Scroll_vert, Scroll_bleu
    void Timer_mise_a_jour_hslTimer();
    void BitBtn3Click();  // log an HSL line
    void BitBtn4Click();  // log an RGB line
    void BitBtn5Click();  // empty the HSL list
    void BitBtn6Click();  // empty the RGB list
    void Scroll_ecartChange();
    // The six value labels show exactly while "Voir infos" is ticked (by mouse or keyboard).
    void CheckBox1MouseDown();
    void Ima_refMouseDown();
    void Panel2MouseDown();
    void Dfinircouleur1Click();

    // State, for the main window and tests.
    colour::ColourValue reference_colour() const;
    colour::ColourValue user_patch_colour() const;
    colour::ColourValue background_colour() const { return fond_; }
    colour::ColourValue couleur_utilisateur() const { return couleur_utilisateur_; }
    int compteur_maj() const { return compteur_maj_; }
    QString cible_couleur() const { return cible_couleur_; }
    // How the shared editor's bars are read, "RVB" or "HSL" (the editor holds the mode).
    QString mode_couleur() const;
    const ResultsLog& results() const { return results_; }
    QTimer* timer_mise_a_jour_hsl() const { return Timer_mise_a_jour_hsl; }
    QMenu* popup_menu() const { return PopupMenu5; }
    QAction* define_colour_action() const { return Dfinircouleur1; }

    void set_message_hook(MessageHook hook) { message_hook_ = std::move(hook); }
    void set_question_hook(QuestionHook hook) { question_hook_ = std::move(hook); }
    void set_save_dialog_hook(SaveDialogHook hook) { save_dialog_hook_ = std::move(hook); }

    // Ticks of Timer_mise_a_jour_hsl (50 ms) after the last change before the groups follow.
    static constexpr int follow_ticks = 10;
    static constexpr int timer_interval_ms = 50;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_patches();
    void build_user_groups();
    void build_results();
    void set_background(colour::ColourValue c);
    void user_colour_changed(colour::ColourValue c);
    void show_hsl_values();
    void show_rgb_values();
    bool editor_on_this_page() const;
    void editor_colour_changed(colour::ColourValue c);
    void editor_cancelled();
    void target_chosen(const QString& cible);
    void show_error(const QString& title, const QString& text);

    core::AppState& state_;
    QPointer<ColourEditor> editor_;
    contrast::RandomColourDialog& random_dialog_;

    colour::ColourValue fond_;
    colour::ColourValue couleur_utilisateur_;
    int compteur_maj_ = 0;
    QString cible_couleur_;
    colour::ColourValue ref_sauvee_;
    colour::ColourValue fond_sauve_;
    ResultsLog results_;

    QPushButton* BitBtn2 = nullptr;
    QFrame* Panel2 = nullptr;
    QLabel* Label29 = nullptr;
    PatchView* Ima_ref = nullptr;
    QLabel* Label30 = nullptr;
    PatchView* Ima_test = nullptr;
    QScrollBar* Scroll_ecart = nullptr;
    QLabel* Lab_ecart = nullptr;
    QGroupBox* GroupBox6 = nullptr;
    std::array<QScrollBar*, 3> hsl_bars_{};  // Scroll_hue, Scroll_satur, Scroll_lumin
    std::array<QLabel*, 3> hsl_labels_{};    // Lab_hue, lab_satur, Lab_lumin
    QPushButton* BitBtn3 = nullptr;
    QGroupBox* GroupBox7 = nullptr;
    std::array<QScrollBar*, 3> rgb_bars_{};  // Scroll_rouge, Scroll_vert, Scroll_bleu
    std::array<QLabel*, 3> rgb_labels_{};    // Label_rouge, Label_vert, Label_bleu
    QPushButton* BitBtn4 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPlainTextEdit* Memo_leg_hsl = nullptr;
    QPlainTextEdit* Memo_result = nullptr;
    QPushButton* BitBtn5 = nullptr;
    QPlainTextEdit* Memo_leg_rvb = nullptr;
    QPlainTextEdit* Memo_result2 = nullptr;
    QPushButton* BitBtn6 = nullptr;
    QMenu* PopupMenu5 = nullptr;
    QAction* Dfinircouleur1 = nullptr;
    QTimer* Timer_mise_a_jour_hsl = nullptr;

    MessageHook message_hook_;
    QuestionHook question_hook_;
    SaveDialogHook save_dialog_hook_;
};

}  // namespace tessaline::anomaloscope
