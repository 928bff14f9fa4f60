/*
 * Drives the opsins page through its slots and through real mouse and key events, over a temporary
 * data folder filled from the shipped test data. The desktop services are replaced by fakes that
 * record what they were asked. PageTest sends every message the page would show into a list, so
 * tests read and count messages instead of answering boxes. The last tests build the page, the
 * genetics page or the sibling buttons by hand, to reach the real message box, file dialog, timer
 * and program buttons. The order matters: copy the data, show the page and wait until it is
 * exposed, then call page_shown, which is where the alignments are read.
 */
#include "opsins/opsins_page.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "core/app_state.h"
#include "fake_desktop.h"
#include "opsins/comparison_message_window.h"
#include "opsins/cursor_label_window.h"
#include "opsins/external_programs.h"
#include "opsins/genetics_page.h"
#include "support/modal_answerer.h"
#include "support/test_paths.h"

namespace tessaline::opsins {
namespace {

// An unlocked tree shows white background and black lines; a locked one shows grey and silver at
// the same pixels.
const QRgb white = qRgb(255, 255, 255), black = qRgb(0, 0, 0);
const QRgb grey = qRgb(128, 128, 128), silver = qRgb(192, 192, 192);

// A data folder holding copies of the shipped alignments, trees and answers (a test may
// leave some out), and a shown page over it.
struct PageTest : ::testing::Test, FakeDesktop {
    QTemporaryDir folder;
    CursorLabelWindow curseur;
    ComparisonMessageWindow message_window;
    // Declared after the two windows it points to, so it is destroyed before them; state and
    // externals come from the FakeDesktop base, which is built first.
    OpsinsPage page{state, externals, &curseur, &message_window};
    QStringList messages;

    PageTest() {
        // The trailing slash is needed because copy_data and the tests append file names directly.
        state.data_folder = folder.path() + QLatin1Char('/');
        // A fixed seed makes any random choice of the page the same on every run.
        state.rng().seed(7);
        // Only the message text is kept; no message box is opened.
        page.set_message_hook(
            [this](QWidget*, const QString&, const QString& t) { messages << t; });
        // A fixed size keeps the layout checks independent of the screen.
        page.resize(1250, 900);
    }
    void copy_data(const QStringList& except = {}) {
        const QDir data(test::data_dir());
        for (const QString& name : data.entryList({"opsines-HS-*", "arbres.txt"}, QDir::Files))
            if (!except.contains(name)) QFile::copy(data.filePath(name), state.data_folder + name);
    }
    void show_page() {
        // Files must be in place before page_shown, which reads them.
        copy_data();
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        page.page_shown();
    }
    QPoint centre_in_content(QWidget* w) { return w->mapTo(page.content(), w->rect().center()); }
    // Drags tree label j of alignment a with real mouse events so its centre lands on `to`
    // (content coordinates).
    void drag_label(int a, int j, QPoint to) {
        QLabel* l = page.tree_label(a, j);
        const QPoint grip = l->rect().center();
        QTest::mousePress(l, Qt::LeftButton, {}, grip);
        // The grip is the label's centre, so moving the grip by this delta puts the centre on
        // `to`.
        const QPoint delta = to - centre_in_content(l);
        // Built by hand so the move carries the held left button in its buttons state.
        QMouseEvent move(QEvent::MouseMove, QPointF(grip + delta),
                         QPointF(l->mapToGlobal(grip + delta)), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(l, &move);
        // After the move the label's own centre is still the grip, so the release happens where
        // the drag ended.
        QTest::mouseRelease(l, Qt::LeftButton, {}, l->rect().center());
    }
    // The centre of tree box k of alignment a, in content coordinates.
    QPoint box_centre(int a, int k) {
        const QRect pic = page.tree_picture(a)->geometry();
        // Boxes are 61 pixels apart, starting 7 pixels below the picture top and 38 pixels in from
        // its right edge; box 4 is at top + 190.
        return {pic.right() - 38, pic.top() + 61 * (k - 1) + 7};
    }
    void place(int a, const QString& boxes) {
        // Character j names the box for label j, so "3412" puts label 1 in box 3 and label 2 in
        // box 4.
        for (int j = 1; j <= boxes.size(); ++j)
            drag_label(a, j, box_centre(a, boxes[j - 1].digitValue()));
    }
};

TEST_F(PageTest, FirstVisitShowsBothAlignmentsWithLockedTrees) {
    show_page();
    EXPECT_TRUE(state.alignments_loaded);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    // Name buttons keep the trailing space; the matrix header shows the trimmed name.
    const char* names[] = {"rhodopsine ", "opsine_S ", "opsine_M ", "opsine_L "};
    for (int a = 1; a <= 2; ++a) {
        ASSERT_TRUE(page.loaded(a));
        for (int j = 1; j <= 4; ++j) {
            EXPECT_EQ(page.name_button(a, j)->text(), QLatin1String(names[j - 1]));
            EXPECT_EQ(page.distance_grid(a)->item(0, j)->text(), QString(names[j - 1]).trimmed());
            // Tree labels stay disabled until a right matrix unlocks the tree.
            EXPECT_FALSE(page.tree_label(a, j)->isEnabled());
        }
        EXPECT_EQ(page.sequence_grid(a)->model()->rowCount(), 5);  // conservation line hidden
        EXPECT_TRUE(page.tree_picture(a)->isVisible());
        EXPECT_EQ(page.tree_image(a).pixel(1, 1), grey);
        EXPECT_EQ(page.tree_image(a).pixel(33, 33), silver);
        // The second space-separated field of the answer line lists the four accepted placements.
        EXPECT_EQ(page.tree_answer(a).section(' ', 1), QStringLiteral("3412 3421 4312 4321"));
        EXPECT_TRUE(page.deletions_selector(a)->isVisible());
    }
    // Each grid holds one column more than its alignment because column 0 stays empty: the gene
    // alignment, 1107 long, fills 1108.
    EXPECT_EQ(page.grid(1).columns(), 369);
    EXPECT_EQ(page.grid(2).columns(), 1108);
    // The gene grid lies below the protein grid's matrix, and nothing is hidden by the tree.
    EXPECT_GT(page.sequence_grid(2)->y(), page.distance_grid(1)->geometry().bottom());
    EXPECT_GT(page.sequence_grid(2)->y(), page.tree_picture(1)->geometry().bottom());
    // No matrix has been checked yet, so there is no result to show.
    EXPECT_FALSE(page.result_label(1)->isVisible());
}

TEST_F(PageTest, MissingAlignmentIsReportedOnceAndTheOtherWorks) {
    copy_data({"opsines-HS-pro.aln"});
    page.show();
    page.page_shown();
    // Only the missing protein file is reported, by name.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_NE(messages[0].indexOf("opsines-HS-pro.aln"), -1);
    EXPECT_FALSE(page.loaded(1));
    EXPECT_TRUE(page.loaded(2));
    // With no protein alignment, the gene grid moves to the top of the content.
    EXPECT_EQ(page.sequence_grid(2)->y(), 2);
    QFile::copy(test::data_dir() + "/opsines-HS-pro.aln", state.data_folder + "opsines-HS-pro.aln");
    page.page_shown();  // a later visit reads nothing again
    EXPECT_EQ(messages.size(), 1);
    EXPECT_FALSE(page.loaded(1));
    // The gene alignment works alone: its filled-in matrix, once checked, unlocks its tree.
    page.mettre_les_bonnes_valeurs(2);
    page.Speed_41Click(42);
    EXPECT_TRUE(page.tree_unlocked(2));
}

TEST_F(PageTest, ReorderingWithRealClicksAndTheCarriedCount) {
    show_page();
    QToolButton* second = page.name_button(1, 2);
    QTest::mouseClick(second, Qt::LeftButton);
    EXPECT_EQ(page.selected_row(1), 2);
    // The selected name button is the one shown raised.
    EXPECT_FALSE(second->autoRaise());  // raised: the selection
    // Moving the row up carries the selection with it.
    QTest::mouseClick(page.content()->findChild<QToolButton*>("Speed_haut1"), Qt::LeftButton);
    EXPECT_EQ(page.name_button(1, 1)->text(), QStringLiteral("opsine_S "));
    EXPECT_EQ(page.selected_row(1), 1);
    EXPECT_FALSE(page.name_button(1, 1)->autoRaise());
    // Grid cells are addressed column first: the view's row r, column c is cell(c, r).
    EXPECT_TRUE(page.grid(1).cell(0, 2).isEmpty());  // column 0 stays empty
    EXPECT_EQ(page.sequence_grid(1)->model()->index(1, 13).data().toString(),
              page.grid(1).cell(13, 1));
    // The count of the reference against itself, accepted with the real dialog's OK.
    test::ModalAnswerer ok([](QWidget* w) {
        if (auto* d = qobject_cast<ComparisonMessageWindow*>(w)) d->OKButton()->click();
    });
    page.Speed_molMouseDown(21, Qt::LeftButton);
    page.Informationsurlalignepointe1Click();
    // The count of the pointed row against the reference is shown once, in the comparison window.
    EXPECT_EQ(ok.dialogs(), 1);
    EXPECT_EQ(message_window.Memo1()->toPlainText(),
              QStringLiteral("opsine_S  avec\nopsine_S  en référence \nDifférences= 0"));
    // The count is also carried by the cursor label until it is dropped.
    ASSERT_TRUE(curseur.isVisible());
    // Pointing rhodopsin (now row 2) gives the S-rhodopsin count, whatever the row order.
    page.Speed_molMouseDown(22, Qt::LeftButton);
    page.Informationsurlalignepointe1Click();
    EXPECT_EQ(curseur.lab_curseur_grille()->text(), QStringLiteral("198"));
    // The number follows the mouse over the matrix and drops into the clicked cell.
    QTableWidget* dist = page.distance_grid(1);
    const QRect cell = dist->visualRect(dist->model()->index(2, 1));
    // The move lets the cursor label follow the mouse; the click writes the carried number into
    // the cell under it.
    QTest::mouseMove(dist->viewport(), cell.center());
    QTest::mouseClick(dist->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(dist->item(2, 1)->text(), QStringLiteral("198"));
    EXPECT_FALSE(curseur.isVisible());
    // Escape drops nothing.
    curseur.show();
    // Escape on the page hides the carried number without writing it anywhere.
    QTest::keyClick(&page, Qt::Key_Escape);
    EXPECT_FALSE(curseur.isVisible());
    // Back down: the first display returns.
    QTest::mouseClick(page.name_button(1, 1), Qt::LeftButton);
    QTest::mouseClick(page.content()->findChild<QToolButton*>("Speed_Bas1"), Qt::LeftButton);
    EXPECT_EQ(page.name_button(1, 1)->text(), QStringLiteral("rhodopsine "));
    EXPECT_EQ(page.grid(1).cell(10, 1), QStringLiteral("M"));
    EXPECT_EQ(page.grid(1).cell(10, 2), QStringLiteral("___"));
}

TEST_F(PageTest, RightClicksOpenThePopupOnNameButtonsAndGrid) {
    show_page();
    // A right press on a name button sets the current alignment and the pointed row before the
    // popup opens.
    QTest::mousePress(page.name_button(2, 3), Qt::RightButton);
    EXPECT_TRUE(page.popup()->isVisible());
    EXPECT_EQ(page.current_alignment(), 2);
    EXPECT_EQ(page.pointed_row(), 3);
    page.popup()->hide();
    QTableView* grid = page.sequence_grid(1);
    const QRect cell = grid->visualRect(grid->model()->index(4, 3));
    // A left click in the grid sets the pointed row; the right press then takes the alignment from
    // the grid.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(page.pointed_row(), 4);
    QTest::mousePress(grid->viewport(), Qt::RightButton, {}, cell.center());
    EXPECT_TRUE(page.popup()->isVisible());
    EXPECT_EQ(page.current_alignment(), 1);
    page.popup()->hide();
}

TEST_F(PageTest, PerfectMatrixUnlocksTheTreeAndNamesArePlaced) {
    show_page();
    // Kept to check that relocking gives back exactly these pixels.
    const QImage locked = page.tree_image(1);
    page.mettre_les_bonnes_valeurs(1);
    QTest::mouseClick(page.content()->findChild<QPushButton*>("Speed_41"), Qt::LeftButton);
    EXPECT_TRUE(page.result_label(1)->isVisible());
    EXPECT_TRUE(page.result_label(1)->text().contains("C'est parfait."));
    ASSERT_TRUE(page.tree_unlocked(1));
    EXPECT_EQ(page.tree_image(1).pixel(1, 1), white);
    EXPECT_EQ(page.tree_image(1).pixel(33, 33), black);
    EXPECT_FALSE(page.tree_unlocked(2));
    // Lock and unlock give back the same pixels.
    const QImage open = page.tree_image(1);
    // Relocking and unlocking must restore each image pixel for pixel.
    page.matrice_distance_accessible(1, false);
    EXPECT_EQ(page.tree_image(1), locked);
    page.matrice_distance_accessible(1, true);
    EXPECT_EQ(page.tree_image(1), open);

    // These are the same four placements the answer line lists.
    for (const QString answer : {"3412", "3421", "4312", "4321"}) {
        place(1, answer);
        EXPECT_EQ(page.placement(1), answer);
        EXPECT_EQ(page.verdict(1)->text(), QStringLiteral("Bien placés")) << answer.toStdString();
    }
    place(1, "1432");  // rhodopsin and opsin M swapped across the pairs
    EXPECT_EQ(page.verdict(1)->text(), QStringLiteral("Mal placés"));
    // Dropped away from every box: 0, never a right answer.
    place(1, "3412");
    // Label 2 is dropped 150 pixels left of box 4, outside every box, so its digit becomes 0.
    drag_label(1, 2, box_centre(1, 4) + QPoint(-150, 0));
    EXPECT_EQ(page.placement(1), QStringLiteral("3012"));
    EXPECT_EQ(page.verdict(1)->text(), QStringLiteral("Mal placés"));
    // Reordered rows change nothing of the answers, which follow the file order.
    page.Speed_molMouseDown(24, Qt::LeftButton);
    page.Speed_hautClick(1);
    place(1, "4321");
    EXPECT_EQ(page.verdict(1)->text(), QStringLiteral("Bien placés"));
    // A later visit locks again.
    page.page_shown();
    EXPECT_FALSE(page.tree_label(1, 1)->isEnabled());
    EXPECT_EQ(page.tree_image(1).pixel(1, 1), grey);
}

TEST_F(PageTest, DeletionsModeChangesTheTableAndTheTree) {
    show_page();
    const int counted = page.table(2).count(2, 1);
    // Choosing the first deletions option for the gene alignment lowers the row 2 against row 1
    // count.
    page.RadioGroup1Click(2, 1);
    EXPECT_LT(page.table(2).count(2, 1), counted);
    // The answer switches to the line of the gene alignment's second picture.
    EXPECT_TRUE(page.tree_answer(2).startsWith("opsines-HS-adn_2."));
    // A new mode does not unlock the tree.
    EXPECT_EQ(page.tree_image(2).pixel(1, 1), grey);  // still locked
}

TEST_F(PageTest, ViewerAbsenceIsExplained) {
    // With no executable found, the viewer counts as absent and one message names it; no data is
    // needed for this.
    externals.find_executable = [](const QString&) { return QString(); };
    page.Rasmol1Click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("rasmol"));
}

TEST_F(PageTest, LanguageRefreshTakesTheCarriersAndFileOrderNames) {
    show_page();
    page.Speed_molMouseDown(23, Qt::LeftButton);
    page.Speed_hautClick(1);  // the rows change, the matrix keeps the file order
    // These labels carry translated text, and the refresh copies it to the selector title and the
    // second option.
    page.content()->findChild<QLabel*>("Label52")->setText("Deletions...");
    page.content()->findChild<QLabel*>("Label55")->setText("Ignored for the whole set");
    page.tree_label(1, 1)->setText("x");
    page.refresh_language_captions();
    EXPECT_EQ(page.deletions_selector(2)->title(), QStringLiteral("Deletions..."));
    EXPECT_EQ(page.deletions_selector(1)->findChild<QRadioButton*>("RadioGroup1_2")->text(),
              QStringLiteral("Ignored for the whole set"));
    // Headers stay in file order even after the rows have moved.
    EXPECT_EQ(page.distance_grid(1)->item(0, 2)->text(), QStringLiteral("opsine_S"));
    // The refresh also resets tree labels to the file-order names.
    EXPECT_EQ(page.tree_label(1, 1)->text(), QStringLiteral("rhodopsine "));
}

// The default message hook and the file dialog of the menu item, with real dialogs.
TEST(OpsinsPageDialogs, MessageBoxAndFileDialog) {
    QTemporaryDir folder;
    FakeDesktop desk;
    core::AppState& state = desk.state;
    state.data_folder = folder.path() + QLatin1Char('/');
    ExternalPrograms& externals = desk.externals;
    CursorLabelWindow curseur;
    ComparisonMessageWindow message_window;
    OpsinsPage page{state, externals, &curseur, &message_window};
    page.show();
    QStringList texts;
    // Boxes are accepted with their text recorded; the file dialog is answered with the gene
    // alignment's path.
    test::ModalAnswerer answer([&](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            texts << box->text();
            box->accept();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(w)) {
            dialog->selectFile(test::data_dir() + "/opsines-HS-adn.aln");
            static_cast<QDialog*>(dialog)->accept();
        }
    });
    page.page_shown();  // neither alignment is in this folder
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts[0].contains("opsines-HS-pro.aln"));
    EXPECT_TRUE(texts[1].contains("opsines-HS-adn.aln"));
    // The chosen file goes into alignment 1, so three dialogs have been seen in all: two boxes and
    // one file dialog.
    page.Lecturemolculesaa1Click();
    EXPECT_EQ(answer.dialogs(), 3);
    EXPECT_TRUE(page.loaded(1));
    // The gene alignment loaded in place of the protein one keeps its 1107 length.
    EXPECT_EQ(page.alignment(1).length(), 1107);
}

TEST(GeneticsPage, TimerAllowsASecondProgramButNotAThird) {
    QTemporaryDir folder;
    FakeDesktop desk;
    core::AppState& state = desk.state;
    state.data_folder = folder.path() + QLatin1Char('/');
    auto& processes = desk.processes;
    ExternalPrograms& externals = desk.externals;
    GeneticsPage page(externals);
    QStringList messages;
    page.set_message_hook([&](QWidget*, const QString&, const QString& t) { messages << t; });
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QTest::mouseClick(page.button(), Qt::LeftButton);
    // Without the program in the folder, the click reports it and starts nothing.
    ASSERT_EQ(messages.size(), 1);  // no genetics program in the folder
    EXPECT_FALSE(page.timer()->isActive());
    // An empty file, made executable under the program's name, is enough for the page to start it.
    QFile f(state.data_folder + "lignee");
    f.open(QIODevice::WriteOnly);
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    QTest::mouseClick(page.button(), Qt::LeftButton);
    EXPECT_TRUE(page.timer()->isActive());
    // One running copy keeps the button enabled; two disable it; none stops the timer.
    const struct {
        QStringList running;
        bool enabled, active;
    } ticks[] = {{{"lignee"}, true, true},
                 {{"lignee", "lignee"}, false, true},
                 {{"lignee"}, true, true},
                 {{}, true, false}};
    for (const auto& t : ticks) {
        processes.names = t.running;
        page.Timer_test_genetTimer();
        EXPECT_EQ(page.button()->isEnabled(), t.enabled);
        EXPECT_EQ(page.timer()->isActive(), t.active);
    }
}

TEST(SiblingButtons, StartTheirProgramsOrSayWhy) {
    QTemporaryDir folder;
    FakeDesktop desk;
    core::AppState& state = desk.state;
    // The data subfolder is never created, so no program can be found there.
    state.data_folder = folder.filePath("data") + QLatin1Char('/');
    ExternalPrograms& externals = desk.externals;
    QWidget retina;
    QStringList messages;
    create_sibling_buttons(&retina, 4, 4, externals,
                           [&](QWidget*, const QString&, const QString& t) { messages << t; });
    retina.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&retina));
    auto* capteur = retina.findChild<QToolButton*>("SpeedButton23");
    ASSERT_TRUE(capteur);
    // The button is sized 12 by 12 and carries a tooltip; clicking it reports the missing program
    // by name.
    EXPECT_EQ(capteur->size(), QSize(12, 12));
    EXPECT_FALSE(capteur->toolTip().isEmpty());
    QTest::mouseClick(capteur, Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("capteur"));
}

}  // namespace
}  // namespace tessaline::opsins
