#include "farnsworth/farnsworth_page.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "anomaloscope/cie_window.h"
#include "canvas/jpeg_codec.h"
#include "canvas/pixels.h"
#include "core/app_state.h"
#include "platform/desktop_opener.h"
#include "support/modal_answerer.h"
#include "ui/shape_widget.h"

namespace tessaline::farnsworth {
namespace {

using colour::colour_value;

// Cap k's colour in the fixture: far from every other cap's and from white and black.
colour::ColourValue fixture_colour(int k) {
    return colour_value(20 + 12 * k, 220 - 10 * k, k % 2 ? 60 : 160);
}

// Cap k's flat block on the fixture diagram, aligned on the JPEG's 16-pixel grid so the
// encoder keeps its colour.
QRect block_of(int k) {
    return {32 + 32 * (k - 1), 320, 16, 16};
}

// A data folder with a caps file of the fixture colours and a diagram showing each cap's
// colour in its block.
struct PageTest : ::testing::Test {
    QTemporaryDir folder;
    core::AppState state;
    anomaloscope::CieWindow cie;
    platform::FakeDesktopOpener opener;
    FarnsworthPage page{state, cie, opener};
    QStringList messages;

    PageTest() {
        state.data_folder = folder.path() + QLatin1Char('/');
        state.rng().seed(3);
        QByteArray caps = "R;V;B;\r\n";
        for (int k = 1; k <= cap_count; ++k) {
            const auto c = colour::components(fixture_colour(k));
            caps += QByteArray::number(c.r) + ';' + QByteArray::number(c.g) + ';' +
                    QByteArray::number(c.b) + ";\r\n";
        }
        write(QStringLiteral("pastilles2.txt"), caps);
        QImage diagram = canvas::make_image(654, 627, colour::white);
        for (int k = 1; k <= cap_count; ++k) {
            const QRect b = block_of(k);
            for (int y = b.top(); y <= b.bottom(); ++y)
                for (int x = b.left(); x <= b.right(); ++x)
                    canvas::set_pixel(diagram, x, y, fixture_colour(k));
        }
        canvas::encode_jpeg(diagram, state.data_folder + QStringLiteral("DiagCIE4.jpg"), 100);
        cie.set_message_hook([this](QWidget*, const QString&, const QString& t) { messages << t; });
        page.set_message_hook(
            [this](QWidget*, const QString&, const QString& t) { messages << t; });
        cie.load_diagram(state.data_folder + QStringLiteral("DiagCIE4.jpg"));
        page.lecture_pastilles(QStringLiteral("pastilles2.txt"));
    }
    void write(const QString& name, const QByteArray& bytes) {
        QFile f(state.data_folder + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QPushButton* results_button() {
        return page.findChild<QPushButton*>(QStringLiteral("Speed_correction"));
    }
    // Through the handlers: cap k's corner onto `corner`.
    void move_cap(int k, QPoint corner) {
        page.Shape5MouseDown(k, 15, 15);
        const QPoint from = page.board().cap_position(k);
        page.Shape5MouseMove(k, 15 + corner.x() - from.x(), 15 + corner.y() - from.y());
        page.Shape5MouseUp(k);
    }
    void arrange(const std::array<int, cap_count>& caps_in_slots) {
        for (int slot = 2; slot <= cap_count; ++slot)
            move_cap(caps_in_slots[slot - 1], CapBoard::slot_corner(slot));
    }
};

TEST_F(PageTest, TheBoardShowsSixteenCapsInTheFileColours) {
    EXPECT_TRUE(messages.isEmpty()) << qPrintable(messages.join('\n'));
    EXPECT_EQ(page.findChildren<ui::ShapeWidget*>().size(), cap_count);
    for (int k = 1; k <= cap_count; ++k) {
        EXPECT_EQ(page.cap(k)->brush(), fixture_colour(k));
        EXPECT_EQ(page.cap(k)->pos(), page.board().cap_position(k));
    }
    EXPECT_EQ(page.cap(1)->pos(), QPoint(35, 34));
    EXPECT_FALSE(results_button()->isEnabled());
    const QColor board = page.board_panel()->palette().color(QPalette::Window);
    EXPECT_EQ(board, QColor(64, 64, 64));
}

// A damaged caps file is reported with its line; the caps keep the colours read before and
// the test can still be taken. A missing file keeps them silently.
TEST_F(PageTest, ABadOrMissingCapsFileKeepsTheColours) {
    write(QStringLiteral("pastilles2.txt"), "R;V;B;\r\n10;20;30;\r\n1;deux;3;\r\n");
    page.Speed_annulerClick();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("pastilles2.txt")));
    EXPECT_TRUE(messages[0].contains(QStringLiteral("ligne 3")));
    QFile::remove(state.data_folder + QStringLiteral("pastilles2.txt"));
    page.Speed_annulerClick();
    EXPECT_EQ(messages.size(), 1);
    for (int k = 1; k <= cap_count; ++k) EXPECT_EQ(page.cap(k)->brush(), fixture_colour(k));
    EXPECT_EQ(page.findChildren<ui::ShapeWidget*>().size(), cap_count);
}

// "Résultats" follows the row at each release only: lifting a cap out of a full row leaves
// the button on until the cap is let go.
TEST_F(PageTest, ResultsAreOfferedWhenTheRowIsFullAtRelease) {
    std::array<int, cap_count> order{};
    for (int i = 0; i < cap_count; ++i) order[i] = i + 1;
    arrange(order);
    EXPECT_TRUE(results_button()->isEnabled());
    page.Shape5MouseDown(7, 15, 15);
    EXPECT_FALSE(page.board().slot_occupied(7));
    EXPECT_TRUE(results_button()->isEnabled());
    page.Shape5MouseMove(7, 15, 15 + 80);
    page.Shape5MouseUp(7);
    EXPECT_FALSE(results_button()->isEnabled());
}

// The result labels each cap where its colour lies and joins them in the row's order; the
// scores come from the order alone.
TEST_F(PageTest, ResultsLocateTheCapsAndScoreTheArrangement) {
    std::array<int, cap_count> order{};
    for (int i = 0; i < cap_count; ++i) order[i] = i + 1;
    arrange(order);
    cie.resize(400, 380);
    page.Speed_correctionClick();
    EXPECT_TRUE(page.resultats_affiches());
    for (int k = 1; k <= cap_count; ++k)
        EXPECT_TRUE(block_of(k).contains(page.position_diagramme(k)))
            << k << " at " << page.position_diagramme(k).x() << ","
            << page.position_diagramme(k).y();
    // Each link runs from one block to the next: the black pen passes halfway between them.
    for (int k = 1; k < cap_count; ++k) {
        const QPoint mid = (page.position_diagramme(k) + page.position_diagramme(k + 1)) / 2;
        bool black = false;
        for (int dy = -1; dy <= 1; ++dy)
            black |= canvas::pixel(cie.diagram(), mid.x(), mid.y() + dy) == colour::black;
        EXPECT_TRUE(black) << "link " << k;
    }
    EXPECT_TRUE(cie.isVisible());
    EXPECT_EQ(cie.display_mode(), anomaloscope::CieWindow::DisplayMode::stretched);
    EXPECT_EQ(cie.size(), QSize(400, 380));
    EXPECT_TRUE(page.scores_label()->text().contains(QStringLiteral("61.98")));
    EXPECT_TRUE(page.scores_label()->text().contains(QStringLiteral("Rangement normal")));

    // "Annuler": new places, no result, axes unticked.
    page.Speed_annulerClick();
    EXPECT_FALSE(page.resultats_affiches());
    EXPECT_TRUE(page.scores_label()->text().isEmpty());
    EXPECT_FALSE(results_button()->isEnabled());
}

TEST_F(PageTest, TheWebButtonOpensTheTestPageInTheBrowser) {
    page.SpeedButton21Click();
    EXPECT_EQ(opener.opened, QStringList{QString::fromLatin1(FarnsworthPage::web_address)});
    opener.accept = false;
    page.SpeedButton21Click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("color-blindness.com")));
}

// Real mouse events, as Qt routes them: a cap pressed, dragged up to slot 4 and let go there
// snaps into it; the pilot ignores the mouse.
TEST_F(PageTest, CapsFollowTheRealMouse) {
    page.resize(1050, 674);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    ui::ShapeWidget* cap = page.cap(2);
    const QPoint target = CapBoard::slot_corner(4) + QPoint(2, 3);
    QTest::mousePress(cap, Qt::LeftButton, {}, QPoint(15, 15));
    const QPoint step = target - cap->pos();
    QTest::mouseMove(cap, QPoint(15, 15) + step / 2);
    QTest::mouseMove(cap, QPoint(15, 15) + (step - step / 2));
    EXPECT_EQ(cap->pos(), target);
    QTest::mouseRelease(cap, Qt::LeftButton, {}, QPoint(15, 15));
    EXPECT_EQ(cap->pos(), CapBoard::slot_corner(4));
    EXPECT_EQ(page.board().slot_of(2), 4);

    ui::ShapeWidget* pilot = page.cap(1);
    QTest::mousePress(pilot, Qt::LeftButton, {}, QPoint(15, 15));
    QTest::mouseMove(pilot, QPoint(60, 90));
    QTest::mouseRelease(pilot, Qt::LeftButton, {}, QPoint(60, 90));
    EXPECT_EQ(pilot->pos(), QPoint(35, 34));

    QTest::mouseClick(page.findChild<QPushButton*>(QStringLiteral("SpeedButton21")),
                      Qt::LeftButton);
    EXPECT_EQ(opener.opened.size(), 1);

    // The board is dragged by its strip.
    QWidget* strip = page.findChild<QWidget*>(QStringLiteral("Ima_farn"));
    const QPoint board_at = page.board_panel()->pos();
    QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseMove(strip, QPoint(3 + 40, 3 + 25));
    QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(3 + 40, 3 + 25));
    EXPECT_EQ(page.board_panel()->pos(), board_at + QPoint(40, 25));
}

// The message about a damaged caps file is a real box; it is answered while the page waits.
TEST(FarnsworthPageDialogs, ADamagedCapsFileIsReportedInARealBox) {
    QTemporaryDir folder;
    core::AppState state;
    state.data_folder = folder.path() + QLatin1Char('/');
    QFile caps(state.data_folder + QStringLiteral("pastilles2.txt"));
    ASSERT_TRUE(caps.open(QIODevice::WriteOnly));
    caps.write("R;V;B;\r\n1;2;trois;\r\n");
    caps.close();
    anomaloscope::CieWindow cie;
    platform::FakeDesktopOpener opener;
    FarnsworthPage page(state, cie, opener);
    page.show();
    QString shown;
    test::ModalAnswerer answerer([&](QWidget* box) {
        if (auto* message = qobject_cast<QMessageBox*>(box)) shown = message->text();
        box->close();
    });
    page.lecture_pastilles(QStringLiteral("pastilles2.txt"));
    EXPECT_EQ(answerer.dialogs(), 1);
    EXPECT_TRUE(shown.contains(QStringLiteral("ligne 2"))) << qPrintable(shown);
    EXPECT_EQ(page.findChildren<ui::ShapeWidget*>().size(), cap_count);
}

}  // namespace
}  // namespace tessaline::farnsworth
