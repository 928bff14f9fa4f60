#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/app_state.h"
#include "core/image_drag.h"
#include "core/system_error_text.h"

namespace tessaline::core {
namespace {

TEST(ImageDrag, StopsFifteenPixelsInsideAndSixtyAboveTheBottom) {
    const QSize window(1000, 700), picture(100, 50);
    const QPoint press(10, 10);
    const struct {
        QPoint from, mouse, expected;
    } cases[] = {
        {{200, 200}, {30, 40}, {220, 230}},   // free move
        {{-80, 200}, {5, 10}, {-80, 200}},    // would leave less than 15 px on the left
        {{-70, 200}, {14, 10}, {-66, 200}},   // right edge at 34 > 15: allowed
        {{900, 200}, {110, 10}, {900, 200}},  // left 1000 >= 1000 - 15
        {{900, 200}, {94, 10}, {984, 200}},   // left 984 < 985
        {{200, 640}, {10, 10}, {200, 640}},   // top unchanged when not moved
        {{200, 630}, {10, 20}, {200, 630}},   // top 640 >= 700 - 60
        {{200, 630}, {10, 19}, {200, 639}},
        {{200, -30}, {10, 5}, {200, -30}},  // bottom at 15 is not > 15
        {{-80, -30}, {5, 5}, {-80, -30}},   // both refused independently
        {{-80, 100}, {5, 20}, {-80, 110}},  // vertical applies though horizontal is refused
    };
    for (const auto& c : cases)
        EXPECT_EQ(deplace_image(c.from, picture, window, c.mouse, press), c.expected)
            << c.from.x() << "," << c.from.y() << " mouse " << c.mouse.x() << "," << c.mouse.y();
}

TEST(SliderPanel, MovesOnlyBetweenItsBounds) {
    EXPECT_EQ(deplace_panel(100, 40, 30, 10, 560), 120);
    EXPECT_EQ(deplace_panel(25, 40, 5, 10, 560), 25);     // left 20 is not > 20
    EXPECT_EQ(deplace_panel(550, 40, 20, 10, 560), 550);  // right 600 is not < 600
    EXPECT_EQ(deplace_panel(550, 40, 19, 10, 560), 559);
}

TEST(Random, StaysInRange) {
    AppState state;
    state.seed_from_clock();
    for (int i = 0; i < 1000; ++i) {
        const int r = state.random(7);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 7);
    }
    EXPECT_EQ(state.random(0), 0);
}

// What the system says of a missing file or of a folder opened for writing reaches the user in
// French; a text the table does not know passes through untouched.
TEST(SystemErrorText, QuotesFileErrorsInFrench) {
    QTemporaryDir folder;
    QFile missing(folder.filePath(QStringLiteral("absent.con")));
    ASSERT_FALSE(missing.open(QIODevice::ReadOnly));
    EXPECT_EQ(french_system_error(missing), QStringLiteral("fichier ou dossier introuvable"));
    QFile directory(folder.path());
    ASSERT_FALSE(directory.open(QIODevice::WriteOnly));
    EXPECT_EQ(french_system_error(directory), QStringLiteral("c'est un dossier"));
    EXPECT_EQ(french_system_error(QStringLiteral("déjà en français")),
              QStringLiteral("déjà en français"));
}

}  // namespace
}  // namespace tessaline::core
