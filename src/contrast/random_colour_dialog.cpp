/*
 * Builds and runs the modal window that edits the six HSL interval texts of a RandomColourModel.
 * It has its own menu to save and read .coul files, and replaceable hooks for the file dialog, the
 * error message and exec(). The six line edits are the only state the model is read from and
 * written to, so run_modal snapshots them and restores them on Cancel. Moving either explorer
 * slider group repaints its panel and restarts Timer_coul. After follow_ticks quiet ticks, the
 * timer copies the last-moved group's colour into both groups; their setValue calls re-enter the
 * change handlers until a pass moves nothing.
 */
#include "contrast/random_colour_dialog.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "colour/hsl.h"
#include "colour/number_text.h"
#include "colour/rounding.h"
#include "contrast/coul_file.h"
#include "core/file_error.h"
#include "ui/controls.h"

namespace tessaline::contrast {

namespace {

// Object names of the six interval fields, in Bound order, so edits_[i] lines up with index i of
// the model's texts.
const char* const edit_names[RandomColourModel::bound_count] = {
    "Edit_h_min", "Edit_h_max", "Edit_s_min", "Edit_s_max", "Edit_l_min", "Edit_l_max"};

// Default FileDialogHook: a real QFileDialog filtered on the file_name pattern. It returns an
// empty string on cancel or when nothing is selected, which every caller treats as no file chosen.
QString default_ask_file(QWidget* parent, const QString& title, const QString& directory,
                         const QString& file_name, bool save) {
    QFileDialog dialog(parent, title, directory);
    dialog.setNameFilters({QString::fromUtf8("Modèles de couleur (%1)").arg(file_name),
                           QString::fromUtf8("Tous les fichiers (*)")});
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // A name typed without an extension in the save dialog gets .coul appended by QFileDialog.
        dialog.setDefaultSuffix(QStringLiteral("coul"));
    } else {
        // The open dialog only accepts an existing file; Lecture1Click still checks existence for
        // a file that disappears after being chosen.
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

QScrollBar* make_bar(QWidget* parent, const char* name, int maximum, int value) {
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setObjectName(QLatin1String(name));
    bar->setRange(0, maximum);
    bar->setValue(value);
    bar->setMinimumWidth(96);
    return bar;
}

QLabel* make_label(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    if (name) label->setObjectName(QLatin1String(name));
    return label;
}

// Fixed-size sunken frame that fills its background from its palette, so the Window colour set by
// paint_panel shows as a swatch.
QFrame* make_panel(QWidget* parent, const char* name, int width, int height) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFixedSize(width, height);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setAutoFillBackground(true);
    return panel;
}

}  // namespace

// The hooks default to a real file dialog, ui::show_warning, and exec() reduced to whether OK
// closed the window; the set_*_hook methods replace them.
RandomColourDialog::RandomColourDialog(QWidget* parent)
    : QDialog(parent),
      file_dialog_hook_(default_ask_file),
      message_hook_(ui::show_warning),
      exec_hook_([](RandomColourDialog& d) { return d.exec() == QDialog::Accepted; }) {
    setObjectName(QStringLiteral("TForm_option_aleat"));
    setWindowTitle(QString::fromUtf8("Couleur à retrouver"));
    setWindowFlag(Qt::Tool);
    setSizeGripEnabled(true);
    resize(526, 368);
    open_title_ = QStringLiteral("Ouvrir");

    // A 100 ms tick: follow_ticks of them (5, so about 500 ms) must pass with no slider move
    // before the two groups follow each other.
    Timer_coul = new QTimer(this);
    Timer_coul->setObjectName(QStringLiteral("Timer_coul"));
    Timer_coul->setInterval(100);
    connect(Timer_coul, &QTimer::timeout, this, &RandomColourDialog::Timer_coulTimer);

    // The controls must exist before set_model fills the edits; the default model writes 0 into
    // each minimum field and 1 into each maximum field.
    build_controls();
    set_model(RandomColourModel());

    // Show the sliders' start positions without counting them as a move.
    const int r = rgb_bars_[0]->value(), g = rgb_bars_[1]->value(), b = rgb_bars_[2]->value();
    couleur_rgb_ = colour::colour_value(r, g, b);
    // The labels are filled by hand here because the sliders received their start values before
    // their valueChanged connections, so no change handler has run yet.
    for (std::size_t i = 0; i < 3; ++i) {
        rgb_labels_[i]->setNum(rgb_bars_[i]->value());
        hsl_labels_[i]->setText(
            QString::fromStdString(colour::fixed_text(hsl_bars_[i]->value() / 100.0, 2)));
    }
    // Each HSL slider starts at 50, so this panel starts at h = s = l = 0.5.
    couleur_hsl_ =
        colour::hsl_vers_couleur(hsl_bars_[0]->value() / 100.0, hsl_bars_[1]->value() / 100.0,
                                 hsl_bars_[2]->value() / 100.0);
    paint_panel(Panel1, couleur_rgb_);
    paint_panel(Panel2, couleur_hsl_);
}

RandomColourDialog::~RandomColourDialog() = default;

// Lays out the menu, the six interval fields, the hidden RGB fields, the two explorer groups and
// the OK and Cancel buttons, giving each named widget its object name.
void RandomColourDialog::build_controls() {
    auto* menu_bar = new QMenuBar(this);
    menu_bar->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* fichier = menu_bar->addMenu(QStringLiteral("Fichier"));
    fichier->setObjectName(QStringLiteral("Fichier1"));
    Sauve1 = fichier->addAction(QStringLiteral("Sauve"));
    Sauve1->setObjectName(QStringLiteral("Sauve1"));
    Lecture1 = fichier->addAction(QStringLiteral("Lecture"));
    Lecture1->setObjectName(QStringLiteral("Lecture1"));
    // The lambdas drop the triggered flag; the bool returned by Lecture1Click is not used from the
    // menu.
    connect(Sauve1, &QAction::triggered, this, [this] { Sauve1Click(); });
    connect(Lecture1, &QAction::triggered, this, [this] { Lecture1Click(); });

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu_bar);
    layout->addWidget(make_label(
        this, "Label1",
        QString::fromUtf8("Choisissez les intervalles pour le tirage de la couleur aléatoire")));
    layout->addWidget(make_label(this, "Label2", QStringLiteral("HSL: entre 0 et 1")));

    // The three intervals: minimum, letter, maximum.
    auto* intervals = new QGridLayout;
    const char* const letters[3] = {"<H<", "<S<", "<L<"};
    for (int row = 0; row < 3; ++row) {
        for (int side = 0; side < 2; ++side) {
            // i = 2·row + side walks h_min, h_max, s_min … in Bound order; the minimum goes in
            // column 0, the maximum in column 2, and the letter label sits between them in column
            // 1.
            const int i = 2 * row + side;
            auto* edit = new QLineEdit(this);
            edit->setObjectName(QLatin1String(edit_names[i]));
            edit->setMaximumWidth(90);
            edits_[static_cast<std::size_t>(i)] = edit;
            intervals->addWidget(edit, row, side == 0 ? 0 : 2);
        }
        auto* letter = make_label(this, nullptr, QLatin1String(letters[row]));
        letter->setAlignment(Qt::AlignCenter);
        intervals->addWidget(letter, row, 1);
    }
    // Column 3 takes the spare width, so the fields stay packed at the left.
    intervals->setColumnStretch(3, 1);
    layout->addLayout(intervals);

    // RGB counterparts of the intervals: the language table and older model files know them,
    // but colours are drawn in HSL only, so they stay hidden and take part in nothing.
    auto* rgb_intervals = new QGridLayout;
    auto* rgb_note = make_label(this, nullptr, QStringLiteral("RVB: entre 0 et 255"));
    rgb_note->hide();
    rgb_intervals->addWidget(rgb_note, 0, 0, 1, 4);
    const char* const rgb_interval_letters[3] = {"<R<", "<V<", "<B<"};
    const char* const rgb_channel_letters[3] = {"R", "V", "B"};
    const char* const rgb_edit_names[6] = {"Edit_r_min", "Edit_r_max", "Edit_v_min",
                                           "Edit_v_max", "Edit_b_min", "Edit_b_max"};
    for (int row = 0; row < 3; ++row) {
        for (int side = 0; side < 2; ++side) {
            auto* edit =
                new QLineEdit(side == 0 ? QStringLiteral("0") : QStringLiteral("255"), this);
            edit->setObjectName(QLatin1String(rgb_edit_names[2 * row + side]));
            edit->hide();
            rgb_intervals->addWidget(edit, row + 1, side == 0 ? 0 : 2);
        }
        auto* between = make_label(this, nullptr, QLatin1String(rgb_interval_letters[row]));
        between->hide();
        rgb_intervals->addWidget(between, row + 1, 1);
        auto* channel = make_label(this, nullptr, QLatin1String(rgb_channel_letters[row]));
        channel->hide();
        rgb_intervals->addWidget(channel, row + 1, 3);
    }
    layout->addLayout(rgb_intervals);

    // The colour explorer: RGB sliders into Panel1, HSL sliders into Panel2.
    auto* explorer = new QHBoxLayout;
    const char* const rgb_names[3] = {"ScrollBar1", "ScrollBar2", "ScrollBar3"};
    const char* const rgb_label_names[3] = {"Label12", "Label13", "Label14"};
    const char* const rgb_letters[3] = {"R", "V", "B"};
    const char* const hsl_names[3] = {"ScrollBar4", "ScrollBar5", "ScrollBar6"};
    const char* const hsl_label_names[3] = {"Label9", "Label10", "Label11"};
    const char* const hsl_letters[3] = {"H", "S", "L"};

    // Builds one explorer group: a heading, then for each channel a letter, a slider stored in
    // bars and a value label stored in labels, with the colour panel spanning the three slider
    // rows in column 3.
    auto add_group = [&](const char* const* names, const char* const* label_names,
                         const char* const* group_letters, int maximum, int start,
                         std::array<QScrollBar*, 3>& bars, std::array<QLabel*, 3>& labels,
                         QFrame* panel) {
        auto* grid = new QGridLayout;
        grid->addWidget(make_label(this, nullptr, QStringLiteral("TEST")), 0, 0, 1, 3);
        for (int i = 0; i < 3; ++i) {
            const auto k = static_cast<std::size_t>(i);
            grid->addWidget(make_label(this, nullptr, QLatin1String(group_letters[i])), i + 1, 0);
            bars[k] = make_bar(this, names[i], maximum, start);
            grid->addWidget(bars[k], i + 1, 1);
            labels[k] = make_label(this, label_names[i], QString());
            labels[k]->setMinimumWidth(32);
            grid->addWidget(labels[k], i + 1, 2);
        }
        grid->addWidget(panel, 1, 3, 3, 1);
        explorer->addLayout(grid);
    };
    Panel1 = make_panel(this, "Panel1", 85, 81);
    Panel2 = make_panel(this, "Panel2", 89, 82);
    // RGB sliders run from 0 to 255 and start at 125; HSL sliders run from 0 to 100 and start at
    // 50, read as hundredths.
    add_group(rgb_names, rgb_label_names, rgb_letters, 255, 125, rgb_bars_, rgb_labels_, Panel1);
    explorer->addSpacing(12);
    add_group(hsl_names, hsl_label_names, hsl_letters, 100, 50, hsl_bars_, hsl_labels_, Panel2);
    layout->addLayout(explorer);
    layout->addStretch(1);

    // Connected only after the start values were set, so building the window fires no handler and
    // does not start the timer.
    for (QScrollBar* bar : rgb_bars_)
        connect(bar, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(); });
    for (QScrollBar* bar : hsl_bars_)
        connect(bar, &QScrollBar::valueChanged, this, [this] { ScrollBar4Change(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("Annuler"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    // accept and reject end exec() with Accepted or Rejected, which the default exec hook turns
    // into true or false.
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    layout->addLayout(buttons);
}

// Copies the six edit texts unchanged, so text that is not a number survives into the model and is
// only interpreted when a colour is drawn.
RandomColourModel RandomColourDialog::model() const {
    std::array<QString, RandomColourModel::bound_count> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = edits_[i]->text();
    return RandomColourModel(texts);
}

void RandomColourDialog::set_model(const RandomColourModel& model) {
    for (std::size_t i = 0; i < edits_.size(); ++i) edits_[i]->setText(model.texts()[i]);
}

// read_coul_file_if_present gives nothing for a missing file, so nothing changes and nothing is
// shown. set_model runs only once a model has been returned, so a FileError leaves the edits as
// they were.
bool RandomColourDialog::lecture_opt_aleat(const QString& path) {
    try {
        const std::optional<RandomColourModel> read = read_coul_file_if_present(path);
        if (!read) return false;
        set_model(*read);
        return true;
    } catch (const FileError& e) {
        show_error(QString::fromUtf8("Le modèle de couleur n'a pas pu être lu.\n%1")
                       .arg(QString::fromUtf8(e.what())));
        return false;
    }
}

bool RandomColourDialog::run_modal() {
    // Snapshot taken before the window shows, so Cancel also undoes a file read through the
    // window's own Lecture menu.
    const RandomColourModel at_opening = model();
    // Repaints both panels and all labels from the current sliders. Because ScrollBar4Change runs
    // last, it also starts Timer_coul with HSL as the last-moved group, so about 500 ms later the
    // RGB sliders follow the HSL ones.
    ScrollBar1Change();
    ScrollBar4Change();
    const bool ok = exec_hook_(*this);
    if (!ok) set_model(at_opening);
    return ok;
}

bool RandomColourDialog::run_read_and_show() {
    // Nothing resets open_title_, so later Lecture1Click calls keep this title.
    open_title_ = QString::fromUtf8("Ouvrir un modèle de tirage aléatoire");
    const bool chosen = Lecture1Click();
    // The exec result is ignored, so OK and Cancel both keep the fields read. Lecture1Click also
    // returns true when the chosen file had vanished, so the window shows in that case too.
    if (chosen) exec_hook_(*this);
    return chosen;
}

void RandomColourDialog::set_initial_directory(const QString& directory) {
    directory_ = directory;
}

void RandomColourDialog::set_file_dialog_hook(FileDialogHook hook) {
    // An empty hook brings back the real file dialog, whereas the message and exec setters ignore
    // an empty hook and keep the current one.
    file_dialog_hook_ = hook ? std::move(hook) : FileDialogHook(default_ask_file);
}

void RandomColourDialog::set_message_hook(MessageHook hook) {
    if (hook) message_hook_ = std::move(hook);
}

void RandomColourDialog::set_exec_hook(ExecHook hook) {
    if (hook) exec_hook_ = std::move(hook);
}

QString RandomColourDialog::ask_file(const QString& title, const QString& file_name, bool save) {
    const QString path = file_dialog_hook_(this, title, directory_, file_name, save);
    // The next dialog opens where the user last went.
    if (!path.isEmpty()) directory_ = QFileInfo(path).absolutePath();
    return path;
}

// The window's own title serves as the message title.
void RandomColourDialog::show_error(const QString& text) {
    message_hook_(this, windowTitle(), text);
}

void RandomColourDialog::Sauve1Click() {
    const QString path = ask_file(QString::fromUtf8("Sauver le modèle de tirage aléatoire"),
                                  QStringLiteral("*.coul"), true);
    // Cancelling the save dialog writes nothing; a write failure becomes a message and leaves the
    // fields untouched.
    if (path.isEmpty()) return;
    try {
        write_coul_file(model(), path);
    } catch (const FileError& e) {
        show_error(QString::fromUtf8("Le modèle de couleur n'a pas pu être sauvé.\n%1")
                       .arg(QString::fromUtf8(e.what())));
    }
}

bool RandomColourDialog::Lecture1Click() {
    const QString path = ask_file(open_title_, QStringLiteral("*.coul"), false);
    // file_chosen_ records whether the last open dialog returned a path, whatever happens to the
    // read afterwards.
    file_chosen_ = !path.isEmpty();
    if (!file_chosen_) return false;
    // A file chosen in the dialog that has vanished meanwhile is worth a message.
    if (!QFileInfo::exists(path)) {
        show_error(QString::fromUtf8("Le modèle de couleur n'a pas pu être lu.\n« %1 » : ce "
                                     "fichier n'existe pas.")
                       .arg(path));
        // Returns true because a file was chosen, even though nothing was read.
        return true;
    }
    // The result is not needed: a failed read has already shown its message, and a successful one
    // has filled the fields.
    lecture_opt_aleat(path);
    return true;
}

// Handles every RGB slider change. It marks RGB as the last group and resets the quiet count, so
// the groups follow only after five full ticks with no move; it then repaints Panel1. The timer is
// started only when idle, so the reset of compteur_, not a restart, is what postpones the follow.
void RandomColourDialog::ScrollBar1Change() {
    dernier_groupe_ = QStringLiteral("RGB");
    if (!Timer_coul->isActive()) Timer_coul->start();
    compteur_ = 0;
    for (std::size_t i = 0; i < 3; ++i) rgb_labels_[i]->setNum(rgb_bars_[i]->value());
    couleur_rgb_ =
        colour::colour_value(rgb_bars_[0]->value(), rgb_bars_[1]->value(), rgb_bars_[2]->value());
    paint_panel(Panel1, couleur_rgb_);
}

void RandomColourDialog::ScrollBar4Change() {
    dernier_groupe_ = QStringLiteral("HSL");
    if (!Timer_coul->isActive()) Timer_coul->start();
    compteur_ = 0;
    std::array<double, 3> hsl{};
    for (std::size_t i = 0; i < 3; ++i) {
        // Slider values are hundredths: 37 gives 0.37 for the label and the conversion.
        hsl[i] = hsl_bars_[i]->value() / 100.0;
        hsl_labels_[i]->setText(QString::fromStdString(colour::fixed_text(hsl[i], 2)));
    }
    couleur_hsl_ = colour::hsl_vers_couleur(hsl[0], hsl[1], hsl[2]);
    paint_panel(Panel2, couleur_hsl_);
}

void RandomColourDialog::Timer_coulTimer() {
    // Counts quiet ticks since the last move; on the fifth, it stops the timer and writes the
    // last-moved group's colour into all six sliders.
    ++compteur_;
    if (compteur_ < follow_ticks) return;
    Timer_coul->stop();
    // The colour is picked before any setValue, because each setValue runs a change handler that
    // overwrites dernier_groupe_ and the panel colours.
    const colour::ColourValue c =
        dernier_groupe_ == QLatin1String("RGB") ? couleur_rgb_ : couleur_hsl_;
    // Setting a bar runs its change handler, which restarts the timer; the exchange settles
    // once a pass moves no bar.
    rgb_bars_[0]->setValue(colour::red_of(c));
    rgb_bars_[1]->setValue(colour::green_of(c));
    rgb_bars_[2]->setValue(colour::blue_of(c));
    const colour::Hsl hsl = colour::couleur_vers_hsl(c);
    // The HSL sliders get h, s and l times 100, rounded to the nearest integer: l = 0.456 gives
    // 46.
    hsl_bars_[0]->setValue(colour::round_int(100 * hsl.h));
    hsl_bars_[1]->setValue(colour::round_int(100 * hsl.s));
    hsl_bars_[2]->setValue(colour::round_int(100 * hsl.l));
}

// Sets the panel's Window colour from the three channels of the colour value; with
// autoFillBackground on, the frame shows it.
void RandomColourDialog::paint_panel(QFrame* panel, colour::ColourValue c) {
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window,
                     QColor(colour::red_of(c), colour::green_of(c), colour::blue_of(c)));
    panel->setPalette(palette);
}

}  // namespace tessaline::contrast
