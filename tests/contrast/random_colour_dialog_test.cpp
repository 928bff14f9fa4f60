/*
 * Tests the random-colour dialog: its named controls and starting state, reading and saving
 * `.coul` interval files, the modal run that restores the texts on cancel, and the timer that
 * makes one slider group follow the other. The fixture swaps the message box and the file dialog
 * for hooks. These record what they were given and answer with `next_file`, so each test sets
 * `next_file` before the call that asks for a file. Slider following is driven by calling the
 * timer slot through `ticks` rather than by waiting on the real timer.
 */
#include "contrast/random_colour_dialog.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include "colour/hsl.h"
#include "contrast/coul_file.h"

namespace tessaline::contrast {
namespace {

using B = RandomColourModel::Bound;

// Texts go in bound order: h_min, h_max, s_min, s_max, l_min, l_max. They are kept as typed, so
// unreadable ones such as "0,2" or "x" can be saved and compared.
RandomColourModel model_of(std::array<const char*, 6> texts) {
    std::array<QString, 6> q;
    for (std::size_t i = 0; i < 6; ++i) q[i] = QString::fromUtf8(texts[i]);
    return RandomColourModel(q);
}

class RandomColourDialogTest : public ::testing::Test {
protected:
    RandomColourDialogTest() {
        // Only the message text is kept; a test sees whether an error was reported by the size of
        // `messages`.
        dialog.set_message_hook(
            [this](QWidget*, const QString&, const QString& text) { messages << text; });
        // Each request is logged as title, directory, name filter and "save" or "open". The hook
        // answers with `next_file`, and an empty `next_file` is the user cancelling the file
        // dialog.
        dialog.set_file_dialog_hook([this](QWidget*, const QString& title, const QString& directory,
                                           const QString& name, bool save) {
            asked << QStringList{title, directory, name, save ? "save" : "open"};
            return next_file;
        });
    }
    // A QByteArray built with an explicit length keeps an embedded NUL, which the broken-file case
    // needs. The full path is returned so it can be fed to the dialog and matched in messages.
    QString write_bytes(const QString& name, const QByteArray& bytes) const {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return dir.filePath(name);
    }
    // `findChild` returns null for an unknown name, so these names must match the dialog's object
    // names exactly.
    QScrollBar* bar(const char* name) const {
        return dialog.findChild<QScrollBar*>(QLatin1String(name));
    }
    QString label(const char* name) const {
        return dialog.findChild<QLabel*>(QLatin1String(name))->text();
    }
    // Setting a slider goes through the dialog's own change handling. As the tests show, this
    // records the moved group and starts the follow timer.
    void set_rgb(int r, int g, int b) {
        bar("ScrollBar1")->setValue(r);
        bar("ScrollBar2")->setValue(g);
        bar("ScrollBar3")->setValue(b);
    }
    void set_hsl(int h, int s, int l) {
        bar("ScrollBar4")->setValue(h);
        bar("ScrollBar5")->setValue(s);
        bar("ScrollBar6")->setValue(l);
    }
    // Order is RGB sliders 1 to 3, then HSL sliders 4 to 6, the layout used by every expected
    // array below.
    std::array<int, 6> positions() const {
        std::array<int, 6> p{};
        const char* names[6] = {"ScrollBar1", "ScrollBar2", "ScrollBar3",
                                "ScrollBar4", "ScrollBar5", "ScrollBar6"};
        for (std::size_t i = 0; i < 6; ++i) p[i] = bar(names[i])->value();
        return p;
    }
    // The slot is called directly, so a delay counted in ticks is exercised without waiting out
    // the 100 ms interval.
    void ticks(int n) {
        for (int i = 0; i < n; ++i) dialog.Timer_coulTimer();
    }

    // A fresh temporary directory per test keeps files written by one test from being read by
    // another.
    QTemporaryDir dir;
    RandomColourDialog dialog;
    QStringList messages;
    QList<QStringList> asked;
    QString next_file;
};

TEST_F(RandomColourDialogTest, BuiltWithItsNamedControlsAndInitialModel) {
    EXPECT_EQ(dialog.objectName(), QStringLiteral("TForm_option_aleat"));
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Couleur à retrouver"));
    EXPECT_EQ(dialog.model(), RandomColourModel());
    for (const char* name : {"Edit_h_min", "Edit_h_max", "Edit_s_min", "Edit_s_max", "Edit_l_min",
                             "Edit_l_max", "Panel1", "Panel2", "BitBtn1", "BitBtn2", "Label9",
                             "Label10", "Label11", "Label12", "Label13", "Label14"})
        EXPECT_NE(dialog.findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
    // RGB sliders start at 125 of 0..255, HSL sliders at 50 of 0..100. Label9 shows the hue
    // position divided by 100 with two decimals (50 gives "0.50"), while Label12 shows the raw RGB
    // value.
    EXPECT_EQ(positions(), (std::array<int, 6>{125, 125, 125, 50, 50, 50}));
    EXPECT_EQ(bar("ScrollBar1")->maximum(), 255);
    EXPECT_EQ(bar("ScrollBar4")->maximum(), 100);
    EXPECT_EQ(label("Label9"), QStringLiteral("0.50"));
    EXPECT_EQ(label("Label12"), QStringLiteral("125"));
    // The timer stays idle until a slider is moved.
    EXPECT_EQ(dialog.timer_coul()->interval(), 100);
    EXPECT_FALSE(dialog.timer_coul()->isActive());
    const auto actions = dialog.findChild<QMenuBar*>()->actions();
    ASSERT_EQ(actions.size(), 1);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("Fichier"));
    EXPECT_NE(dialog.findChild<QAction*>(QStringLiteral("Sauve1")), nullptr);
    EXPECT_NE(dialog.findChild<QAction*>(QStringLiteral("Lecture1")), nullptr);
    // The RGB intervals are kept but never shown, and everything fits the design size.
    for (const char* name :
         {"Edit_r_min", "Edit_r_max", "Edit_v_min", "Edit_v_max", "Edit_b_min", "Edit_b_max"})
        EXPECT_TRUE(dialog.findChild<QLineEdit*>(QLatin1String(name))->isHidden()) << name;
    // The hidden RGB interval edits still hold their texts; the blue maximum reads "255".
    EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("Edit_b_max"))->text(), "255");
    EXPECT_LE(dialog.minimumSizeHint().width(), 526);
    EXPECT_LE(dialog.minimumSizeHint().height(), 368);
}

TEST_F(RandomColourDialogTest, DefaultModelReadingIsSilentWhenMissingAndAllOrNothing) {
    const RandomColourModel typed = model_of({"0.1", "0.2", "0.3", "0.4", "0.5", "0.6"});
    dialog.set_model(typed);

    // A missing file fails quietly with no message and leaves the typed model alone.
    EXPECT_FALSE(dialog.lecture_opt_aleat(dir.filePath(QStringLiteral("opt_aleat.coul"))));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(dialog.model(), typed);

    // A NUL line makes the whole read fail with one message naming the path. None of the readable
    // lines before it reach the model.
    const QString broken = write_bytes(QStringLiteral("broken.coul"), QByteArray("0.5\n\0\n", 6));
    EXPECT_FALSE(dialog.lecture_opt_aleat(broken));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(broken));
    EXPECT_EQ(dialog.model(), typed);

    const QString good = write_bytes(QStringLiteral("good.coul"), "0\n0.5\n0.5\n1\n0.3\n0.7\n");
    // A good file replaces all six texts and is written back into the edit fields, here s_min
    // "0.5".
    EXPECT_TRUE(dialog.lecture_opt_aleat(good));
    EXPECT_EQ(dialog.model(), model_of({"0", "0.5", "0.5", "1", "0.3", "0.7"}));
    EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("Edit_s_min"))->text(),
              QStringLiteral("0.5"));
}

TEST_F(RandomColourDialogTest, SaveThenReadThroughTheFileMenu) {
    dialog.set_initial_directory(dir.path());
    // Comma decimals, an empty text and "x" are saved exactly as typed and read back unchanged.
    const RandomColourModel typed = model_of({"0.1", "0,2", "", "0.4", "x", "0.6"});
    dialog.set_model(typed);
    next_file = dir.filePath(QStringLiteral("saved.coul"));
    dialog.Sauve1Click();
    ASSERT_EQ(asked.size(), 1);
    // The title is compared with itself, so only the directory from `set_initial_directory`, the
    // `*.coul` filter and the save mode are checked.
    EXPECT_EQ(asked[0], (QStringList{asked[0][0], dir.path(), "*.coul", "save"}));
    EXPECT_EQ(read_coul_file(next_file), typed);

    dialog.set_model(RandomColourModel());
    EXPECT_TRUE(dialog.Lecture1Click());
    EXPECT_EQ(dialog.model(), typed);

    next_file.clear();  // the user cancels the open dialog
    dialog.set_model(RandomColourModel());
    EXPECT_FALSE(dialog.Lecture1Click());
    EXPECT_EQ(dialog.model(), RandomColourModel());

    // Saving into a folder that does not exist reports one message naming the path.
    next_file = dir.filePath(QStringLiteral("no/folder/saved.coul"));
    dialog.Sauve1Click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(next_file));
}

TEST_F(RandomColourDialogTest, CancelRestoresTheTextsItHadAtOpeningEvenAfterAFileRead) {
    const RandomColourModel at_opening = model_of({"0.1", "0.2", "0.3", "0.4", "0.5", "0.6"});
    dialog.set_model(at_opening);
    next_file = write_bytes(QStringLiteral("other.coul"), "0.9\n0.9\n0.9\n0.9\n0.9\n0.9\n");
    // The exec hook takes the place of the modal loop; returning false is a cancel. Even after a
    // file read loaded all 0.9, cancelling brings back the texts held at opening.
    dialog.set_exec_hook([](RandomColourDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("Edit_h_min"))->setText(QStringLiteral("0.7"));
        d.Lecture1Click();
        return false;
    });
    EXPECT_FALSE(dialog.run_modal());
    EXPECT_EQ(dialog.model(), at_opening);

    // Returning true accepts, so the edited h_min "0.7" stays in the model.
    dialog.set_exec_hook([](RandomColourDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("Edit_h_min"))->setText(QStringLiteral("0.7"));
        return true;
    });
    EXPECT_TRUE(dialog.run_modal());
    EXPECT_EQ(dialog.model().text(B::h_min), QStringLiteral("0.7"));
}

TEST_F(RandomColourDialogTest, MainMenuReadingShowsTheIntervalsAndCancelKeepsThem) {
    next_file = write_bytes(QStringLiteral("read.coul"), "0.2\n0.4\n0\n1\n0\n1\n");
    int shown = 0;
    // Here too the hook cancels, yet the intervals just read remain. The dialog is shown once,
    // after the open dialog with its own title.
    dialog.set_exec_hook([&shown](RandomColourDialog&) {
        ++shown;
        return false;
    });
    EXPECT_TRUE(dialog.run_read_and_show());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(asked.back()[0], QString::fromUtf8("Ouvrir un modèle de tirage aléatoire"));
    EXPECT_EQ(dialog.model().text(B::h_max), QStringLiteral("0.4"));

    // Cancelling the file dialog returns false and never shows the dialog, so `shown` stays 1.
    next_file.clear();
    EXPECT_FALSE(dialog.run_read_and_show());
    EXPECT_EQ(shown, 1);
}

TEST_F(RandomColourDialogTest, RealModalLoopClosesWithItsButtons) {
    dialog.set_model(model_of({"0.1", "0.2", "0.3", "0.4", "0.5", "0.6"}));
    // A zero-delay single shot runs only once the real modal loop is processing events. It edits
    // l_max, then clicks BitBtn2, which cancels and restores "0.6".
    QTimer::singleShot(0, &dialog, [this] {
        dialog.findChild<QLineEdit*>(QStringLiteral("Edit_l_max"))->setText(QStringLiteral("0.9"));
        dialog.findChild<QPushButton*>(QStringLiteral("BitBtn2"))->click();
    });
    EXPECT_FALSE(dialog.run_modal());
    EXPECT_EQ(dialog.model().text(B::l_max), QStringLiteral("0.6"));

    // BitBtn1 accepts, keeping the edited "0.9".
    QTimer::singleShot(0, &dialog, [this] {
        dialog.findChild<QLineEdit*>(QStringLiteral("Edit_l_max"))->setText(QStringLiteral("0.9"));
        dialog.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
    });
    EXPECT_TRUE(dialog.run_modal());
    EXPECT_EQ(dialog.model().text(B::l_max), QStringLiteral("0.9"));
}

TEST_F(RandomColourDialogTest, HslSlidersFollowAnRgbMoveAfterFiveTicks) {
    // The RGB panel and Label12 update at once. The HSL sliders wait for the timer.
    set_rgb(255, 0, 0);
    EXPECT_EQ(dialog.last_moved_group(), QStringLiteral("RGB"));
    EXPECT_TRUE(dialog.timer_coul()->isActive());
    EXPECT_EQ(label("Label12"), QStringLiteral("255"));
    EXPECT_EQ(dialog.rgb_panel_colour(), colour::colour_value(255, 0, 0));

    // One tick short of `follow_ticks`, the HSL sliders still sit at 50, 50, 50.
    ticks(RandomColourDialog::follow_ticks - 1);
    EXPECT_EQ(positions(), (std::array<int, 6>{255, 0, 0, 50, 50, 50}));
    ticks(1);
    // Pure red is hue 0, saturation 1 and lightness 0.5, which on the 0..100 sliders is 0, 100,
    // 50. Label10 then shows the saturation as "1.00".
    EXPECT_EQ(positions(), (std::array<int, 6>{255, 0, 0, 0, 100, 50}));
    EXPECT_EQ(label("Label10"), QStringLiteral("1.00"));
    EXPECT_EQ(dialog.hsl_panel_colour(), colour::colour_value(255, 0, 0));
}

TEST_F(RandomColourDialogTest, RgbSlidersFollowAnHslMoveAndTheExchangeSettles) {
    // The RGB move is let settle first so the HSL move below starts from a quiet timer.
    set_rgb(10, 20, 30);
    ticks(RandomColourDialog::follow_ticks);
    // Slider 67 becomes hue 0.67 in Label9, and the HSL panel shows `hsl_vers_couleur(0.67, 0.8,
    // 0.4)` at once.
    set_hsl(67, 80, 40);
    EXPECT_EQ(dialog.last_moved_group(), QStringLiteral("HSL"));
    EXPECT_EQ(label("Label9"), QStringLiteral("0.67"));
    const colour::ColourValue expected = colour::hsl_vers_couleur(0.67, 0.8, 0.4);
    EXPECT_EQ(dialog.hsl_panel_colour(), expected);

    // After the delay, the RGB sliders take the red, green and blue components of that colour.
    ticks(RandomColourDialog::follow_ticks);
    const auto p = positions();
    EXPECT_EQ(p[0], colour::red_of(expected));
    EXPECT_EQ(p[1], colour::green_of(expected));
    EXPECT_EQ(p[2], colour::blue_of(expected));
    EXPECT_EQ(dialog.rgb_panel_colour(), expected);

    // Each pass restarts the timer only when it moved a slider; it soon stops.
    int passes = 0;
    // The pass count is capped at 20 so a timer that keeps restarting fails the test instead of
    // hanging it.
    while (dialog.timer_coul()->isActive() && passes < 20) {
        ticks(RandomColourDialog::follow_ticks);
        ++passes;
    }
    EXPECT_FALSE(dialog.timer_coul()->isActive());
    const colour::Hsl hsl = colour::couleur_vers_hsl(dialog.rgb_panel_colour());
    // The hue is read back from 0..255 RGB positions and compared with a 0..100 position, so a
    // rounding gap up to 0.006 is allowed.
    EXPECT_NEAR(hsl.h, positions()[3] / 100.0, 0.006);
}

}  // namespace
}  // namespace tessaline::contrast
