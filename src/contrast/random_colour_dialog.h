#pragma once
#include <QDialog>
#include <QString>
#include <array>
#include <functional>

#include "colour/colour_value.h"
#include "contrast/random_colour_model.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTimer;

namespace tessaline::contrast {

// The window "Couleur à retrouver" where the teacher sets the intervals from which the
// anomaloscope draws its colour. Its six fields are the model; it also holds a colour explorer
// whose RGB and HSL sliders follow each other half a second after the last move, and its own
// "Fichier" menu to save and read ".coul" files. Created once and kept for the whole run.
class RandomColourDialog : public QDialog {
    Q_OBJECT
public:
    // Asks for a file name: the open dialog when `save` is false, the save dialog (default
    // suffix "coul") when true. Returns the chosen path, or an empty text when cancelled.
    using FileDialogHook =
        std::function<QString(QWidget* parent, const QString& title, const QString& directory,
                              const QString& file_name, bool save)>;
    // Shows an error to the user (a QMessageBox by default).
    using MessageHook =
        std::function<void(QWidget* parent, const QString& title, const QString& text)>;
    // Runs the window modally and says whether it was closed with OK (exec() by default).
    using ExecHook = std::function<bool(RandomColourDialog&)>;

    explicit RandomColourDialog(QWidget* parent = nullptr);
    ~RandomColourDialog() override;

    // The six field texts, exactly as typed.
    RandomColourModel model() const;
    void set_model(const RandomColourModel& model);

    // Reads `path` into the six fields. A file that does not exist changes nothing and shows
    // nothing (the default model may be absent); any other failure shows a message naming the
    // file and leaves the fields as they were. Returns whether the fields were replaced.
    bool lecture_opt_aleat(const QString& path);

    // "Options > Nouvelle couleur aléatoire": refreshes the explorer, shows the window modally
    // and, when it is closed with Cancel, puts back the texts it had at opening (even if a file
    // was read meanwhile through its own menu). Returns true for OK.
    bool run_modal();
    // "Fichier > Lecture modèle aléatoire": asks for a model file under the title
    // "Ouvrir un modèle de tirage aléatoire", reads it and, if a file was chosen, shows the
    // window modally so the intervals read are seen; Cancel keeps them. Returns whether a file
    // was chosen.
    bool run_read_and_show();

    // Folder in which the open and save dialogs start (the data folder at start-up).
    void set_initial_directory(const QString& directory);
    QString initial_directory() const { return directory_; }

    void set_file_dialog_hook(FileDialogHook hook);
    void set_message_hook(MessageHook hook);
    void set_exec_hook(ExecHook hook);

    // Handlers of the window, public so that tests and the main window can drive them.
    void Sauve1Click();
    // Returns whether the user chose a file (then it was read).
    bool Lecture1Click();
    void ScrollBar1Change();  // shared by ScrollBar1-ScrollBar3
    void ScrollBar4Change();  // shared by ScrollBar4-ScrollBar6
    void Timer_coulTimer();

    // Explorer state: the group moved last ("RGB" or "HSL") and the quiet ticks since.
    QString last_moved_group() const { return dernier_groupe_; }
    int tick_count() const { return compteur_; }
    QTimer* timer_coul() const { return Timer_coul; }
    // Current colours of the two explorer panels.
    colour::ColourValue rgb_panel_colour() const { return couleur_rgb_; }
    colour::ColourValue hsl_panel_colour() const { return couleur_hsl_; }

    // Ticks of Timer_coul (100 ms each) after the last slider move before the groups follow.
    static constexpr int follow_ticks = 5;

private:
    void build_controls();
    QString ask_file(const QString& title, const QString& file_name, bool save);
    void show_error(const QString& text);
    static void paint_panel(QFrame* panel, colour::ColourValue c);

    std::array<QLineEdit*, RandomColourModel::bound_count> edits_{};
    std::array<QScrollBar*, 3> rgb_bars_{};  // ScrollBar1-ScrollBar3
    std::array<QScrollBar*, 3> hsl_bars_{};  // ScrollBar4-ScrollBar6
    std::array<QLabel*, 3> rgb_labels_{};    // Label12-Label14
    std::array<QLabel*, 3> hsl_labels_{};    // Label9-Label11
    QFrame* Panel1 = nullptr;                // RGB explorer colour
    QFrame* Panel2 = nullptr;                // HSL explorer colour
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QAction* Sauve1 = nullptr;
    QAction* Lecture1 = nullptr;
    QTimer* Timer_coul = nullptr;

    QString dernier_groupe_;
    int compteur_ = 0;
    colour::ColourValue couleur_rgb_ = 0;
    colour::ColourValue couleur_hsl_ = 0;

    QString directory_;
    QString open_title_;
    bool file_chosen_ = false;
    FileDialogHook file_dialog_hook_;
    MessageHook message_hook_;
    ExecHook exec_hook_;
};

}  // namespace tessaline::contrast
