// The centre/periphery page and the viewing-distance group: the test picture built and closed,
// runs of forty targets answered on the keypad, the target colour from the colour editor, the
// angle of the needle and the screen resolution.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "acuity/picture_view.h"
#include "acuity/visual_angle.h"
#include "acuity_lab.h"
#include "canvas/pixels.h"

namespace tessaline::acuity {
namespace {

using canvas::pixel;
using test::AcuityLab;

// Expected angle text at the lab's 96 dpi, computed with the library function so tests never
// hard-code degrees.
QString degrees_for(int visual_size_px, const QString& distance = QStringLiteral("30")) {
    return calcul_angle_foucault(visual_size_px, 96, distance, QStringLiteral("23"))->degrees;
}

// Colour of the disc of the target at `at` (size s): its pixel left of the centre, where no
// needle of kinds 1-7 runs.
colour::ColourValue disc_colour(const QImage& picture, QPoint at, int s) {
    // For s = 9 this reads (x + 2, y + 5): two pixels left of the centre (x + 4, y + 4) and one
    // below it.
    return pixel(picture, at.x() + s / 2 - s / 4, at.y() + s / 2 + 1);
}

// The first visit builds an 856 x 649 white picture and its copy. It moves the angle group onto
// the page, disables OK and the mode button on the editor, and shows a black sample.
TEST(FieldTestPage, TheFirstVisitBuildsAWhitePictureAndTheEditorDefinesTheTargets) {
    AcuityLab lab;
    lab.select(test::field_index);
    EXPECT_TRUE(lab.state.acuity_built);
    ASSERT_TRUE(lab.field->test_image());
    EXPECT_FALSE(lab.field->test_panel()->isHidden());
    EXPECT_EQ(lab.field->test_image()->size(), QSize(856, 649));
    EXPECT_EQ(pixel(lab.field->test_image()->picture(), 400, 50), colour::white);
    EXPECT_EQ(lab.field->test_image_copy().size(), QSize(856, 649));
    EXPECT_EQ(lab.angle->parentWidget(), lab.field);
    EXPECT_EQ(lab.angle->degrees_label()->text(), degrees_for(2)) << "a needle of 1 pixel";
    EXPECT_FALSE(lab.editor->ok_button()->isEnabled());
    EXPECT_FALSE(lab.editor->mode_button()->isEnabled());
    EXPECT_EQ(lab.editor->colour(), colour::black);
    EXPECT_FALSE(lab.field->sample()->isHidden());
    EXPECT_EQ(pixel(lab.field->sample()->picture(), 15, 20), colour::black);
    for (QAction* a : lab.field->test_picture_menu()->actions()) EXPECT_FALSE(a->isEnabled());
    EXPECT_TRUE(lab.field->letter_panel()->isHidden()) << "the letter test stays hidden";

    const colour::ColourValue green = colour::colour_value(0, 255, 0);
    // Bar positions (255, 0, 255) give green (0, 255, 0); the sample repaints at once.
    lab.editor->set_positions(255, 0, 255);
    EXPECT_EQ(lab.field->target_colour(), green);
    EXPECT_EQ(pixel(lab.field->sample()->picture(), 15, 20), green);

    // The anomaloscope's edits never reach the target colour.
    lab.select(test::anomaloscope_index);
    lab.editor->set_positions(0, 255, 255);
    EXPECT_EQ(lab.field->target_colour(), green);
    // Edits made while the figures page holds the editor are also ignored.
    lab.select(test::assimilation_index);
    lab.editor->set_positions(0, 0, 0);
    EXPECT_EQ(lab.field->target_colour(), green);
}

// Keypad cells are 8 pixels wide and kind k sits in column (k - 1) % 3 and row (k - 1) / 3, so
// kind 5 is clicked at (10, 10). (20, 20) is the '?' cell, used here for every even trial.
TEST(FieldTestPage, FortyAnswersMarkTheMapAndBringBackTester) {
    AcuityLab lab;
    lab.select(test::field_index);
    const colour::ColourValue green = colour::colour_value(0, 255, 0);
    lab.editor->set_positions(255, 0, 255);
    lab.field->speed_mireClick();
    EXPECT_EQ(lab.field->start_button()->text(), "Stop");
    for (int trial = 1; trial <= trial_count; ++trial) {
        ASSERT_EQ(lab.field->run().trial_number(), trial);
        const QPoint at = lab.field->current_target_position();
        // A 9-pixel target's centre is its top-left plus 4. Subtracting the keypad's top-left and
        // its half-size of 12 gives the offset from the keypad centre.
        const QPoint centre =
            at + QPoint(4, 4) - FieldTestPage::keypad_rect.topLeft() - QPoint(12, 12);
        EXPECT_TRUE(centre.x() == 0 || centre.y() == 0) << "size 1: on a half-axis";
        EXPECT_EQ(disc_colour(lab.field->test_image()->picture(), at, 9), green);
        // Odd trials answered right, even ones with "?".
        const int kind = lab.field->run().target_kind();
        const QPoint cell =
            trial % 2 ? QPoint(8 * ((kind - 1) % 3) + 2, 8 * ((kind - 1) / 3) + 2) : QPoint(20, 20);
        lab.field->Ima_btnMouseDown(cell.x(), cell.y());
        const colour::ColourValue mark = trial % 2 ? right_mark : wrong_mark;
        EXPECT_EQ(disc_colour(lab.field->test_image()->picture(), at, 9), mark);
        // The mark goes into both the shown picture and its copy.
        EXPECT_EQ(disc_colour(lab.field->test_image_copy(), at, 9), mark);
    }
    // After the fortieth answer the run stops and the button reads "tester" again.
    EXPECT_EQ(lab.field->start_button()->text(), "tester");
    EXPECT_FALSE(lab.field->run().running());
    const QImage before = lab.field->test_image()->picture();
    lab.field->Ima_btnMouseDown(2, 2);
    EXPECT_EQ(lab.field->test_image()->picture(), before) << "the keypad is inert when idle";
}

TEST(FieldTestPage, TheSizeChoiceSetsTheDiscAndTheAngleAndTheDistanceThePixel) {
    AcuityLab lab;
    lab.select(test::field_index);
    // Index 6 draws a 21-pixel disc and labels the angle of 8 pixels. Changing only the distance
    // labels one pixel (2) at 50, and index 2 then gives 4 at that distance.
    lab.field->size_box()->setCurrentIndex(6);
    EXPECT_EQ(lab.field->target_size(), 21);
    EXPECT_EQ(lab.angle->degrees_label()->text(), degrees_for(8));
    lab.angle->distance_box()->setCurrentText(QStringLiteral("50"));
    EXPECT_EQ(lab.angle->degrees_label()->text(), degrees_for(2, "50")) << "one pixel";
    lab.field->size_box()->setCurrentIndex(2);
    EXPECT_EQ(lab.angle->degrees_label()->text(), degrees_for(4, "50"));

    // On the figures page the distance gives the angle of the grid step.
    lab.select(test::assimilation_index);
    // On the figures page an unparsable distance keeps the last angle, and a distance of 0 gives
    // 0.0000.
    lab.angle->distance_box()->setCurrentText(QStringLiteral("30.5"));
    EXPECT_EQ(lab.angle->degrees_label()->text(), QString::fromUtf8("0.4473 degrés"));
    lab.angle->distance_box()->setCurrentText(QStringLiteral("abc"));
    EXPECT_EQ(lab.angle->degrees_label()->text(), QString::fromUtf8("0.4473 degrés"));
    lab.angle->distance_box()->setCurrentText(QStringLiteral("0"));
    EXPECT_EQ(lab.angle->degrees_label()->text(), QString::fromUtf8("0.0000 degrés"));
}

// The mark is drawn at the answered target's 9-pixel size even though the size box moved to 21
// during the trial; only the next target uses the new size.
TEST(FieldTestPage, AMarkCoversTheAnsweredTargetEvenAfterASizeChange) {
    AcuityLab lab;
    lab.select(test::field_index);
    lab.field->speed_mireClick();
    const QPoint at = lab.field->current_target_position();
    lab.field->size_box()->setCurrentIndex(6);
    lab.field->Ima_btnMouseDown(20, 20);
    EXPECT_EQ(disc_colour(lab.field->test_image()->picture(), at, 9), wrong_mark);
    const QPoint next = lab.field->current_target_position();
    EXPECT_NE(disc_colour(lab.field->test_image()->picture(), next, 21), wrong_mark)
        << "the next target is drawn at the new size, in the target colour";
}

TEST(FieldTestPage, CloseClearsTheMapAndTheNextVisitStartsAfresh) {
    AcuityLab lab;
    lab.select(test::field_index);
    lab.field->speed_mireClick();
    lab.field->Ima_btnMouseDown(20, 20);
    // Closing the page drops the picture, hides the test panel and the sample, enables the
    // editor's mode button again and stops the run.
    lab.field->SpeedButton22Click();
    EXPECT_FALSE(lab.state.acuity_built);
    EXPECT_TRUE(lab.field->test_panel()->isHidden());
    EXPECT_EQ(lab.field->test_image(), nullptr);
    EXPECT_TRUE(lab.field->sample()->isHidden());
    EXPECT_TRUE(lab.editor->mode_button()->isEnabled());
    EXPECT_FALSE(lab.field->run().running());
    EXPECT_EQ(lab.field->start_button()->text(), "tester");

    lab.select(test::field_index);
    ASSERT_TRUE(lab.field->test_image());
    const QImage& fresh = lab.field->test_image()->picture();
    // Samples every seventh pixel in both directions, so any mark left over from the earlier run
    // would show up as non-white.
    for (int y = 0; y < fresh.height(); y += 7)
        for (int x = 0; x < fresh.width(); x += 7)
            ASSERT_EQ(pixel(fresh, x, y), colour::white) << x << "," << y;
}

TEST(FieldTestPage, RealClicksStartTheTestAndAnswerOnTheKeypad) {
    AcuityLab lab;
    lab.window->show();
    // Real mouse events need an exposed window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(lab.window.get()));
    lab.select(test::field_index);
    QTest::mouseClick(lab.field->start_button(), Qt::LeftButton);
    ASSERT_EQ(lab.field->run().trial_number(), 1);
    const QPoint at = lab.field->current_target_position();
    // The '?' cell, so the first target is marked wrong and the run moves on to trial 2.
    QTest::mousePress(lab.field->keypad(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseRelease(lab.field->keypad(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(lab.field->answer_kind(), unknown_answer);
    EXPECT_EQ(disc_colour(lab.field->test_image()->picture(), at, 9), wrong_mark);
    EXPECT_EQ(lab.field->run().trial_number(), 2);
    // A second click on the start button stops the run and resets the trial count to 0.
    QTest::mouseClick(lab.field->start_button(), Qt::LeftButton);
    EXPECT_EQ(lab.field->start_button()->text(), "tester");
    EXPECT_EQ(lab.field->run().trial_number(), 0);
}

TEST(VisualAngleGroupTest, TheResolutionIsCorrectedOnlyByAWholeNumberAboveZero) {
    AcuityLab lab;
    lab.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(lab.window.get()));
    lab.select(test::assimilation_index);
    QLabel* dpi = lab.angle->dpi_label();
    QLineEdit* edit = lab.angle->dpi_edit();
    QTest::mouseDClick(dpi, Qt::LeftButton);
    EXPECT_FALSE(edit->isHidden());
    EXPECT_EQ(edit->text(), "96");
    EXPECT_EQ(lab.angle->pos(), QPoint(20, 330)) << "a double click does not drag the group";
    // Zero, negative, non-numeric and empty input all close the edit and put 96 back in the edit,
    // the label and the state.
    for (const char* typed : {"0", "-5", "abc", ""}) {
        lab.angle->Lab_dpiDblClick();
        edit->setText(QString::fromUtf8(typed));
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_TRUE(edit->isHidden());
        EXPECT_EQ(lab.state.screen_dpi, 96) << typed;
        EXPECT_EQ(edit->text(), "96");
        EXPECT_EQ(dpi->text(), "96");
    }
    lab.angle->Lab_dpiDblClick();
    edit->setText(QStringLiteral("192"));
    // Both Enter and Return commit a valid value.
    QTest::keyClick(edit, Qt::Key_Enter);
    EXPECT_EQ(lab.state.screen_dpi, 192);
    EXPECT_EQ(dpi->text(), "192");
    // The angle follows at once: a step of 10 at twice the resolution is about half as wide.
    EXPECT_EQ(lab.angle->degrees_label()->text(),
              calcul_angle_foucault(10, 192, "30", "23")->degrees);
}

TEST(VisualAngleGroupTest, TheFundusUsesTheSharedEyeDiameter) {
    AcuityLab lab;
    lab.select(test::assimilation_index);
    // Changing the shared text and then recomputing gives 0.3651 mm for a diameter of 46.
    lab.state.eye_diameter_text = QStringLiteral("46");
    lab.angle->calcul_angle_foucault();
    EXPECT_EQ(lab.angle->fundus_label()->text(), QStringLiteral("soit:0.3651 mm fond oeil"));
    lab.angle->eye_edit()->setText(QStringLiteral("10"));
    lab.angle->calcul_angle_foucault();
    EXPECT_EQ(lab.angle->fundus_label()->text(), QStringLiteral("soit:0.3651 mm fond oeil"))
        << "the group's own eye box serves the blind-spot circles, not this";
}

// In each of twenty rounds the letter is one of a to o. Its offset is at least 20 pixels from the
// centre and stays within -100 to 99 on each axis. Four timer ticks end the blinking with the
// target's visibility as it was.
TEST(LetterTest, ALetterFlashesTwiceAwayFromTheKeypadAndEndsAsItBegan) {
    AcuityLab lab;
    lab.select(test::field_index);
    QToolButton* target = lab.field->letter_target();
    const bool shown_at_start = !target->isHidden();
    for (int round = 0; round < 20; ++round) {
        lab.field->btn_test_acuiteClick();
        const QString letter = lab.field->target_letter();
        ASSERT_EQ(letter.size(), 1);
        EXPECT_TRUE(letter[0] >= QLatin1Char('a') && letter[0] <= QLatin1Char('o'));
        EXPECT_EQ(target->text(), letter);
        const QPoint d = lab.field->target_offset();
        // Comparing squared lengths with 400 avoids a square root.
        EXPECT_GE(d.x() * d.x() + d.y() * d.y(), 20 * 20);
        EXPECT_TRUE(d.x() >= -100 && d.x() <= 99 && d.y() >= -100 && d.y() <= 99);
        EXPECT_TRUE(lab.field->blink_timer()->isActive());
        for (int tick = 0; tick < 4; ++tick) lab.field->Timer_clignote_speed_a_trouverTimer();
        EXPECT_FALSE(lab.field->blink_timer()->isActive());
        EXPECT_EQ(!target->isHidden(), shown_at_start);
    }
}

}  // namespace
}  // namespace tessaline::acuity
