/*
 * Exercises the mixing page through its slots and through real Qt events. It covers the afterimage
 * experiment driven by two timers, the questionnaire where a colour chooser fills answer squares
 * and a correction paints marks, the additive mixing picture fed by three scroll bars, and the
 * draggable groups. The fixture builds the page on one AppState and one ColourChooserPalette, then
 * replaces the page's chooser hook so that each opening is counted and runs the pupil action
 * chosen by the test. Handlers are called directly where timing matters, and the page is shown
 * only when real events or screen placement are under test. A second fixture checks the
 * receptive-field page, whose grid picture and group resize with a scroll bar.
 */
#include "mixing/mixing_page.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <optional>

#include "canvas/pixels.h"
#include "core/app_state.h"
#include "mixing/colour_chooser_palette.h"
#include "mixing/receptive_field.h"
#include "mixing/receptive_field_page.h"
#include "support/modal_answerer.h"
#include "ui/picture_control.h"
#include "ui/shape_widget.h"

namespace tessaline::mixing {
namespace {

using colour::colour_value;
using colour::ColourValue;
using Phase = AfterimageExperiment::Phase;

struct MixingPageTest : ::testing::Test {
    core::AppState state;
    ColourChooserPalette chooser;
    // Members are built in declaration order, so state and chooser already exist when the page's
    // constructor receives them; moving page above them would hand it unbuilt objects.
    MixingPage page{state, chooser};
    // What the next opening of the chooser does to it, and the rows it was opened for.
    std::function<void(ColourChooserPalette&)> pupil = [](ColourChooserPalette&) {};
    // Counted by the hook on every opening; tests compare it to prove that a press did or did not
    // open the chooser.
    int openings = 0;

    // Every test starts from a page of 1040 by 690 with its startup step done, so sizes and
    // positions are stable.
    MixingPageTest() {
        page.resize(1040, 690);
        page.startup_colour_orange_square();
        // The hook stands in for the chooser's modal run, so no test blocks on a window unless it
        // installs exec itself, as TheRealChooserIsModal does.
        page.set_chooser_hook([this](ColourChooserPalette& c) {
            ++openings;
            pupil(c);
        });
    }
    template <class W>
    W* child(const char* name) {
        // A missing name records a non-fatal failure carrying the name and returns null, so the
        // test goes on to report other checks.
        auto* w = page.findChild<W*>(QLatin1String(name));
        EXPECT_TRUE(w) << name;
        return w;
    }
    ui::PictureControl* picture(const char* name) { return child<ui::PictureControl>(name); }
    QWidget* bar() { return child<QWidget>("Shape_temps"); }
    // Both pictures' states are required, so a page showing both pictures or neither fails this
    // and colour_shown alike.
    bool grey_shown() {
        return !picture("Image_grise")->isHidden() && picture("Image_couleur")->isHidden();
    }
    bool colour_shown() {
        return picture("Image_grise")->isHidden() && !picture("Image_couleur")->isHidden();
    }
    // The pupil presses square (column, row) of the chooser, or its "x" with column 0.
    void answer_with(int column, int chooser_row = 1) {
        // Captured by value because pupil is stored and runs later, inside the hook, while the
        // page waits for the answer.
        pupil = [column, chooser_row](ColourChooserPalette& c) {
            if (column == 0)
                QTest::mouseClick(c.close_button(), Qt::LeftButton);
            else
                QTest::mousePress(c.square(column, chooser_row), Qt::LeftButton, {}, {4, 4});
        };
    }
    // A region's colour is read at a single point, the seed that AdditiveMixing gives for it, from
    // the image the picture holds.
    ColourValue mixing_at(Region r) {
        const QPoint s = AdditiveMixing::seed(r);
        return canvas::pixel(picture("Image_ellipse")->image(), s.x(), s.y());
    }
};

TEST_F(MixingPageTest, ControlsTextsAndTags) {
    EXPECT_EQ(child<QPlainTextEdit>("Memo2")->toPlainText(),
              QString::fromUtf8("Fixez la cheminée sans bouger ni la tête \n"
                                "ni  les yeux puis cliquez sur Lancer et \nattendez 30 secondes"));
    EXPECT_EQ(child<QPlainTextEdit>("Memo3")->toPlainText(),
              QString::fromUtf8("Cliquez dans les cases de droite\npour sélectionner les "
                                "couleurs \nvues par contraste successif."));
    EXPECT_EQ(child<QLabel>("Label40")->text(),
              QString::fromUtf8("Mélange des couleurs en additif"));
    EXPECT_EQ(child<QLabel>("Label25")->text(), "Cercle chromatique en soustractif");
    EXPECT_EQ(child<QGroupBox>("GroupBox10")->title(),
              QString::fromUtf8("Interrogation sur l'expérience"));
    // Tags are read from the dynamic "tag" property of each named object.
    const std::pair<const char*, int> tags[] = {
        {"btn_lancer", 10}, {"Label40", 40},    {"Label41", 41}, {"Label42", 42},
        {"GroupBox9", 9},   {"GroupBox10", 10}, {"Memo2", 2},    {"Memo3", 3}};
    for (const auto& [name, tag] : tags)
        EXPECT_EQ(child<QObject>(name)->property("tag").toInt(), tag) << name;
    // Rows run from 1 to 8; every answer square and mark starts white, and each real square shows
    // the questionnaire's colour for its row.
    for (int row = 1; row <= 8; ++row) {
        EXPECT_EQ(page.real_square(row)->brush(), AfterimageQuestionnaire::real_colour(row));
        EXPECT_EQ(page.answer_square(row)->brush(), colour::white);
        EXPECT_EQ(page.mark(row)->brush(), colour::white);
    }
    // One explicit value, so the real colours are not only compared with themselves.
    EXPECT_EQ(page.real_square(6)->brush(), colour_value(240, 191, 125));
    EXPECT_EQ(page.timer_voir()->interval(), 1000);
    EXPECT_EQ(page.timer_reaff_image()->interval(), 15000);
    EXPECT_FALSE(page.timer_voir()->isActive());
    // At rest the coloured scene is shown and the progress bar has no width.
    EXPECT_TRUE(colour_shown());
    EXPECT_EQ(bar()->width(), 0);
    // Bars at their start, the maximum at the top, the picture still black.
    EXPECT_EQ(child<QScrollBar>("Scroll_r1")->maximum(), 255);
    EXPECT_EQ(child<QScrollBar>("Scroll_b3")->maximum(), 245);
    EXPECT_EQ(child<QScrollBar>("Scroll_v2")->value(), 245);
    EXPECT_EQ(mixing_at(Region::all), colour::black);
    EXPECT_EQ(picture("Image_ellipse")->size(), QSize(275, 209));
    EXPECT_EQ(child<QWidget>("GroupBox13")->size(), QSize(361, 497));
    EXPECT_EQ(picture("cercle_chrom")->size(), QSize(152, 152));
}

// Each fixation tick widens the bar by 11 pixels, reaching 209 after 19 ticks; the twentieth tick
// ends the fixation.
TEST_F(MixingPageTest, AFullExperimentThroughTheTicks) {
    page.btn_lancerClick();
    EXPECT_TRUE(page.timer_voir()->isActive());
    for (int n = 1; n < 20; ++n) {
        page.Timer_voirTimer();
        EXPECT_EQ(bar()->width(), 11 * n);
        EXPECT_TRUE(colour_shown()) << n;
    }
    // The end of fixation shows the grey scene, empties the bar, resets the launch counter, stops
    // the tick timer and starts the redisplay timer.
    page.Timer_voirTimer();
    EXPECT_TRUE(grey_shown());
    EXPECT_EQ(bar()->width(), 0);
    EXPECT_EQ(page.experiment().compteur_lancer(), 0);
    EXPECT_FALSE(page.timer_voir()->isActive());
    EXPECT_TRUE(page.timer_reaff_image()->isActive());
    // A single redisplay tick brings back the colour scene and stops its own timer, leaving the
    // experiment at rest.
    page.Timer_reaff_imageTimer();
    EXPECT_TRUE(colour_shown());
    EXPECT_FALSE(page.timer_reaff_image()->isActive());
    EXPECT_EQ(page.experiment().phase(), Phase::rest);
}

TEST_F(MixingPageTest, LancerCutsTheFixationShortOrStartsAgain) {
    // Five ticks leave the bar at 5 × 11 = 55 pixels before the second press.
    page.btn_lancerClick();
    for (int n = 0; n < 5; ++n) page.Timer_voirTimer();
    // In the fixation phase: the grey scene at once, the bar as it was.
    page.btn_lancerClick();
    EXPECT_TRUE(grey_shown());
    EXPECT_EQ(bar()->width(), 55);
    EXPECT_FALSE(page.timer_voir()->isActive());
    EXPECT_TRUE(page.timer_reaff_image()->isActive());
    page.Timer_voirTimer();  // a tick already queued changes nothing
    EXPECT_EQ(bar()->width(), 55);
    // In the grey phase: a new fixation with an empty bar.
    page.btn_lancerClick();
    EXPECT_TRUE(colour_shown());
    EXPECT_EQ(bar()->width(), 0);
    EXPECT_EQ(page.experiment().phase(), Phase::fixation);
    EXPECT_TRUE(page.timer_voir()->isActive());
    EXPECT_FALSE(page.timer_reaff_image()->isActive());
}

TEST_F(MixingPageTest, AnswersAndCorrection) {
    // Nothing answered: eight red marks, black's row included.
    page.btn_correctionClick();
    // An unanswered row counts as wrong, so the mark of every row turns red.
    for (int row = 1; row <= 8; ++row)
        EXPECT_EQ(page.mark(row)->brush(), colour_value(255, 0, 0)) << row;
    // Every row answered from the lower, saturated squares: the pale colours are taken.
    const int columns[] = {4, 6, 5, 2, 1, 3, 8, 7};
    for (int row = 1; row <= 8; ++row) {
        answer_with(columns[row - 1], 2);
        page.coul21MouseDown(row);
    }
    // One opening per press on an answer square.
    EXPECT_EQ(openings, 8);
    EXPECT_EQ(page.answer_square(1)->brush(), colour_value(184, 255, 179));
    page.btn_correctionClick();
    for (int row = 1; row <= 8; ++row)
        EXPECT_EQ(page.mark(row)->brush(), colour_value(0, 255, 0)) << row;
    // "x" keeps the previous answer; a wrong answer turns its mark red at the next correction.
    answer_with(0);
    page.coul21MouseDown(2);
    EXPECT_EQ(page.answer_square(2)->brush(), colour_value(209, 179, 255));
    // Column 1 is wrong for row 2, while row 3 keeps its right answer and its green mark.
    answer_with(1);
    page.coul21MouseDown(2);
    page.btn_correctionClick();
    EXPECT_EQ(page.mark(2)->brush(), colour_value(255, 0, 0));
    EXPECT_EQ(page.mark(3)->brush(), colour_value(0, 255, 0));
    // Clearing takes every answer square and mark back to white.
    child<QPushButton>("btn_effacer")->click();
    for (int row = 1; row <= 8; ++row) {
        EXPECT_EQ(page.answer_square(row)->brush(), colour::white);
        EXPECT_EQ(page.mark(row)->brush(), colour::white);
    }
}

TEST_F(MixingPageTest, BarsColourTheirLightAndItsOverlaps) {
    // A bar at 0 lights its colour fully, while the others stay at their starting values and leave
    // their lights dark.
    child<QScrollBar>("Scroll_r1")->setValue(0);
    EXPECT_EQ(mixing_at(Region::light1), colour_value(255, 10, 10));
    EXPECT_EQ(mixing_at(Region::lights12), colour_value(255, 11, 11));
    EXPECT_EQ(mixing_at(Region::all), colour_value(255, 11, 11));
    EXPECT_EQ(mixing_at(Region::light2), colour::black);
    // With two lights full, their overlap shows both, and the overlap of light 1 with the still
    // dark light 3 keeps light 1's mix.
    child<QScrollBar>("Scroll_v2")->setValue(0);
    EXPECT_EQ(mixing_at(Region::light2), colour_value(10, 255, 10));
    EXPECT_EQ(mixing_at(Region::lights12), colour_value(255, 255, 19));  // 19 * 254 / 264
    EXPECT_EQ(mixing_at(Region::lights13), colour_value(255, 11, 11));
    child<QScrollBar>("Scroll_b3")->setValue(0);
    EXPECT_EQ(mixing_at(Region::light3), colour_value(10, 10, 255));
    // The three lights at full make white where all three overlap.
    EXPECT_EQ(mixing_at(Region::all), colour_value(255, 255, 255));
    EXPECT_EQ(mixing_at(Region::lights23), colour_value(18, 255, 255));
    // The label gives the R, V and B values of the pixel under the mouse; a point that gives no
    // reading clears it.
    page.Image_ellipseMouseMove(250, 150);
    EXPECT_EQ(child<QLabel>("Lab_melange")->text(), "R 10  V 255  B 10");
    page.Image_ellipseMouseMove(2, 2);
    EXPECT_EQ(child<QLabel>("Lab_melange")->text(), "");
}

// Through real events on a shown page: the mouse on "lancer", on an answer square and on the
// mixing picture, the keyboard on a bar, and the drags of the mixing group and the circle.
TEST_F(MixingPageTest, RealMouseAndKeyboard) {
    // Real mouse and key events need a shown, exposed window.
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QTest::mouseClick(child<QPushButton>("btn_lancer"), Qt::LeftButton);
    EXPECT_TRUE(page.timer_voir()->isActive());

    answer_with(3);
    QTest::mousePress(page.answer_square(4), Qt::LeftButton, {}, {5, 5});
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(page.answer_square(4)->brush(), colour_value(179, 205, 255));
    // A press on a real square and a right-button press on an answer square both leave the opening
    // count at 1.
    QTest::mousePress(page.real_square(4), Qt::LeftButton, {}, {5, 5});
    QTest::mousePress(page.answer_square(4), Qt::RightButton, {}, {5, 5});
    EXPECT_EQ(openings, 1);

    auto* red1 = child<QScrollBar>("Scroll_r1");
    red1->setFocus();
    // Home takes the bar to its minimum, 0, which lights red fully, as in the slot test above.
    QTest::keyClick(red1, Qt::Key_Home);
    EXPECT_EQ(mixing_at(Region::light1), colour_value(255, 10, 10));
    ui::PictureControl* mixing = picture("Image_ellipse");
    QTest::mouseMove(mixing, AdditiveMixing::seed(Region::light1));
    EXPECT_EQ(child<QLabel>("Lab_melange")->text(), "R 255  V 10  B 10");

    const struct {
        const char* container;
        const char* handle;
    } drags[] = {{"GroupBox13", "Image_ellipse"},
                 {"GroupBox13", "GroupBox14"},
                 {"Pan_cercle_chrom", "cercle_chrom"}};
    // Each drag presses at (5, 5) and releases at (25, 35), so the container must move by the
    // difference, (20, 30), whether the handle is the container's child or a group inside it.
    for (const auto& d : drags) {
        QWidget* container = child<QWidget>(d.container);
        QWidget* handle = child<QWidget>(d.handle);
        const QPoint before = container->pos();
        QTest::mousePress(handle, Qt::LeftButton, {}, {5, 5});
        QTest::mouseMove(handle, {25, 35});
        QTest::mouseRelease(handle, Qt::LeftButton, {}, {25, 35});
        EXPECT_EQ(container->pos(), before + QPoint(20, 30)) << d.handle;
    }
}

// The chooser opens beside the pressed square, on the screen even when the page is not at
// the screen's corner or near its edge.
TEST_F(MixingPageTest, TheChooserOpensBesideTheSquareOnScreen) {
    // The page is moved away from the screen's corner, so the position must come from global
    // coordinates rather than page ones.
    page.move(300, 200);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    ui::ShapeWidget* square = page.answer_square(5);
    const QPoint right_of_square = square->mapToGlobal(QPoint(square->width() + 10, 0));
    const QPoint at = page.chooser_position(5);
    EXPECT_EQ(at.x(), right_of_square.x());
    // The chooser sits 10 pixels right of the square and 17 pixels above its top.
    EXPECT_EQ(at.y() + 17, right_of_square.y());
    const QRect screen = square->screen()->availableGeometry();
    // Near the bottom-right of the available area, the chooser for row 8 must be shifted so that
    // its whole rectangle stays on screen.
    page.move(screen.right() - 150, screen.bottom() - 20);
    const QRect placed(page.chooser_position(8), chooser.size());
    EXPECT_TRUE(screen.contains(placed)) << placed.x() << "," << placed.y();
}

// The real chooser, modal, answered by a pupil's press on one of its squares.
TEST_F(MixingPageTest, TheRealChooserIsModal) {
    // exec runs the chooser modally, so the press below returns only after the answerer has
    // answered.
    page.set_chooser_hook([](ColourChooserPalette& c) { c.exec(); });
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    bool was_beside = false;
    test::ModalAnswerer answerer([&](QWidget* modal) {
        // Other modal windows are ignored; the position is recorded while the chooser is open,
        // then one square is pressed.
        if (modal != &chooser) return;
        was_beside = chooser.pos() == page.chooser_position(7);
        QTest::mousePress(chooser.square(8, 2), Qt::LeftButton, {}, {3, 3});
    });
    QTest::mousePress(page.answer_square(7), Qt::LeftButton, {}, {5, 5});
    EXPECT_EQ(answerer.dialogs(), 1);
    EXPECT_TRUE(was_beside);
    // Pressing a square answers the chooser and hides it, and the colour reaches answer square 7.
    EXPECT_FALSE(chooser.isVisible());
    EXPECT_EQ(page.answer_square(7)->brush(), colour_value(163, 163, 163));
    page.btn_correctionClick();
    EXPECT_EQ(page.mark(7)->brush(), colour_value(0, 255, 0));
}

// No size is forced here, so the sizes below are the page's own.
struct ReceptiveFieldPageTest : ::testing::Test {
    core::AppState state;
    ReceptiveFieldPage page{state};
    QSize picture() const { return page.ima_grille()->size(); }
    QSize group() const { return page.group()->size(); }
};

// The group is always the picture plus 95 by 80: 485 + 95 = 580 and 252 + 80 = 332, likewise 808 +
// 95 = 903 and 420 + 80 = 500.
TEST_F(ReceptiveFieldPageTest, TheGridFollowsTheBarFromTheStart) {
    EXPECT_EQ(picture(), QSize(485, 252));
    EXPECT_EQ(group(), QSize(580, 332));
    EXPECT_EQ(page.ima_grille()->image().size(), picture());
    EXPECT_EQ(page.ima_grille()->pos(), QPoint(48, 40));
    // Recording the base size leaves the shown picture as it was.
    page.startup_record_base_size();
    EXPECT_EQ(page.base_size(), QSize(202, 105));
    EXPECT_EQ(picture(), QSize(485, 252));
    EXPECT_EQ(page.group()->title(), QString::fromUtf8("Champ récepteur inhibition latérale"));
    EXPECT_EQ(page.group()->property("tag").toInt(), 12);
    auto* memo = page.findChild<QPlainTextEdit*>(QStringLiteral("Memo4"));
    ASSERT_TRUE(memo);
    EXPECT_EQ(memo->toPlainText(), QString::fromUtf8("Regardez à l'intersection entre les \n"
                                                     "travées à différents grandissements."));
    EXPECT_EQ(memo->property("tag").toInt(), 4);
    const QPoint group_corner = page.group()->pos();
    const struct {
        int position;
        QSize picture, group;
    } cases[] = {{0, {808, 420}, {903, 500}},
                 {175, {101, 52}, {196, 132}},
                 {185, {61, 32}, {156, 112}},
                 {189, {44, 23}, {139, 103}}};
    // Lower bar positions give larger grids: position 0 gives 808 by 420, and position 189 gives
    // 44 by 23.
    for (const auto& c : cases) {
        page.scroll_grille()->setValue(c.position);
        EXPECT_EQ(picture(), c.picture) << c.position;
        EXPECT_EQ(group(), c.group) << c.position;
        EXPECT_EQ(page.ima_grille()->image().size(), c.picture);
        EXPECT_EQ(page.group()->pos(), group_corner);  // it grows right and down
    }
}

TEST_F(ReceptiveFieldPageTest, TheKeyboardMovesTheBar) {
    page.resize(1040, 690);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QScrollBar* bar = page.scroll_grille();
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Home);
    EXPECT_EQ(picture(), QSize(808, 420));
    // End gives the size found at position 189 above, and PageUp then lands on 179, a step of 10,
    // giving 85 by 44.
    QTest::keyClick(bar, Qt::Key_End);
    EXPECT_EQ(picture(), QSize(44, 23));
    QTest::keyClick(bar, Qt::Key_PageUp);
    EXPECT_EQ(bar->value(), 179);
    EXPECT_EQ(picture(), QSize(85, 44));
    // The grid, mapped into the group's parent coordinates, stays inside the group after every
    // resize.
    EXPECT_TRUE(page.group()->geometry().contains(
        page.ima_grille()->geometry().translated(page.group()->pos())));
}

}  // namespace
}  // namespace tessaline::mixing
