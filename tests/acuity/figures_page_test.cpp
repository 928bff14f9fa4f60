// The assimilation and cell-size pages with the figures board: figures made, drawn, dragged,
// recoloured by the colour editor, cloned, deleted, saved and read back.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "acuity/picture_view.h"
#include "acuity_lab.h"
#include "canvas/pixels.h"
#include "support/modal_answerer.h"

namespace tessaline::acuity {
namespace {

using canvas::pixel;
using colour::colour_value;
using test::AcuityLab;

// These are the expected pixels of figures recoloured by editor positions (0, 255, 255) and (255,
// 255, 0). In these tests a position of 0 gives a full component and 255 gives none.
constexpr colour::ColourValue red = colour_value(255, 0, 0);
constexpr colour::ColourValue blue = colour_value(0, 0, 255);

// findChildren searches recursively, so this counts every PictureView on the page, one per shown
// figure.
int count_views(const QWidget* page) {
    return static_cast<int>(page->findChildren<PictureView*>().size());
}

TEST(FiguresPage, TheFirstVisitMakesARectangleUnderAGridAndShowsTheAngleOfItsStep) {
    AcuityLab lab;
    lab.select(test::assimilation_index);
    // The first visit makes rectangle 1 and grid 1; the grid at (340, 160) overlaps the
    // rectangle's lower right part, which the mouse tests rely on.
    PictureView* rect = lab.board->rectangle_view(1);
    PictureView* grid = lab.board->grid_view(1);
    ASSERT_TRUE(rect && grid);
    EXPECT_EQ(rect->geometry(), QRect(220, 40, 250, 200));
    EXPECT_EQ(grid->geometry(), QRect(340, 160, 251, 201));
    EXPECT_EQ(pixel(rect->picture(), 10, 10), colour::white);
    EXPECT_EQ(pixel(grid->picture(), 250, 5), colour::black) << "step 10: last line at 250";
    EXPECT_EQ(pixel(grid->picture(), 5, 5), colour::white);
    // These are the same captions as the visual angle test's case of step 10 at 96 dpi, seen from
    // 30 cm with a 23 mm eye.
    EXPECT_EQ(lab.angle->degrees_label()->text(), QString::fromUtf8("0.4548 degrés"));
    EXPECT_EQ(lab.angle->minutes_label()->text(), QStringLiteral("27.2870 minutes"));
    EXPECT_EQ(lab.angle->fundus_label()->text(), QStringLiteral("soit:0.1826 mm fond oeil"));
    EXPECT_EQ(lab.angle->dpi_label()->text(), QStringLiteral("96"));
    // The angle panel, the step sliders and the colour editor all sit on the assimilation page
    // once it is selected.
    EXPECT_EQ(lab.angle->parentWidget(), lab.assimilation);
    EXPECT_EQ(lab.board->step_group()->parentWidget(), lab.assimilation);
    EXPECT_EQ(lab.editor->parentWidget(), lab.assimilation);
    EXPECT_EQ(lab.editor->pos(), QPoint(20, 100));
    EXPECT_FALSE(lab.editor->isHidden());

    lab.select(test::anomaloscope_index);
    lab.select(test::assimilation_index);
    EXPECT_EQ(count_views(lab.assimilation), 2) << "a second visit makes nothing";
    EXPECT_EQ(lab.board->figure_slots().used_count(), 2);
}

TEST(FiguresPage, NewFiguresGoWhereThePageMenuOpenedAndGratingsOnTheCellPage) {
    AcuityLab lab;
    lab.select(test::assimilation_index);
    // A creation click places the new figure at the point where the page menu opened.
    lab.board->Nouveaucarr1Click(QPoint(400, 300));
    EXPECT_EQ(lab.board->rectangle_view(2)->pos(), QPoint(400, 300));
    lab.board->Nouvellegrille1Click(QPoint(3, 300));  // at the page's edge: the usual place
    EXPECT_EQ(lab.board->grid_view(2)->pos(), QPoint(340, 160));

    // On the cell-size page the step sliders follow. A grating click makes a grid and a rectangle
    // in the next free slots, both 50 by 50 at the click point, with the rectangle under the grid.
    lab.select(test::cells_index);
    EXPECT_TRUE(lab.state.cell_size_page);
    EXPECT_EQ(lab.board->step_group()->parentWidget(), lab.cells);
    lab.board->Ligneverticales1Click(QPoint(100, 120));
    PictureView* grating = lab.board->grid_view(3);
    PictureView* under = lab.board->rectangle_view(3);
    ASSERT_TRUE(grating && under);
    EXPECT_EQ(grating->parentWidget(), lab.cells);
    EXPECT_EQ(grating->geometry(), QRect(100, 120, 50, 50));
    EXPECT_EQ(under->geometry(), QRect(100, 120, 50, 50));
    EXPECT_EQ(lab.board->figure_slots().grid(3).orientation, lines_vertical);
    EXPECT_EQ(pixel(grating->picture(), 0, 5), colour::black);
    EXPECT_EQ(pixel(grating->picture(), 5, 0), colour::white) << "no horizontal line";
    lab.board->Ligneshorizontales1Click(QPoint(200, 120));
    EXPECT_EQ(pixel(lab.board->grid_view(4)->picture(), 5, 0), colour::black);
    EXPECT_EQ(pixel(lab.board->grid_view(4)->picture(), 0, 5), colour::white);
    // The chosen direction lasts for one grating: grating_mode reads lines_both again once the
    // horizontal grating is made.
    EXPECT_EQ(lab.board->figure_slots().grating_mode, lines_both);

    // With every grid slot used a grating request makes nothing and changes no grid.
    for (int i = 0; i < 20; ++i) lab.board->Nouvellegrille1Click();
    // Grids 1 to 4 existed, so the twenty requests above filled the other sixteen slots and the
    // last four made nothing.
    const int selected = lab.board->figure_slots().current_grid;
    lab.board->Ligneverticales1Click();
    EXPECT_EQ(lab.board->figure_slots().grid(selected).orientation, lines_both);
}

TEST(FiguresPage, TheSlidersRedrawTheSelectedGridAndItsAngle) {
    AcuityLab lab;
    lab.select(test::assimilation_index);
    PictureView* grid = lab.board->grid_view(1);
    // The bar runs opposite to the step, and each move redraws the selected grid and its angle
    // captions at once.
    lab.board->step_bar()->setValue(40);  // step 1: a solid area
    EXPECT_EQ(lab.board->step_group()->findChild<QLabel*>("Lab_pas")->text(), "1");
    EXPECT_EQ(pixel(grid->picture(), 5, 5), colour::black);
    EXPECT_EQ(lab.angle->degrees_label()->text(), QString::fromUtf8("0.0000 degrés"));
    lab.board->step_bar()->setValue(0);  // step 41
    EXPECT_EQ(lab.board->figure_slots().grid(1).step, 41);
    // At step 41 with width 1, the first line after 0 is column 41 alone.
    EXPECT_EQ(pixel(grid->picture(), 41, 5), colour::black);
    EXPECT_EQ(pixel(grid->picture(), 40, 5), colour::white);
    lab.board->width_bar()->setValue(1);  // width 5
    EXPECT_EQ(lab.board->figure_slots().grid(1).line_width, 5);
    // Width 5 is centred on the line, so the line at column 41 spreads to columns 39 through 43.
    EXPECT_EQ(pixel(grid->picture(), 43, 5), colour::black);
    EXPECT_EQ(pixel(grid->picture(), 44, 5), colour::white);
}

TEST(FiguresPage, TheEditorTakesTheClickedFiguresColourAndRecoloursIt) {
    AcuityLab lab;
    lab.select(test::assimilation_index);
    PictureView* rect = lab.board->rectangle_view(1);
    PictureView* grid = lab.board->grid_view(1);

    // A press and release on a figure selects it, points the editor at it and loads its colour
    // into the bars, without sending anything back.
    lab.board->Ima_carMouseDown(rect, Qt::LeftButton, {5, 5});
    lab.board->Ima_carMouseUp(rect, Qt::LeftButton, {5, 5});
    EXPECT_TRUE(lab.state.figure_colour_target);
    EXPECT_EQ(lab.editor->colour(), colour::white);
    EXPECT_EQ(pixel(rect->picture(), 10, 10), colour::white) << "opening sends nothing";
    lab.editor->set_positions(0, 255, 255);  // red
    EXPECT_EQ(pixel(rect->picture(), 10, 10), red);
    EXPECT_EQ(lab.board->figure_slots().rectangle(1).colour, red);

    // Clicking the grid clears the rectangle selection, so the next colour change goes to the grid
    // alone.
    lab.board->Ima_carMouseDown(grid, Qt::LeftButton, {0, 0});
    EXPECT_EQ(lab.board->figure_slots().current_rectangle, 0);
    EXPECT_EQ(lab.editor->colour(), colour::black);
    lab.editor->set_positions(255, 255, 0);  // blue
    EXPECT_EQ(pixel(grid->picture(), 0, 0), blue);
    EXPECT_EQ(pixel(rect->picture(), 10, 10), red);

    // The mode switch re-reads the selected figure's colour.
    lab.editor->SpeedButton16Click();
    EXPECT_EQ(lab.editor->mode_couleur(), "HSL");
    EXPECT_EQ(colour::red_of(lab.editor->colour()), 0);
    EXPECT_GE(colour::blue_of(lab.editor->colour()), 254) << "blue, up to the HSL rounding";

    // "OK" hides the editor; clicking a figure asks for it again.
    lab.editor->SpeedButton11Click();
    EXPECT_TRUE(lab.editor->isHidden());
    // A press on a figure alone, with no release, is enough to show the editor again.
    lab.board->Ima_carMouseDown(rect, Qt::LeftButton, {5, 5});
    EXPECT_FALSE(lab.editor->isHidden());

    // On another page the editor's moves leave the figures alone.
    lab.select(test::anomaloscope_index);
    lab.editor->set_positions(100, 100, 100);
    EXPECT_EQ(pixel(rect->picture(), 10, 10), red);
}

TEST(FiguresPage, ClonesKeepTheirSourcesColourInAnySlotAndDeletionFreesTheSlot) {
    AcuityLab lab;
    lab.select(test::assimilation_index);
    for (int i = 0; i < 9; ++i) lab.board->Nouvellegrille1Click();  // grid slots 1-10 used
    // Grid 4 is selected and turned blue, so the clone's colour can be told apart from the black
    // of the other grids.
    lab.board->Ima_carMouseDown(lab.board->grid_view(4), Qt::LeftButton, {0, 0});
    lab.editor->set_positions(255, 255, 0);
    // The clone takes the lowest free grid slot, 11, copies its source's colour and becomes the
    // selected grid.
    lab.board->Cloner2Click(QPoint(500, 400));
    ASSERT_TRUE(lab.board->grid_view(11));
    EXPECT_EQ(lab.board->figure_slots().grid(11).colour, blue);
    EXPECT_EQ(pixel(lab.board->grid_view(11)->picture(), 0, 0), blue);
    EXPECT_EQ(lab.board->grid_view(11)->pos(), QPoint(500, 400));
    EXPECT_EQ(lab.board->figure_slots().current_grid, 11);

    lab.board->Ima_carMouseDown(lab.board->rectangle_view(1), Qt::LeftButton, {5, 5});
    lab.editor->set_positions(0, 255, 255);
    // Without a point the clone still copies its source; rectangle 1 is now red, so the clone in
    // slot 2 is red.
    lab.board->Cloner2Click();
    EXPECT_EQ(pixel(lab.board->rectangle_view(2)->picture(), 10, 10), red);

    // The menu's delete action removes the selected figure, here the rectangle clone in slot 2,
    // and frees its slot.
    lab.board->rectangle_menu()->findChild<QAction*>("supprimerfigure1")->trigger();
    EXPECT_EQ(lab.board->rectangle_view(2), nullptr);
    EXPECT_TRUE(lab.board->figure_slots().rectangle(2).free);
    // The new rectangle takes freed slot 2, whose kept colour is red, as in the slot table rule
    // that freed slots keep their colours.
    lab.board->Nouveaucarr1Click();
    EXPECT_EQ(pixel(lab.board->rectangle_view(2)->picture(), 10, 10), red)
        << "a new rectangle in the slot takes the deleted one's colour";
    lab.board->Ima_carMouseDown(lab.board->grid_view(11), Qt::LeftButton, {0, 0});
    // Deleting the selected grid also clears current_grid.
    lab.board->grid_menu()->findChild<QAction*>("Supprimerlagrille1")->trigger();
    EXPECT_EQ(lab.board->grid_view(11), nullptr);
    EXPECT_EQ(lab.board->figure_slots().current_grid, 0);
}

// Each test points the data folder at a fresh temporary folder and starts on the assimilation
// page, so rectangle 1 and grid 1 exist and the page holds two views.
struct FiguresFileOnPage : ::testing::Test {
    AcuityLab lab;
    QTemporaryDir folder;
    QString path(const char* name) const { return QDir(folder.path()).filePath(name); }
    void SetUp() override {
        lab.state.data_folder = folder.path() + QLatin1Char('/');
        lab.select(test::assimilation_index);
    }
    void write(const QString& file, const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
};

TEST_F(FiguresFileOnPage, APageOfRectanglesAndTwelveGridsReadsBackAsSaved) {
    lab.board->Ima_carMouseDown(lab.board->rectangle_view(1), Qt::LeftButton, {5, 5});
    lab.editor->set_positions(0, 255, 255);
    lab.board->Nouveaucarr1Click(QPoint(600, 20));
    // Grid g is placed at (20g, 10g), so grid 12 lands at (240, 120), which is checked after the
    // read.
    for (int g = 2; g <= 12; ++g) lab.board->Nouvellegrille1Click(QPoint(20 * g, 10 * g));
    lab.board->Ima_carMouseDown(lab.board->grid_view(12), Qt::LeftButton, {0, 0});
    // Grid 12 gets step 3, width 4 and blue, so any field misread after the read would show in its
    // record or its pixels.
    lab.board->step_bar()->setValue(position_of_step(3));
    lab.board->width_bar()->setValue(position_of_width(4));
    lab.editor->set_positions(255, 255, 0);
    const std::vector<FigureRecord> before = lab.board->figure_records();
    ASSERT_EQ(before.size(), 14u);

    lab.file_to_save = path("page.fig");
    lab.board->Sauvercesfigures1Click();
    EXPECT_TRUE(lab.messages.isEmpty()) << lab.messages.join('\n').toStdString();

    // The page is changed before reading, so the read must replace the figures rather than add to
    // them.
    lab.board->supprimerfigure1Click();
    lab.board->Nouvellegrille1Click();
    lab.file_to_open = path("page.fig");
    // The page is not empty, so the replacement is asked once, and then the saved figures come
    // back with the same order and fields.
    lab.board->Liredesfigures1Click();
    EXPECT_EQ(lab.questions, QStringList{QStringLiteral("Remplacer toutes ces figures ?")});
    EXPECT_EQ(lab.board->figure_records(), before);
    // Column 3 holds the first vertical line at step 3, drawn in the saved blue.
    EXPECT_EQ(pixel(lab.board->grid_view(12)->picture(), 3, 5), blue);
    EXPECT_EQ(lab.board->grid_view(12)->pos(), QPoint(240, 120));
    EXPECT_EQ(count_views(lab.assimilation), 14);
}

TEST_F(FiguresFileOnPage, AFileThatCannotBeUsedIsReportedAndChangesNothing) {
    const std::vector<FigureRecord> before = lab.board->figure_records();
    write(path("bad.fig"),
          "carre;left=1;top=2;coul_carre=3;\r\ncarre;left=1;top=2;coul_carre=3;\r\n"
          "grille;left=1;top=2;pix_grille=x;coul_grille=0;taille_trait=1;\r\n");
    write(path("binary.fig"), QByteArray("\x89PNG\r\n\x1a\n\0\0", 10));
    for (const char* name : {"bad.fig", "binary.fig", "absent.fig"}) {
        lab.messages.clear();
        lab.file_to_open = path(name);
        lab.board->Liredesfigures1Click();
        ASSERT_EQ(lab.messages.size(), 1) << name;
        EXPECT_TRUE(lab.messages[0].contains(QLatin1String(name))) << name;
        EXPECT_TRUE(lab.questions.isEmpty()) << "nothing is asked before the file is known good";
        EXPECT_EQ(lab.board->figure_records(), before) << name;
        EXPECT_EQ(count_views(lab.assimilation), 2);
    }
    lab.messages.clear();
    lab.file_to_open = path("bad.fig");
    lab.board->Liredesfigures1Click();
    EXPECT_TRUE(lab.messages[0].contains(QLatin1String("ligne 3")))
        << lab.messages[0].toStdString();

    // A save that fails says so and keeps the file already there.
    write(path("old.fig"), "carre;left=1;top=2;coul_carre=3;\r\n");
    // A path under a regular file cannot be created, so the save fails with a second message and
    // old.fig keeps its bytes.
    lab.file_to_save = path("old.fig") + QStringLiteral("/inside.fig");
    lab.board->Sauvercesfigures1Click();
    ASSERT_EQ(lab.messages.size(), 2);
    EXPECT_TRUE(lab.messages[1].contains(QString::fromUtf8("n'ont pas été sauvegardées")));
    QFile old(path("old.fig"));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "carre;left=1;top=2;coul_carre=3;\r\n");
}

TEST_F(FiguresFileOnPage, AnsweringNoKeepsThePageAndSurplusFiguresAreCounted) {
    QByteArray many;
    // Twelve rectangles and 21 grids, with LF-only line ends on the grid lines, are two rectangles
    // and one grid more than the slots hold.
    for (int i = 0; i < 12; ++i) many += "carre;left=1;top=2;coul_carre=3;\r\n";
    for (int i = 0; i < 21; ++i)
        many += "grille;left=1;top=2;pix_grille=5;coul_grille=0;taille_trait=1;\n";
    write(path("many.fig"), many);
    lab.file_to_open = path("many.fig");
    lab.answer_yes = false;
    // Answering No leaves the two starting figures untouched.
    lab.board->Liredesfigures1Click();
    EXPECT_EQ(lab.questions.size(), 1);
    EXPECT_EQ(lab.board->figure_slots().used_count(), 2);
    lab.answer_yes = true;
    lab.board->Liredesfigures1Click();
    // Answering Yes fills all 10 rectangle slots and all 20 grid slots, and one message reports
    // the 3 figures left over.
    EXPECT_EQ(lab.board->figure_slots().used_count(), 30);
    ASSERT_EQ(lab.messages.size(), 1);
    EXPECT_TRUE(lab.messages[0].startsWith(QStringLiteral("3 figure(s)")));

    // With no figure on the page the file is read without a question.
    lab.board->reset_slots();
    lab.questions.clear();
    lab.board->Liredesfigures1Click();
    EXPECT_TRUE(lab.questions.isEmpty());
}

// The real dialogs: a save dialog, the replacement question (answered No) and an error box.
TEST_F(FiguresFileOnPage, RealDialogsSaveAskAndReport) {
    // Clearing the hooks makes the board open real file dialogs and message boxes, which the
    // ModalAnswerer below answers as they appear.
    lab.board->set_save_dialog_hook({});
    lab.board->set_question_hook({});
    lab.board->set_message_hook({});
    lab.board->set_open_dialog_hook({});
    // This is a separate board on the same page; it holds only the one rectangle made next.
    FigureBoard fresh(lab.state, *lab.editor, *lab.angle);
    fresh.set_assimilation_page(lab.assimilation);
    fresh.Nouveaucarr1Click();
    QStringList boxes;
    QString choose = path("vrai.fig");
    // File dialogs get the chosen path typed in and are accepted. Message boxes are recorded and
    // answered No when they offer it, and are accepted otherwise.
    tessaline::test::ModalAnswerer answerer([&](QWidget* modal) {
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(choose);
            static_cast<QDialog*>(files)->accept();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            boxes << box->text();
            if (QAbstractButton* no = box->button(QMessageBox::No))
                no->click();
            else
                box->accept();
        }
    });
    fresh.Sauvercesfigures1Click();
    EXPECT_TRUE(QFile::exists(choose));
    // Reading asks to replace the one rectangle, and the No answer keeps the board at one figure.
    fresh.Liredesfigures1Click();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], QStringLiteral("Remplacer toutes ces figures ?"));
    EXPECT_EQ(fresh.figure_slots().used_count(), 1);
    write(path("notes.fig"), "carre;left=1;\r\n");
    choose = path("notes.fig");
    // notes.fig lacks fields, so its error box names the file, and no question comes first.
    fresh.Liredesfigures1Click();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(boxes[1].contains(QStringLiteral("notes.fig")));
    // Five dialogs in all: the save dialog, two open dialogs, the question and the error box.
    EXPECT_EQ(answerer.dialogs(), 5);
}

TEST(FiguresPage, RealMouseEventsSelectDragAndOpenTheFigureMenus) {
    AcuityLab lab;
    lab.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(lab.window.get()));
    lab.select(test::assimilation_index);
    PictureView* rect = lab.board->rectangle_view(1);
    PictureView* grid = lab.board->grid_view(1);

    // The rectangle's top-left corner lies outside the grid above it.
    QTest::mousePress(rect, Qt::LeftButton, {}, QPoint(20, 20));
    // The press at (20, 20) lands on the rectangle, since the grid covers the rectangle only from
    // its (120, 120) onward.
    EXPECT_EQ(lab.board->figure_slots().current_rectangle, 1);
    QTest::mouseMove(rect, QPoint(60, 50));
    QTest::mouseRelease(rect, Qt::LeftButton, {}, QPoint(60, 50));
    // Dragging by (40, 30) moves the rectangle from (220, 40) to (260, 70), and the release ends
    // the drag.
    EXPECT_EQ(rect->pos(), QPoint(260, 70));
    EXPECT_FALSE(lab.state.drag.dragging);

    // A right press selects the grid; the release then opens the grid's menu as the active popup.
    QTest::mousePress(grid, Qt::RightButton, {}, QPoint(100, 100));
    EXPECT_EQ(lab.board->figure_slots().current_grid, 1);
    QTest::mouseRelease(grid, Qt::RightButton, {}, QPoint(100, 100));
    QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu, lab.board->grid_menu());
    menu->close();

    // The step slider answers a real click on its arrow.
    QScrollBar* bar = lab.board->step_bar();
    const int before = bar->value();
    // A click near the bottom end of the bar hits its arrow and moves the value by one; the slot's
    // step follows through step_of_position.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 4));
    EXPECT_EQ(bar->value(), before + 1);
    EXPECT_EQ(lab.board->figure_slots().grid(1).step, step_of_position(before + 1));
}

TEST(FiguresPage, RealMouseEventsDragAGratingAndOpenItsRectanglesMenu) {
    AcuityLab lab;
    lab.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(lab.window.get()));
    // This lab never visits the assimilation page first, so the grating takes grid 1 and rectangle
    // 1.
    lab.select(test::cells_index);
    lab.board->Ligneverticales1Click(QPoint(300, 200));
    lab.board->Nouveaucarr1Click(QPoint(500, 200));  // not a grating: it goes to its own page
    PictureView* grating = lab.board->grid_view(1);
    ASSERT_TRUE(grating);
    QTest::mousePress(grating, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(grating, QPoint(30, 40));
    QTest::mouseRelease(grating, Qt::LeftButton, {}, QPoint(30, 40));
    // Dragging the grating by (20, 30) moves only the grating; its rectangle stays at (300, 200).
    EXPECT_EQ(grating->pos(), QPoint(320, 230));
    EXPECT_EQ(lab.board->rectangle_view(1)->pos(), QPoint(300, 200)) << "the rectangle stays";
    EXPECT_EQ(lab.board->rectangle_view(2)->parentWidget(), lab.assimilation);

    // The rectangle under the grating is reached where the grating has moved away.
    PictureView* under = lab.board->rectangle_view(1);
    // Point (5, 5) now lies outside the moved grating, which starts at (20, 30) in the rectangle's
    // coordinates.
    QTest::mousePress(under, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseRelease(under, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(QApplication::activePopupWidget(), lab.board->rectangle_menu());
    lab.board->rectangle_menu()->close();
    EXPECT_EQ(lab.board->figure_slots().current_rectangle, 1);
}

TEST(FiguresPage, TheModeSwitchOnAFigurePageReadsTheFigureNotTheAnomaloscope) {
    AcuityLab lab;
    QObject anomaloscope_source;
    // An outside colour source that answers red, so a wrong read would show up as red.
    lab.editor->set_colour_source(&anomaloscope_source, [] { return red; });
    lab.select(test::assimilation_index);
    lab.editor->SpeedButton16Click();  // the first grid is selected, not yet clicked
    // As in the slot table test, a selected rectangle wins over a selected grid for the colour.
    EXPECT_EQ(lab.editor->colour(), colour::white) << "the rectangle's colour, selected first";
    EXPECT_EQ(pixel(lab.board->rectangle_view(1)->picture(), 10, 10), colour::white);
}

TEST(FiguresPage, TheModeSwitchWorksAgainAfterTheFieldTestPage) {
    AcuityLab lab;
    lab.select(test::field_index);
    // The field test page disables the mode switch and shows its own black targets in the editor.
    EXPECT_FALSE(lab.editor->mode_button()->isEnabled());
    EXPECT_EQ(lab.editor->colour(), colour::black) << "the targets start black";
    lab.select(test::assimilation_index);
    EXPECT_TRUE(lab.editor->mode_button()->isEnabled());
    EXPECT_EQ(lab.editor->colour(), colour::white) << "the bars show the selected rectangle";
    lab.editor->set_positions(0, 255, 255);  // listening: the test picture exists
    EXPECT_EQ(pixel(lab.board->rectangle_view(1)->picture(), 10, 10), red);
    lab.select(test::field_index);
    // Going straight from the field page to the cell-size page must also enable the switch again.
    lab.select(test::cells_index);
    EXPECT_TRUE(lab.editor->mode_button()->isEnabled());
}

}  // namespace
}  // namespace tessaline::acuity
