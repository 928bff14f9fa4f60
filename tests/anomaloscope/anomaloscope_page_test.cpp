/*
 * Tests the anomaloscope page as the main window builds it at start-up. Message boxes, questions
 * and the save dialog are replaced by recorders, and the page's handlers and timer slot are called
 * directly. The checks cover start-up colours, the half-second follow-up, the gap layout, logging
 * of matches, the shared colour editor's targets and modes, and saving with its unsaved-results
 * state. ShownPage then shows the page and sends real mouse and key events through Qt. The last
 * test runs the page's real modal boxes, answered by ModalAnswerer.
 */
#include "anomaloscope/anomaloscope_page.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>

#include "anomaloscope/colour_editor.h"
#include "anomaloscope/matching_log.h"
#include "anomaloscope/results_file.h"
#include "colour/hsl.h"
#include "colour/inverted_bar.h"
#include "contrast/random_colour_dialog.h"
#include "core/app_state.h"
#include "support/modal_answerer.h"

namespace an = tessaline::anomaloscope;
using tessaline::colour::colour_value;
using tessaline::colour::ColourValue;

namespace {

// The start-up colours: white patches on a silver background.
constexpr ColourValue white = colour_value(255, 255, 255);
constexpr ColourValue silver = colour_value(192, 192, 192);

// The page as the main window builds it at start-up, with every dialog replaced by a recorder.
struct PageFixture : ::testing::Test {
    // Members are built top to bottom, so state comes before the editor and page that take it, and
    // the editor and dialog come before the page that takes them.
    tessaline::core::AppState state;
    tessaline::contrast::RandomColourDialog dialog;
    an::ColourEditor editor{state};
    an::AnomaloscopePage page{state, editor, dialog};
    QStringList errors;
    QStringList questions;
    // answer is what every question returns. save_path is what the save dialog returns, where an
    // empty string means the user cancelled.
    bool answer = false;
    QString save_path;

    // The hooks are installed before the start-up calls, so nothing during start-up reaches a real
    // dialog.
    PageFixture() {
        page.set_message_hook(
            [this](QWidget*, const QString&, const QString& text) { errors << text; });
        page.set_question_hook([this](QWidget*, const QString&, const QString& text) {
            questions << text;
            return answer;
        });
        page.set_save_dialog_hook(
            [this](QWidget*, const QString&, const QString&) { return save_path; });
        dialog.set_message_hook([](QWidget*, const QString&, const QString&) {});
        page.startup_defaults();
        page.startup_paint_patches();
        page.startup_enable_timers();
    }

    // The page takes the editor as a child when it opens it; the fixture owns it.
    ~PageFixture() override { editor.setParent(nullptr); }

    // A missing child is reported as a test failure naming it, rather than being silently skipped.
    template <typename T>
    T* child(const char* name) {
        T* w = page.findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QScrollBar* bar(const char* name) { return child<QScrollBar>(name); }
    QString text(const char* label) { return child<QLabel>(label)->text(); }
    // Calls the follow-up timer's slot directly, so no real time passes.
    void tick(int n) {
        for (int i = 0; i < n; ++i) page.Timer_mise_a_jour_hslTimer();
    }
    QStringList fields(const QString& line) { return line.split(QLatin1Char('\t')); }
};

// After follow_ticks - 1 ticks the user patch is still white. One more tick moves the RGB group to
// 166 202 240. The bars are inverted, so red sits at 255 - 166 = 89.
TEST_F(PageFixture, StartsWithWhitePatchesOnSilverAndTheUserColourHalfASecondLater) {
    EXPECT_EQ(page.reference_colour(), white);
    EXPECT_EQ(page.user_patch_colour(), white);
    EXPECT_EQ(page.background_colour(), silver);
    EXPECT_EQ(page.cible_couleur(), "forme");
    EXPECT_EQ(page.mode_couleur(), "RVB");
    EXPECT_TRUE(page.timer_mise_a_jour_hsl()->isActive());
    EXPECT_EQ(page.timer_mise_a_jour_hsl()->interval(), 50);

    tick(an::AnomaloscopePage::follow_ticks - 1);
    EXPECT_EQ(page.user_patch_colour(), white);
    tick(1);
    EXPECT_EQ(bar("Scroll_rouge")->value(), 255 - 166);
    EXPECT_EQ(text("Label_rouge") + " " + text("Label_vert") + " " + text("Label_bleu"),
              "166 202 240");
    // The HSL bars follow too, and the pupil's patch ends with the colour they give.
    const auto hsl = tessaline::colour::couleur_vers_hsl(colour_value(166, 202, 240));
    EXPECT_EQ(bar("Scroll_lumin")->value(), tessaline::colour::position_of_fraction(hsl.l));
    EXPECT_EQ(page.user_patch_colour(), page.couleur_utilisateur());

    // The exchange goes on while the HSL rounding still moves a bar, then the timer stops.
    int passes = 0;
    // The cap of 50 passes keeps a timer that never stops from hanging the test; the check below
    // then fails.
    while (page.timer_mise_a_jour_hsl()->isActive() && passes++ < 50)
        tick(an::AnomaloscopePage::follow_ticks);
    EXPECT_FALSE(page.timer_mise_a_jour_hsl()->isActive());
}

// Field 7 of the HSL line is the hue the group showed before the red bar moved, written with a
// decimal comma.
TEST_F(PageFixture, OkBeforeTheGroupsFollowLogsTheOldValuesOfItsGroup) {
    tick(an::AnomaloscopePage::follow_ticks);
    const QString before = text("Lab_hue");
    bar("Scroll_rouge")->setValue(0);  // pure red now in the RGB group
    EXPECT_EQ(page.compteur_maj(), 0);
    page.BitBtn3Click();
    EXPECT_EQ(fields(page.results().hsl_lines().at(0)).at(7), QString(before).replace('.', ','));
}

// Each patch moves by half the gap. At gap 0 the patches are at 99 and 260; at gap 170 the
// reference moves 85 left to 14 and the test patch 85 right to 345, so their distance grows by
// exactly 170.
TEST_F(PageFixture, GapMovesThePatchesAndTheirTitles) {
    struct Case {
        int gap, ref_left, test_left;
    };
    for (const Case c : {Case{170, 14, 345}, Case{0, 99, 260}}) {
        bar("Scroll_ecart")->setValue(c.gap);
        EXPECT_EQ(child<QWidget>("Ima_ref")->x(), c.ref_left);
        EXPECT_EQ(child<QLabel>("Label29")->x(), c.ref_left);
        EXPECT_EQ(child<QWidget>("Ima_test")->x(), c.test_left);
        EXPECT_EQ(child<QLabel>("Label30")->x(), c.test_left);
        EXPECT_EQ(text("Lab_ecart"), QStringLiteral("Ecartement= %1 pix").arg(c.gap));
    }
    // At the widest gap the reference patch is furthest left: the editor, opened at its usual
    // place, must still leave it in view.
    bar("Scroll_ecart")->setValue(170);
    page.Couleurforme1Click();
    EXPECT_EQ(editor.pos(), QPoint(20, 100));
    auto* ref = child<QWidget>("Ima_ref");
    const QRect patch(ref->mapTo(&page, QPoint(0, 0)), ref->size());
    EXPECT_FALSE(editor.geometry().intersects(patch));
}

// BitBtn3 logs an HSL line and BitBtn4 an RGB line. Fields 1 to 3 are the silver background, where
// 0.753 is 192 / 255, and the trailing-space fields are the white reference.
TEST_F(PageFixture, LinesLogTheBackgroundReferenceAndCaptionsAndListsEmpty) {
    page.BitBtn3Click();
    page.BitBtn4Click();
    const QStringList h = fields(page.results().hsl_lines().at(0));
    EXPECT_EQ(h.mid(0, 7),
              (QStringList{"16", "0,000", "0,000", "0,753", "0,000 ", "0,000 ", "1,000 "}));
    // The user bars sit at 50 and are inverted, so each gives (255 - 50) / 255 = 0.804.
    EXPECT_EQ(h.mid(7), (QStringList{"0,804", "0,804", "0,804"}));  // bars at 50
    EXPECT_EQ(page.results().rgb_lines().at(0), "16\t192\t192\t192\t255\t255\t255\t255\t255\t255");
    EXPECT_EQ(child<QPlainTextEdit>("Memo_result")->toPlainText(), page.results().hsl_lines()[0]);
    EXPECT_EQ(child<QPlainTextEdit>("Memo_leg_rvb")->toPlainText(), an::rgb_header());

    // BitBtn5 empties only the HSL list and its memo; the RGB line stays.
    QTest::mouseClick(child<QPushButton>("BitBtn5"), Qt::LeftButton);
    EXPECT_TRUE(page.results().hsl_lines().isEmpty());
    EXPECT_TRUE(child<QPlainTextEdit>("Memo_result")->toPlainText().isEmpty());
    EXPECT_EQ(page.results().rgb_lines().size(), 1);
}

TEST_F(PageFixture, RandomColourUsesTheModelIntervals) {
    // Each lower bound equals its upper bound, so the random reference is exactly hue 0.2,
    // saturation 1 and lightness 0.5, and the draw cannot vary.
    dialog.set_model(tessaline::contrast::RandomColourModel(
        {QStringLiteral("0.2"), QStringLiteral("0.2"), QStringLiteral("1"), QStringLiteral("1"),
         QStringLiteral("0.5"), QStringLiteral("0.5")}));
    const ColourValue user = page.user_patch_colour();
    page.BitBtn2Click();
    EXPECT_EQ(page.reference_colour(), tessaline::colour::hsl_vers_couleur(0.2, 1, 0.5));
    EXPECT_EQ(page.user_patch_colour(), user);
    EXPECT_EQ(page.background_colour(), silver);
}

TEST_F(PageFixture, ValueLabelsShowWhileVoirInfosIsTicked) {
    auto* box = child<QCheckBox>("CheckBox1");
    EXPECT_TRUE(child<QLabel>("Lab_hue")->isHidden());
    // The click lands at x = 5, on the box's indicator, which a click must hit to toggle it.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    EXPECT_TRUE(box->isChecked());
    for (const char* name :
         {"Lab_hue", "lab_satur", "Lab_lumin", "Label_rouge", "Label_vert", "Label_bleu"})
        EXPECT_FALSE(child<QLabel>(name)->isHidden()) << name;
    box->setChecked(false);  // the keyboard path
    EXPECT_TRUE(child<QLabel>("Label_bleu")->isHidden());
}

// A press on Panel2 targets the background and renames the define-colour action. A press on the
// reference patch targets the figure, and a press on the pupil's patch changes nothing.
TEST_F(PageFixture, PressesChooseTheTargetButThePupilsPatchDoesNot) {
    QTest::mouseClick(child<QWidget>("Panel2"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(page.cible_couleur(), "fond");
    EXPECT_EQ(page.define_colour_action()->text(), QString::fromUtf8("Définir couleur fond"));
    QTest::mouseClick(child<QWidget>("Ima_ref"), Qt::LeftButton);
    EXPECT_EQ(page.cible_couleur(), "forme");
    QTest::mouseClick(child<QWidget>("Ima_test"), Qt::LeftButton);
    EXPECT_EQ(page.cible_couleur(), "forme");
}

TEST_F(PageFixture, EditorPaintsTheChosenTargetAndCancelRestoresBoth) {
    page.Couleurforme1Click();
    EXPECT_FALSE(editor.isHidden());
    EXPECT_TRUE(page.isAncestorOf(&editor));
    EXPECT_TRUE(state.figure_colour_target);
    EXPECT_EQ(editor.title(), "Couleur forme");
    EXPECT_EQ(page.define_colour_action()->text(), QString::fromUtf8("Définir couleur forme"));
    // The bars are inverted, so white reads as positions 0, 0, 0, and position 15 gives 255 - 15 =
    // 240.
    EXPECT_EQ(editor.positions(), (std::array<int, 3>{0, 0, 0}));  // white, read as RGB
    EXPECT_EQ(page.reference_colour(), white);

    editor.set_positions(15, 15, 15);
    EXPECT_EQ(page.reference_colour(), colour_value(240, 240, 240));
    EXPECT_EQ(editor.values_label()->text(), "240   240   240");

    // A press on the background retargets the open editor without saving the colours anew.
    page.Panel2MouseDown();
    page.Dfinircouleur1Click();
    EXPECT_EQ(editor.title(), "Couleur fond");
    // Silver's 192 reads as 255 - 192 = 63. Positions 255, 0, 255 then give 0, 255, 0 for the
    // background.
    EXPECT_EQ(editor.positions(), (std::array<int, 3>{63, 63, 63}));
    EXPECT_EQ(page.reference_colour(), colour_value(240, 240, 240));
    editor.set_positions(255, 0, 255);
    EXPECT_EQ(page.background_colour(), colour_value(0, 255, 0));

    editor.cancel_button()->click();
    EXPECT_TRUE(editor.isHidden());
    EXPECT_FALSE(state.figure_colour_target);
    EXPECT_EQ(page.reference_colour(), white);
    EXPECT_EQ(page.background_colour(), silver);

    // OK keeps what the bars gave.
    page.Couleurfond1Click();
    editor.set_positions(0, 0, 255);
    editor.ok_button()->click();
    EXPECT_TRUE(editor.isHidden());
    EXPECT_FALSE(state.figure_colour_target);
    EXPECT_EQ(page.background_colour(), colour_value(255, 255, 0));

    // A page change hides the open editor; reopening saves the colours anew.
    page.Couleurforme1Click();
    editor.set_positions(0, 255, 0);
    editor.hide();
    state.figure_colour_target = false;
    page.Couleurforme1Click();
    editor.set_positions(0, 0, 0);
    editor.cancel_button()->click();
    EXPECT_EQ(page.reference_colour(), colour_value(255, 0, 255));
    EXPECT_EQ(page.background_colour(), colour_value(255, 255, 0));
}

TEST_F(PageFixture, ModeSwitchReReadsTheTargetInTheOtherMode) {
    page.Couleurforme1Click();
    editor.set_positions(0, 255, 255);  // pure red
    editor.mode_button()->click();
    EXPECT_EQ(editor.mode_couleur(), "HSL");
    EXPECT_EQ(editor.mode_button()->text(), "RVB");
    EXPECT_EQ(editor.findChild<QLabel*>("Label33")->text(), "H");
    EXPECT_EQ(editor.positions(), (std::array<int, 3>{255, 0, 128}));  // 255 - 255 h, ...
    EXPECT_EQ(page.reference_colour(), editor.colour());
    EXPECT_EQ(editor.values_label()->text(), "0.00   1.00   0.50");

    editor.mode_button()->click();
    EXPECT_EQ(editor.mode_button()->text(), "HSL");
    EXPECT_EQ(editor.findChild<QLabel*>("Label35")->text(), "B");
    EXPECT_EQ(page.reference_colour(), editor.colour());
}

// While closed and with no page flag, a bar move still updates the label (255 - 100 = 155) but
// emits nothing.
TEST_F(PageFixture, EditorSendsNothingToThisPageWhenClosedOrElsewhere) {
    QSignalSpy sent(&editor, &an::ColourEditor::colourChanged);
    editor.set_positions(100, 100, 100);  // closed, no page flag: nobody listens
    EXPECT_EQ(sent.count(), 0);
    EXPECT_EQ(page.reference_colour(), white);
    EXPECT_EQ(editor.values_label()->text(), "155   155   155");

    // On another page (the figures) the editor is open for that page, not for the patches.
    QWidget other_page;
    editor.setParent(&other_page);
    state.figure_colour_target = true;
    editor.set_positions(0, 0, 0);
    EXPECT_GT(sent.count(), 0);
    EXPECT_EQ(page.reference_colour(), white);
    EXPECT_EQ(page.background_colour(), silver);
    editor.cancel_button()->click();
    EXPECT_EQ(page.background_colour(), silver);
    editor.setParent(nullptr);
}

// Two HSL lines and one RGB line are pending. confirm_close asks once and returns the recorded
// "no" answer.
TEST_F(PageFixture, SavingWritesBothListsAndClearsThePendingState) {
    QTemporaryDir dir;
    page.BitBtn3Click();
    page.BitBtn3Click();
    page.BitBtn4Click();
    EXPECT_TRUE(page.has_unsaved_results());
    EXPECT_FALSE(page.confirm_close(nullptr));
    EXPECT_EQ(questions.size(), 1);
    EXPECT_EQ(questions[0], QString::fromUtf8("Des résultats de l'anomaloscope ne sont pas "
                                              "sauvegardés. Quitter quand même ?"));

    // After a successful save the file holds exactly results_file_bytes of both lists, and closing
    // no longer asks.
    save_path = dir.filePath("classe.resultats");
    page.Sauverlesrsultats1Click();
    EXPECT_TRUE(errors.isEmpty());
    QFile f(save_path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(),
              an::results_file_bytes(page.results().hsl_lines(), page.results().rgb_lines()));
    EXPECT_FALSE(page.has_unsaved_results());
    EXPECT_TRUE(page.confirm_close(nullptr));
    EXPECT_EQ(questions.size(), 1) << "no question once everything is saved";
}

TEST_F(PageFixture, FailedOrCancelledSaveKeepsTheResultsPending) {
    page.BitBtn4Click();
    // An empty save path counts as a cancelled dialog: no error is shown and the results stay
    // pending.
    save_path.clear();  // the user cancels the dialog
    page.Sauverlesrsultats1Click();
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(page.has_unsaved_results());

    QTemporaryDir dir;
    const QString plain_file = dir.filePath("notes");
    {
        QFile f(plain_file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // A path below a regular file cannot be written. The error must name that path, and the logged
    // line and its pending state survive.
    save_path = plain_file + "/classe.resultats";
    page.Sauverlesrsultats1Click();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(save_path)) << errors[0].toStdString();
    EXPECT_EQ(page.results().rgb_lines().size(), 1);
    EXPECT_TRUE(page.has_unsaved_results());
    answer = true;
    EXPECT_TRUE(page.confirm_close(nullptr));
}

// The new-colour menu runs the dialog once. The read-model menu first asks for a file to open, not
// to save, and shows nothing when none is chosen.
TEST_F(PageFixture, RandomModelMenusRunTheDialog) {
    int shown = 0;
    dialog.set_exec_hook([&shown](tessaline::contrast::RandomColourDialog&) {
        ++shown;
        return false;
    });
    int asked = 0;
    dialog.set_file_dialog_hook(
        [&asked](QWidget*, const QString&, const QString&, const QString&, bool save) {
            EXPECT_FALSE(save);
            ++asked;
            return QString();
        });
    page.Nouvellecouleuralatoire1Click();
    EXPECT_EQ(shown, 1);
    page.Lecturemodlealatoire1Click();  // no file chosen: the window is not shown
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(shown, 1);
}

// ---- real events: the page shown, driven through Qt's own delivery ---------------------------

struct ShownPage : PageFixture {
    // The page is shown and exposed, so real mouse and key events reach its widgets.
    ShownPage() {
        // The bars stay where the test puts them: no half-second follow-up meanwhile.
        page.timer_mise_a_jour_hsl()->stop();
        page.resize(1040, 690);
        page.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&page));
    }
    // Three HSL matches at the gaps 20, 30 and 40, so that each line tells itself apart.
    QStringList log_three_hsl_lines() {
        for (int gap : {20, 30, 40}) {
            bar("Scroll_ecart")->setValue(gap);
            QTest::mouseClick(child<QPushButton>("BitBtn3"), Qt::LeftButton);
        }
        return page.results().hsl_lines();
    }
    // Clicks the centre of the cursor rectangle at the start of the given block, which places the
    // caret on that line.
    static void click_line(QPlainTextEdit* memo, int line) {
        const QTextCursor at(memo->document()->findBlockByNumber(line));
        QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, memo->cursorRect(at).center());
    }
};

TEST_F(ShownPage, APupilRemovesAMistakenLineAndTheSaveHoldsWhatTheListShows) {
    const QStringList logged = log_three_hsl_lines();
    ASSERT_EQ(logged.size(), 3);
    auto* memo = child<QPlainTextEdit>("Memo_result");
    click_line(memo, 1);
    QTest::keyClick(memo, Qt::Key_Home);
    QTest::keyClick(memo, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(memo, Qt::Key_Delete);
    EXPECT_EQ(memo->toPlainText(), logged[0] + '\n' + logged[2]);
    EXPECT_EQ(page.results().hsl_lines(), (QStringList{logged[0], logged[2]}));

    QTemporaryDir dir;
    save_path = dir.filePath("classe.resultats");
    page.Sauverlesrsultats1Click();
    QFile f(save_path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), an::results_file_bytes({logged[0], logged[2]}, {}));
    EXPECT_FALSE(page.has_unsaved_results());

    // The headers stay fixed text.
    auto* legend = child<QPlainTextEdit>("Memo_leg_hsl");
    // The legend ignores typing: its text stays the header and nothing becomes unsaved.
    QTest::keyClick(legend, Qt::Key_X);
    EXPECT_EQ(legend->toPlainText(), an::hsl_header());
    EXPECT_FALSE(page.has_unsaved_results());
}

TEST_F(ShownPage, AnEditAfterTheLastSaveIsUnsavedAndClosingAsks) {
    auto* memo = child<QPlainTextEdit>("Memo_result2");
    QTest::mouseClick(child<QPushButton>("BitBtn4"), Qt::LeftButton);
    QTemporaryDir dir;
    save_path = dir.filePath("classe.resultats");
    page.Sauverlesrsultats1Click();
    ASSERT_FALSE(page.has_unsaved_results());

    // Even removing the only line is an edit: the file no longer holds what the list shows.
    click_line(memo, 0);
    // Select-all and Backspace empty the memo, which counts as an unsaved edit after the save.
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_Backspace);
    EXPECT_TRUE(memo->toPlainText().isEmpty());
    EXPECT_TRUE(page.results().rgb_lines().isEmpty());
    EXPECT_TRUE(page.has_unsaved_results());
    EXPECT_FALSE(page.confirm_close(nullptr));
    EXPECT_EQ(questions.size(), 1);

    // "Vider les infos" empties on purpose: nothing left to lose.
    QTest::mouseClick(child<QPushButton>("BitBtn6"), Qt::LeftButton);
    EXPECT_FALSE(page.has_unsaved_results());
}

TEST_F(ShownPage, ALineLoggedAfterAFinalLineBreakTakesTheEmptyLastLine) {
    auto* memo = child<QPlainTextEdit>("Memo_result");
    QTest::mouseClick(child<QPushButton>("BitBtn3"), Qt::LeftButton);
    click_line(memo, 0);
    QTest::keyClick(memo, Qt::Key_End);
    // Return at the end of the only line leaves a trailing break. The next logged line fills the
    // empty last line instead of adding a blank one.
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_EQ(page.results().hsl_lines().size(), 1);  // a final line break adds no line
    QTest::mouseClick(child<QPushButton>("BitBtn3"), Qt::LeftButton);
    const QStringList lines = page.results().hsl_lines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(memo->toPlainText(), lines.join('\n'));
    EXPECT_FALSE(lines[1].isEmpty());
}

TEST_F(ShownPage, TheEditorFollowsTheMouseOnItsBarsButtonsAndFrame) {
    page.Couleurforme1Click();
    ASSERT_TRUE(editor.isVisible());
    QScrollBar* red = editor.bar(0);
    // A click low in the groove pages the bar down one step of 16: less red.
    QTest::mouseClick(red, Qt::LeftButton, {}, QPoint(red->width() / 2, red->height() - 25));
    EXPECT_EQ(red->value(), 16);
    EXPECT_EQ(page.reference_colour(), colour_value(255 - 16, 255, 255));
    QTest::keyClick(red, Qt::Key_Up);
    EXPECT_EQ(page.reference_colour(), colour_value(255 - 15, 255, 255));

    const QPoint start = editor.pos();
    // A press at (60, 6), a move of (40, 30) and a release drag the editor by exactly that move.
    QTest::mousePress(&editor, Qt::LeftButton, {}, QPoint(60, 6));
    QTest::mouseMove(&editor, QPoint(60 + 40, 6 + 30));
    QTest::mouseRelease(&editor, Qt::LeftButton, {}, QPoint(60, 6));
    EXPECT_EQ(editor.pos(), start + QPoint(40, 30));

    QTest::mouseClick(editor.ok_button(), Qt::LeftButton);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_FALSE(state.figure_colour_target);
    EXPECT_EQ(page.reference_colour(), colour_value(255 - 15, 255, 255));
}

TEST_F(ShownPage, UserGroupsAnswerTheKeyboardAndTheirHeadingDragsThem) {
    // Key_Down raises the inverted bar from 0 to 1, so red drops to 254.
    QTest::keyClick(bar("Scroll_rouge"), Qt::Key_Down);  // one step down: 254 of red
    EXPECT_EQ(text("Label_rouge"), QStringLiteral("254"));
    EXPECT_EQ(page.user_patch_colour(), colour_value(254, 255, 255));
    auto* box = child<QCheckBox>("CheckBox1");
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_TRUE(child<QLabel>("Label_rouge")->isVisible());

    auto* group = child<QGroupBox>("GroupBox7");
    const QPoint start = group->pos();
    // Dragging the heading label Label32 moves its whole group, GroupBox7, by the same offset.
    QTest::mousePress(child<QLabel>("Label32"), Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseMove(child<QLabel>("Label32"), QPoint(4 - 300, 4 + 20));
    QTest::mouseRelease(child<QLabel>("Label32"), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(group->pos(), start + QPoint(-300, 20));
}

// ---- real dialogs: the page's own boxes, run modal and answered by a timer -------------------

TEST(AnomaloscopeRealDialogs, SaveErrorAndClosingQuestionOpenAndAreAnswered) {
    // Here no hooks are installed, so the page opens its real file dialog and message boxes.
    tessaline::core::AppState state;
    tessaline::contrast::RandomColourDialog dialog;
    an::ColourEditor editor{state};
    an::AnomaloscopePage page{state, editor, dialog};
    QTemporaryDir dir;
    state.data_folder = dir.path() + '/';
    page.show();
    page.BitBtn3Click();

    QString file_to_choose = dir.filePath("classe.resultats");
    QStringList boxes;
    bool answer_yes = false;
    // The answerer is called for each modal window. A file dialog gets file_to_choose typed into
    // its name field and is accepted. A yes/no box is answered from answer_yes, and any other box
    // is accepted.
    tessaline::test::ModalAnswerer answerer([&](QWidget* modal) {
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file_to_choose);
            static_cast<QDialog*>(files)->accept();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            boxes << box->text();
            QAbstractButton* yes = box->button(QMessageBox::Yes);
            QAbstractButton* no = box->button(QMessageBox::No);
            if (yes && no)
                (answer_yes ? yes : no)->click();
            else
                box->accept();
        }
    });

    // This save opens one file dialog and no box.
    page.Sauverlesrsultats1Click();
    EXPECT_TRUE(QFile::exists(file_to_choose));
    EXPECT_FALSE(page.has_unsaved_results());

    // The new RGB line makes the results pending again, so each confirm_close opens one question:
    // the first is answered no, the second yes.
    page.BitBtn4Click();
    EXPECT_FALSE(page.confirm_close(&page));
    answer_yes = true;
    EXPECT_TRUE(page.confirm_close(&page));

    QFile plain(dir.filePath("notes"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // This last save opens a file dialog and then an error box, giving 5 dialogs in all, 3 of them
    // message boxes.
    file_to_choose = dir.filePath("notes/classe.resultats");
    page.Sauverlesrsultats1Click();
    EXPECT_TRUE(page.has_unsaved_results());

    EXPECT_EQ(answerer.dialogs(), 5);
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_TRUE(boxes[0].contains(QString::fromUtf8("ne sont pas sauvegardés")));
    EXPECT_TRUE(boxes[1].contains(QString::fromUtf8("ne sont pas sauvegardés")));
    EXPECT_TRUE(boxes[2].contains(file_to_choose)) << boxes[2].toStdString();
}

}  // namespace
