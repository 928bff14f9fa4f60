/*
 * Drives the CIE diagram window on the shipped picture. Ticking an axis box draws a line in that
 * axis's pen colour, and unticking restores the untouched picture. Markers take the colour of the
 * pixel under them and are saved to a file, and a missing picture is reported. Hooks stand in for
 * message boxes and the save dialog, except where ModalAnswerer answers a real modal dialog.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "anomaloscope/cie_window.h"
#include "canvas/pixels.h"
#include "support/modal_answerer.h"
#include "support/test_paths.h"
#include "ui/shape_widget.h"

namespace tessaline::anomaloscope {
namespace {

using colour::colour_value;

// The shipped diagram, in its own window.
struct CieTest : ::testing::Test {
    CieWindow cie;
    QStringList messages;
    // The diagram as loaded, before any line or marker; each undo is compared against it.
    QImage clean;
    CieTest() {
        cie.set_message_hook([this](QWidget*, const QString&, const QString& t) { messages << t; });
        EXPECT_TRUE(cie.load_diagram(test::data_dir() + QStringLiteral("/DiagCIE4.jpg")));
        clean = cie.diagram();
    }
    QCheckBox* box(const char* name) { return cie.findChild<QCheckBox*>(QLatin1String(name)); }
    // A real click on an axis box.
    void click(const char* name) {
        QCheckBox* b = box(name);
        // Clicks six pixels from the left edge at half height, so the event goes through the box's
        // own mouse handling rather than setChecked.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    colour::ColourValue at(int x, int y) const { return canvas::pixel(cie.diagram(), x, y); }
};

TEST_F(CieTest, EachAxisComesAndGoesWithItsBox) {
    cie.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cie));
    const struct {
        const char* box;
        QPoint on_line;
        colour::ColourValue pen;
    } axes[] = {
        {"Check_deut", {302, 363}, colour_value(0, 128, 0)},  // halfway to (522, 498)
        {"Check_prot", {293, 356}, colour_value(128, 0, 0)},  // halfway to (508, 391)
        {"Check_trit", {262, 388}, colour_value(0, 0, 255)},  // halfway from (352, 232)
    };
    for (const auto& axis : axes) {
        click(axis.box);
        ASSERT_TRUE(box(axis.box)->isChecked());
        bool drawn = false;
        // A 7×7 search round the midpoint allows for the drawn line lying a pixel or two off the
        // computed point.
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx)
                drawn |= at(axis.on_line.x() + dx, axis.on_line.y() + dy) == axis.pen;
        EXPECT_TRUE(drawn) << axis.box;
        click(axis.box);
        // The second click must restore the diagram pixel for pixel, not merely remove the pen
        // colour.
        EXPECT_EQ(cie.diagram(), clean) << axis.box;
    }
    EXPECT_TRUE(messages.isEmpty());
}

// All three at once are drawn deuteranope, protanope, tritanope: where two lines cross, the
// later one's colour is on top.
TEST_F(CieTest, AllThreeAxesAreDrawnInTheirOrder) {
    const char* names[] = {"Check_deut", "Check_prot", "Check_trit"};
    const colour::ColourValue pens[] = {colour_value(0, 128, 0), colour_value(128, 0, 0),
                                        colour_value(0, 0, 255)};
    std::vector<QSet<int>> alone(3);  // pixels each axis paints when drawn by itself
    for (int i = 0; i < 3; ++i) {
        // Only axis i is ticked, then Check_anomalclick is called directly to redraw from the
        // boxes' state.
        for (const char* name : names) box(name)->setChecked(name == names[i]);
        cie.Check_anomalclick();
        for (int y = 0; y < clean.height(); ++y)
            for (int x = 0; x < clean.width(); ++x)
                if (at(x, y) == pens[i] && canvas::pixel(clean, x, y) != pens[i])
                    alone[i].insert(y * clean.width() + x);
        EXPECT_GT(alone[i].size(), 2 * 300) << names[i];  // two pixels wide, hundreds long
    }
    for (const char* name : names) box(name)->setChecked(true);
    cie.Check_anomalclick();
    int crossings = 0;
    for (int later = 1; later < 3; ++later)
        for (int earlier = 0; earlier < later; ++earlier)
            for (const int p : alone[later] & alone[earlier]) {
                ++crossings;
                EXPECT_EQ(at(p % clean.width(), p / clean.width()), pens[later]);
            }
    EXPECT_GT(crossings, 0);
    cie.untick_axes();
    EXPECT_EQ(cie.diagram(), clean);
}

TEST_F(CieTest, OpenedStretchedFromOtherPagesAndAtItsOwnSizeFromTheCapTest) {
    cie.resize(300, 250);
    // Opened from other pages, the picture is stretched, so the label takes the window's 300×250.
    cie.DiagrammeCIE1Click(false);
    EXPECT_EQ(cie.display_mode(), CieWindow::DisplayMode::stretched);
    EXPECT_EQ(cie.image_label()->size(), QSize(300, 250));
    // Opened from the cap test, the window instead takes the picture's own size.
    cie.DiagrammeCIE1Click(true);
    EXPECT_EQ(cie.display_mode(), CieWindow::DisplayMode::natural);
    EXPECT_EQ(cie.size(), clean.size());
    EXPECT_TRUE(cie.isVisible());
}

// Without its picture (start-up found none), opening the window reports the file.
TEST(CieWindowWithoutDiagram, OpeningItReportsTheMissingPicture) {
    CieWindow cie;
    QStringList messages;
    cie.set_message_hook([&](QWidget*, const QString&, const QString& t) { messages << t; });
    QTemporaryDir folder;
    // A path in an empty temporary folder, so the picture is surely absent.
    cie.set_diagram_file(QDir(folder.path()).filePath(QStringLiteral("DiagCIE4.jpg")));
    cie.DiagrammeCIE1Click(false);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("DiagCIE4.jpg")));
    EXPECT_TRUE(cie.isVisible());
}

// Markers: created twice, still sixteen; one dragged by the real mouse into the white margin
// takes white, and "Sauver" writes it on its line.
TEST_F(CieTest, MarkersPickTheColourUnderThemAndAreSaved) {
    std::vector<colour::ColourValue> colours;
    for (int k = 0; k < 16; ++k) colours.push_back(colour_value(10 * k, 100, 200));
    cie.creation_pastilles_cie(colours);
    // A second creation must replace the first sixteen markers rather than add to them: the list,
    // the child widgets and the labels all stay at sixteen.
    cie.creation_pastilles_cie(colours);
    ASSERT_EQ(cie.markers().size(), 16);
    EXPECT_EQ(cie.findChildren<ui::ShapeWidget*>().size(), 16);
    EXPECT_EQ(cie.marker_labels().size(), 16);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cie));

    ui::ShapeWidget* marker = cie.markers()[2];
    marker->move(300, 300);
    const QPoint white_margin(600, 600);  // bottom right, outside the locus and its labels
    // The pixel six in from the target corner must be white for the marker to take white there.
    ASSERT_EQ(at(white_margin.x() + 6, white_margin.y() + 6), colour::white);
    QTest::mousePress(marker, Qt::LeftButton, {}, QPoint(5, 5));
    // Moving by the target minus the marker's position, relative to the press point, lands the
    // marker's corner exactly on white_margin.
    QTest::mouseMove(marker, QPoint(5, 5) + (white_margin - marker->pos()));
    QTest::mouseRelease(marker, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(marker->pos(), white_margin);
    EXPECT_EQ(cie.marker_labels()[2]->pos(), white_margin - QPoint(6, 6));
    EXPECT_EQ(marker->brush(), colour::white);

    QTemporaryDir folder;
    const QString file = QDir(folder.path()).filePath(QStringLiteral("pastilles.txt"));
    // The hook returns this path in place of a save dialog.
    cie.set_save_dialog_hook([&](QWidget*, const QString&, const QString&) { return file; });
    cie.Sauver1Click();
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = saved.readAll().split('\n');
    ASSERT_GE(lines.size(), 17);
    EXPECT_EQ(lines[0], "R;V;B;\r");
    EXPECT_EQ(lines[3], "255;255;255;\r");
    EXPECT_EQ(lines[1], "0;100;200;\r");
}

// The real save dialog, cancelled: nothing is written. "Lire" is shown but does nothing.
TEST_F(CieTest, CancellingTheRealSaveDialogWritesNothing) {
    QTemporaryDir folder;
    cie.set_data_folder(folder.path() + QLatin1Char('/'));
    cie.creation_pastilles_cie(std::vector<colour::ColourValue>(16, colour::black));
    bool was_file_dialog = false;
    // Closes whatever modal dialog appears, noting whether it is a file dialog; closing it
    // cancels.
    test::ModalAnswerer answerer([&](QWidget* dialog) {
        was_file_dialog = qobject_cast<QFileDialog*>(dialog) != nullptr;
        dialog->close();
    });
    cie.Sauver1Click();
    EXPECT_EQ(answerer.dialogs(), 1);
    EXPECT_TRUE(was_file_dialog);
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    auto* read = cie.popup_menu()->findChild<QAction*>(QStringLiteral("Lire1"));
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->isEnabled());
}

}  // namespace
}  // namespace tessaline::anomaloscope
