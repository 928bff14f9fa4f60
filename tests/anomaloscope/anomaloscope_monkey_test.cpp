// Random mouse, keyboard and handler sequences on the anomaloscope page and the shared colour
// editor, with fixed seeds: nothing may crash or trip the sanitizers, the bars stay on their
// scale, and every logged match stays both in the results and in its list.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <random>
#include <vector>

#include "anomaloscope/anomaloscope_page.h"
#include "anomaloscope/colour_editor.h"
#include "anomaloscope/patch_view.h"
#include "contrast/random_colour_dialog.h"
#include "contrast/random_colour_model.h"
#include "core/app_state.h"
#include "support/monkey_input.h"
#include "support/test_paths.h"

namespace an = tessaline::anomaloscope;
using tessaline::colour::ColourValue;
using tessaline::contrast::RandomColourModel;

namespace {

// Drops Qt's messages about events the receiving widget did not accept, and all debug and info
// messages, so that ten thousand random inputs do not flood the log. Every other message type is
// still printed to stderr.
void quiet_ignored_events(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (message.contains(QLatin1String("not accepted by receiving widget"))) return;
    if (type == QtDebugMsg || type == QtInfoMsg) return;
    fprintf(stderr, "%s\n", qPrintable(message));
}

// Builds a window that holds the page, the shared colour editor, a random colour dialog and a
// hidden second page, each with every modal hook answered from the seeded generator. run() then
// alternates one random step() with check_invariants(), so any failure is tied to the action that
// caused it.
class AnomaloscopeMonkey : tessaline::test::MonkeyInput {
public:
    // The data folder lives in a temporary directory and ends with a slash. The application's own
    // generator gets the same seed, so a run repeats exactly for a given seed.
    explicit AnomaloscopeMonkey(unsigned seed) : MonkeyInput(seed) {
        state_.data_folder = dir_.path() + QLatin1Char('/');
        state_.rng().seed(seed);
        window_ = std::make_unique<QWidget>();
        window_->resize(1050, 747);
        dialog_ = new tessaline::contrast::RandomColourDialog(window_.get());
        // Message boxes are recorded instead of shown, so the test can later check that no
        // collected text is blank.
        dialog_->set_message_hook(
            [this](QWidget*, const QString&, const QString& text) { messages_ << text; });
        // The random colour dialog's exec is answered by a random accept or reject instead of
        // blocking.
        dialog_->set_exec_hook(
            [this](tessaline::contrast::RandomColourDialog&) { return chance(50); });
        dialog_->set_file_dialog_hook([this](QWidget*, const QString&, const QString&,
                                             const QString&, bool) { return pick_file(); });
        // The editor lives outside the pages, as in the main window, which moves it around.
        editor_ = new an::ColourEditor(state_, window_.get());
        // The editor is built before the page because the page takes it by reference, as the main
        // window does.
        page_ = new an::AnomaloscopePage(state_, *editor_, *dialog_, window_.get());
        page_->setGeometry(5, 50, 1040, 690);
        // other_page_ stands in for any other page of the main window. It has the page's geometry
        // and stays hidden, and editor_action() moves the editor onto it and back.
        other_page_ = new QWidget(window_.get());
        other_page_->setObjectName(QStringLiteral("other_page"));
        other_page_->setGeometry(5, 50, 1040, 690);
        other_page_->hide();
        page_->set_message_hook(
            [this](QWidget*, const QString&, const QString& text) { messages_ << text; });
        page_->set_question_hook(
            [this](QWidget*, const QString&, const QString&) { return chance(50); });
        page_->set_save_dialog_hook(
            [this](QWidget*, const QString&, const QString&) { return pick_save(); });
        // The main window's start-up calls.
        page_->startup_defaults();
        page_->startup_paint_patches();
        page_->startup_enable_timers();
        // After start-up the editor is parked on the page and hidden, the state in which the page
        // expects to open it later.
        editor_->setParent(page_);
        editor_->hide();
        window_->show();
    }

    // Closes any popup menu a random action left open, before window_ and its children are
    // destroyed.
    ~AnomaloscopeMonkey() {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }

    const QStringList& messages() const { return messages_; }

    // An ASSERT inside check_invariants() only leaves that helper, so HasFatalFailure() is checked
    // here to stop the run at the first broken invariant.
    void run(int actions) {
        for (int i = 0; i < actions; ++i) {
            step();
            check_invariants(i);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }

private:
    // Answers to the file dialog: an empty string for a cancelled dialog, a real model file,
    // several fixture files, a missing file, a results file that a random save may have written,
    // and a directory instead of a file.
    QString pick_file() {
        const QString fixtures = tessaline::test::fixtures_dir() + QStringLiteral("/contrast/");
        const QStringList choices{QString(),
                                  tessaline::test::data_dir() + QStringLiteral("/opt_aleat.coul"),
                                  fixtures + QStringLiteral("binary.coul"),
                                  fixtures + QStringLiteral("comma_decimal.coul"),
                                  fixtures + QStringLiteral("windows1252.coul"),
                                  dir_.filePath(QStringLiteral("absent.coul")),
                                  dir_.filePath(QStringLiteral("r.resultats")),
                                  dir_.path()};
        return pick_of(choices);
    }
    // Answers to the save dialog: cancel, a writable path, a path under a folder that does not
    // exist, and the temporary directory itself.
    QString pick_save() {
        const QStringList choices{QString(), dir_.filePath(QStringLiteral("r.resultats")),
                                  dir_.filePath(QStringLiteral("no_folder/r.resultats")),
                                  dir_.path()};
        return pick_of(choices);
    }

    // Bound texts for RandomColourModel, mixing valid fractions with negative, too large,
    // infinite, not-a-number, empty and comma-decimal inputs.
    QString random_bound_text() {
        const QStringList texts{
            QStringLiteral("0"),    QStringLiteral("1"),     QStringLiteral("0.5"),
            QStringLiteral("-3"),   QStringLiteral("999"),   QStringLiteral("1e300"),
            QStringLiteral("nan"),  QStringLiteral("0,25"),  QString(),
            QStringLiteral("-inf"), QStringLiteral("0.999"), QStringLiteral("2")};
        return pick_of(texts);
    }

    // Named children that cannot be found are skipped. For each plain text edit the viewport is
    // the target, because it receives that widget's mouse events.
    QList<QWidget*> mouse_targets() const {
        QList<QWidget*> out;
        for (const char* name :
             {"Panel2", "Ima_ref", "Ima_test", "Scroll_ecart", "Scroll_hue", "Scroll_satur",
              "Scroll_lumin", "Scroll_rouge", "Scroll_vert", "Scroll_bleu", "GroupBox6",
              "GroupBox7", "Label28", "Label32", "CheckBox1", "Lab_ecart"})
            if (auto* w = page_->findChild<QWidget*>(QString::fromLatin1(name))) out << w;
        for (const char* memo : {"Memo_result", "Memo_result2", "Memo_leg_hsl", "Memo_leg_rvb"})
            if (auto* m = page_->findChild<QPlainTextEdit*>(QString::fromLatin1(memo)))
                out << m->viewport();
        out << editor_ << editor_->values_label() << editor_->bar(0) << editor_->bar(1)
            << editor_->bar(2) << page_;
        return out;
    }

    void mouse_action() { mouse_gesture(pick_of(mouse_targets())); }

    void key_action() {
        QList<QWidget*> targets;
        for (const char* name : {"Memo_result", "Memo_result2", "Memo_leg_hsl", "Memo_leg_rvb",
                                 "Scroll_hue", "Scroll_rouge", "Scroll_ecart", "CheckBox1"})
            if (auto* w = page_->findChild<QWidget*>(QString::fromLatin1(name))) targets << w;
        // One of the editor's three bars is always added, whichever page it currently sits on.
        targets << editor_->bar(roll(0, 2));
        QWidget* w = pick_of(targets);
        key_presses(
            w, {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End,
                Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Escape,
                Qt::Key_Space, Qt::Key_Return, Qt::Key_A, Qt::Key_X, Qt::Key_V, Qt::Key_5});
    }

    void click_button() {
        QList<QAbstractButton*> buttons = page_->findChildren<QAbstractButton*>();
        buttons += editor_->findChildren<QAbstractButton*>();
        click(pick_of(buttons));
    }

    // The value is either far outside any range or just past this bar's ends. QScrollBar clamps
    // both cases, so the range check in check_invariants() catches handlers that leave a bar out
    // of range.
    void scroll_action() {
        QList<QScrollBar*> bars = page_->findChildren<QScrollBar*>();
        bars += editor_->findChildren<QScrollBar*>();
        QScrollBar* bar = pick_of(bars);
        if (!bar) return;
        bar->setValue(chance(20) ? roll(-100000, 100000)
                                 : roll(bar->minimum() - 5, bar->maximum() + 5));
    }

    // Calls the editor's handlers and setters directly, including positions from -300 to 600 that
    // no bar could produce.
    void editor_action() {
        switch (roll(0, 9)) {
            case 0:
                editor_->SpeedButton16Click();
                break;
            case 1:
                editor_->SpeedButton11Click();
                break;
            case 2:
                editor_->SpeedButton12Click();
                break;
            case 3:
                editor_->set_positions(roll(-300, 600), roll(-300, 600), roll(-300, 600));
                break;
            case 4:
                editor_->show_colour(static_cast<ColourValue>(roll(0, 0xFFFFFF)));
                break;
            case 5:
                editor_->mettre_scroll_couleur();
                break;
            case 6:
                editor_->set_couleur_editee(static_cast<ColourValue>(roll(0, 0xFFFFFF)));
                break;
            case 7: {
                // Page switching: the main window moves the one editor to another page and
                // back, and other pages start or stop listening to it.
                QWidget* to = chance(50) ? other_page_ : static_cast<QWidget*>(page_);
                const bool shown = editor_->isVisible();
                editor_->setParent(to);
                editor_->setVisible(shown);
                break;
            }
            case 8:
                state_.acuity_built = chance(50);
                state_.cell_size_page = chance(30);
                break;
            default:
                editor_->Scroll_r_fondChange();
        }
    }

    // Calls the page's handlers directly, bypassing widget enabling and visibility, so each
    // handler must tolerate any state the others leave.
    void page_handler() {
        switch (roll(0, 19)) {
            case 0:
                page_->BitBtn2Click();
                break;
            case 1:
                page_->BitBtn3Click();
                break;
            case 2:
                page_->BitBtn4Click();
                break;
            case 3:
                page_->BitBtn5Click();
                break;
            case 4:
                page_->BitBtn6Click();
                break;
            case 5:
                page_->Scroll_ecartChange();
                break;
            case 6:
                page_->CheckBox1MouseDown();
                break;
            case 7:
                page_->Ima_refMouseDown();
                break;
            case 8:
                page_->Panel2MouseDown();
                break;
            case 9:
                page_->Dfinircouleur1Click();
                break;
            case 10:
                page_->Couleurfond1Click();
                break;
            case 11:
                page_->Couleurforme1Click();
                break;
            case 12:
                page_->Nouvellecouleuralatoire1Click();
                break;
            case 13:
                page_->Lecturemodlealatoire1Click();
                break;
            case 14:
                page_->Sauverlesrsultats1Click();
                break;
            case 15:
                page_->confirm_close(window_.get());
                break;
            case 16: {
                // Every bound of the model gets its own random text, possibly invalid.
                std::array<QString, RandomColourModel::bound_count> texts;
                for (QString& t : texts) t = random_bound_text();
                dialog_->set_model(RandomColourModel(texts));
                break;
            }
            case 17:
                page_->Scroll_hueChange();
                break;
            case 18:
                page_->Scroll_rougeChange();
                break;
            default:
                // Triggers each popup menu action independently at random, so several may fire in
                // one step.
                for (QAction* a : page_->popup_menu()->actions())
                    if (chance(50)) a->trigger();
        }
    }

    // Runs the follow-up timer's slot 1 to 25 times directly, whether or not the timer is active.
    void tick_timer() {
        for (int k = roll(1, 25); k > 0; --k) page_->Timer_mise_a_jour_hslTimer();
    }

    void step() {
        // The bands of r set the mix: below 25 mouse, 25 to 32 keys, 33 to 42 buttons, 43 to 54
        // scroll bars, 55 to 66 editor calls, 67 to 89 page handlers, and the rest timer ticks.
        const int r = roll(0, 99);
        if (r < 25)
            mouse_action();
        else if (r < 33)
            key_action();
        else if (r < 43)
            click_button();
        else if (r < 55)
            scroll_action();
        else if (r < 67)
            editor_action();
        else if (r < 90)
            page_handler();
        else
            tick_timer();
        // Now and then open popups are closed and queued events are delivered, so posted work from
        // earlier actions runs between steps.
        if (chance(3)) {
            while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
            QCoreApplication::processEvents();
        }
    }

    // Checks that every bar is within its range, that each patch and the background fit in 24
    // bits, and that the target is "forme" or "fond". It then checks that each result memo shows
    // exactly the logged lines.
    void check_invariants(int action) {
        QList<QScrollBar*> bars = page_->findChildren<QScrollBar*>();
        bars += editor_->findChildren<QScrollBar*>();
        for (QScrollBar* bar : bars) {
            ASSERT_GE(bar->value(), bar->minimum()) << bar->objectName().toStdString();
            ASSERT_LE(bar->value(), bar->maximum()) << bar->objectName().toStdString();
        }
        ASSERT_LE(page_->reference_colour(), 0xFFFFFFu) << "action " << action;
        ASSERT_LE(page_->user_patch_colour(), 0xFFFFFFu) << "action " << action;
        ASSERT_LE(page_->background_colour(), 0xFFFFFFu) << "action " << action;
        ASSERT_TRUE(page_->cible_couleur() == QLatin1String("forme") ||
                    page_->cible_couleur() == QLatin1String("fond"));
        // What is logged is what the lists show, line for line; a final line break, typed
        // by the pupil, adds no line.
        const std::pair<const char*, QStringList> lists[] = {
            {"Memo_result", page_->results().hsl_lines()},
            {"Memo_result2", page_->results().rgb_lines()}};
        for (const auto& [memo, lines] : lists) {
            QString shown =
                page_->findChild<QPlainTextEdit*>(QString::fromLatin1(memo))->toPlainText();
            // Only one trailing break is removed. For example, "a\nb\n" becomes "a\nb", which
            // equals the join of {"a", "b"}, while "a\nb\n\n" still differs.
            if (shown.endsWith(QLatin1Char('\n'))) shown.chop(1);
            ASSERT_EQ(shown, lines.join(QLatin1Char('\n'))) << memo << " after action " << action;
        }
    }

    // dir_ is declared first, so it exists before state_ takes its path and is removed last.
    QTemporaryDir dir_;
    tessaline::core::AppState state_;
    // window_ owns the dialog, editor, page and other page through Qt parenting. Because it is
    // declared after state_, it is destroyed first, while state_ is still alive for the widgets
    // that hold it by reference.
    std::unique_ptr<QWidget> window_;
    tessaline::contrast::RandomColourDialog* dialog_ = nullptr;
    an::ColourEditor* editor_ = nullptr;
    an::AnomaloscopePage* page_ = nullptr;
    QWidget* other_page_ = nullptr;
    QStringList messages_;
};

class AnomaloscopeMonkeyTest : public ::testing::TestWithParam<unsigned> {
protected:
    // The quiet handler is installed for each test and the previous one restored afterwards, so
    // other suites keep Qt's usual output.
    void SetUp() override { previous_ = qInstallMessageHandler(quiet_ignored_events); }
    void TearDown() override { qInstallMessageHandler(previous_); }
    QtMessageHandler previous_ = nullptr;
};

// Ten thousand actions per seed. Any message box text recorded along the way must hold more than
// whitespace.
TEST_P(AnomaloscopeMonkeyTest, RandomMouseKeyboardAndHandlerSequencesNeverBreakThePage) {
    AnomaloscopeMonkey monkey(GetParam());
    monkey.run(10000);
    for (const QString& m : monkey.messages()) EXPECT_FALSE(m.trimmed().isEmpty());
}

// Each seed gives its own repeatable sequence.
INSTANTIATE_TEST_SUITE_P(Seeds, AnomaloscopeMonkeyTest, ::testing::Values(3u, 11u, 99u, 2026u));

}  // namespace
