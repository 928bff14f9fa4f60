/*
 * Tests that a CieWindow loads a diagram picture, sizes itself to it and reports bad files. The
 * fixture installs a message hook that collects report text instead of opening a box. Each test
 * writes a JPEG into a temporary folder with encode_jpeg and make_image, then checks the window
 * size, the image label's geometry and the display mode. A failed load must give exactly one
 * message naming the file and must keep the diagram already shown. The last test has no hook, so
 * the report appears in a real QMessageBox, which a ModalAnswerer records and closes.
 */
#include "anomaloscope/cie_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include "canvas/jpeg_codec.h"
#include "canvas/pixels.h"
#include "support/modal_answerer.h"
#include "support/test_paths.h"

namespace an = tessaline::anomaloscope;

namespace {

// The hook is installed in the constructor, before any test body runs, so every report made by a
// load lands in messages; of the three arguments, only the text is kept.
struct CieFixture : ::testing::Test {
    an::CieWindow window;
    QStringList messages;
    CieFixture() {
        window.set_message_hook(
            [this](QWidget*, const QString&, const QString& text) { messages << text; });
    }
};

TEST_F(CieFixture, ShellHasItsNameTitleAndDesignSize) {
    EXPECT_EQ(window.objectName(), "Form_cie");
    EXPECT_EQ(window.windowTitle(), "Form_cie");
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // With no diagram loaded, the window keeps its design size of 654 by 627.
    EXPECT_EQ(window.size(), QSize(654, 627));
    EXPECT_FALSE(window.has_diagram());
}

TEST_F(CieFixture, DiagramIsShownAtItsOwnSize) {
    QTemporaryDir dir;
    const QString file = dir.filePath("DiagCIE4.jpg");
    tessaline::canvas::encode_jpeg(tessaline::canvas::make_image(300, 200, 0x00ff00), file);
    ASSERT_TRUE(window.load_diagram(file));
    EXPECT_TRUE(messages.isEmpty());
    // In natural mode the window takes the picture's own 300 by 200 size, and the label covers it
    // from the origin.
    EXPECT_EQ(window.diagram().size(), QSize(300, 200));
    EXPECT_EQ(window.size(), QSize(300, 200));
    EXPECT_EQ(window.image_label()->geometry(), QRect(0, 0, 300, 200));
    EXPECT_EQ(window.display_mode(), an::CieWindow::DisplayMode::natural);

    window.set_display_mode(an::CieWindow::DisplayMode::stretched);
    window.show();
    window.resize(400, 300);
    // Handing the pending resize events to the window is what lets the label follow it to 400 by
    // 300.
    QCoreApplication::processEvents();
    EXPECT_EQ(window.image_label()->geometry(), QRect(0, 0, 400, 300));
}

TEST_F(CieFixture, MissingOrDamagedFileIsReportedAndKeepsThePreviousDiagram) {
    QTemporaryDir dir;
    const QString good = dir.filePath("ok.jpg");
    tessaline::canvas::encode_jpeg(tessaline::canvas::make_image(50, 40, 0), good);
    ASSERT_TRUE(window.load_diagram(good));

    const QString missing = dir.filePath("DiagCIE4.jpg");
    const QString damaged = tessaline::test::fixtures_dir() + "/anomaloscope/not_a_picture.jpg";
    // Nothing was written under the missing name. Clearing messages on each round makes the count
    // of one apply to each file separately.
    for (const QString& file : {missing, damaged}) {
        messages.clear();
        EXPECT_FALSE(window.load_diagram(file));
        ASSERT_EQ(messages.size(), 1) << file.toStdString();
        EXPECT_TRUE(messages[0].contains(file)) << messages[0].toStdString();
        // The 50 by 40 diagram from the good load is still the one held.
        EXPECT_EQ(window.diagram().size(), QSize(50, 40));
    }
}

// What the user sees once the window is resized by hand: the stretched picture fills it.
TEST_F(CieFixture, AStretchedDiagramFillsTheWindowTheUserResizes) {
    QTemporaryDir dir;
    const QString file = dir.filePath("DiagCIE4.jpg");
    tessaline::canvas::encode_jpeg(tessaline::canvas::make_image(60, 40, 0x00ff00), file);
    ASSERT_TRUE(window.load_diagram(file));
    window.set_display_mode(an::CieWindow::DisplayMode::stretched);
    window.show();
    // Waiting for exposure and then for a few milliseconds after the resize lets the window paint
    // before it is grabbed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.resize(300, 200);
    QTest::qWait(5);
    const QImage seen = window.grab().toImage();
    ASSERT_EQ(seen.size(), QSize(300, 200));
    // The two points sit 2 pixels inside opposite corners of the 300 by 200 grab. The colour
    // limits allow for JPEG shifts in the pure green picture.
    for (const QPoint corner : {QPoint(2, 2), QPoint(297, 197)}) {
        const QColor c = seen.pixelColor(corner);
        EXPECT_LT(c.red(), 40) << corner.x();
        EXPECT_GT(c.green(), 215) << corner.x();
    }
}

TEST(CieWindowRealDialog, ADamagedDiagramIsReportedInARealBox) {
    QWidget owner;
    // With no fixture there is no hook. The window is parented to owner and is destroyed with it.
    auto* window = new an::CieWindow(&owner);
    QStringList boxes;
    tessaline::test::ModalAnswerer answerer([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) boxes << box->text();
        // Accepting each modal lets load_diagram return. Every modal is assumed to be a QDialog.
        static_cast<QDialog*>(modal)->accept();
    });
    const QString damaged = tessaline::test::fixtures_dir() + "/anomaloscope/not_a_picture.jpg";
    EXPECT_FALSE(window->load_diagram(damaged));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(damaged)) << boxes[0].toStdString();
    // No diagram was loaded before, so a failed load leaves the window without one.
    EXPECT_FALSE(window->has_diagram());
}

}  // namespace
