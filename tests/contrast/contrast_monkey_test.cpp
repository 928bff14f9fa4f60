// Random sequences of menu items, group buttons, sliders, chart moves, drags to every edge and
// deletions on the chromatic contrast page, with fixed seeds: nothing may crash or trip the
// sanitizers, every hexagon keeps its number, and no record points off the grid.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <vector>

#include "contrast/contrast_page.h"
#include "core/app_state.h"
#include "support/monkey_input.h"
#include "ui/picture_control.h"

namespace tessaline::contrast {
namespace {

class ContrastMonkey : test::MonkeyInput {
public:
    explicit ContrastMonkey(unsigned seed) : MonkeyInput(seed) {
        state_.rng().seed(seed);
        window_.resize(1050, 747);
        page_ = new ContrastPage(state_, &window_);
        page_->setGeometry(5, 50, 1040, 690);
        page_->startup();
        page_->Timer_change_sat_lumTimer();
        page_->Timer_change_sat_lumTimer();
        window_.show();
        for (QAction* a : page_->popup_menu()->findChildren<QAction*>())
            if (!a->objectName().isEmpty() && !a->menu()) items_.append(a);
        buttons_ = page_->findChildren<QAbstractButton*>();
        bars_ = page_->findChildren<QScrollBar*>();
    }
    ~ContrastMonkey() {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }

    void run(int actions) {
        for (int i = 0; i < actions; ++i) {
            step();
            check(i);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }

private:
    int some_hexagon() { return page_->hexagon_count() ? roll(1, page_->hexagon_count()) : 0; }

    // A point anywhere on the page, often on image 0's cells and edges, sometimes far off.
    QPoint some_point() {
        switch (roll(0, 4)) {
            case 0:
                return {roll(-100, 1200), roll(-100, 800)};
            case 1:
                return {roll(60, 520), roll(10, 460)};
            case 2:
                return {roll(0, 1) ? 70 : 510, roll(0, 460)};
            case 3:
                return {roll(60, 520), roll(440, 460)};
            default:
                return {roll(530, 990), roll(10, 460)};
        }
    }

    void drag(int k) {
        ui::PictureControl* h = page_->hexagon(k);
        if (!h) return;
        const Qt::MouseButton button = chance(80) ? Qt::LeftButton : Qt::RightButton;
        if (chance(50)) {
            page_->hexaMouseDown(k, 5, 5);
            const QPoint to = some_point();
            for (int i = 0; i < roll(1, 4); ++i)
                page_->hexaMouseMove(k, 5 + (to.x() - h->x()) / 2, 5 + (to.y() - h->y()) / 2);
            page_->hexaMouseUp(k);
            if (button == Qt::RightButton) page_->PopupMenu4Popup(h->pos());
            return;
        }
        if (h->width() <= 1 || h->height() <= 1) return;
        const QPoint grip(roll(0, h->width() - 1), roll(0, h->height() - 1));
        QTest::mousePress(h, button, {}, grip);
        for (int i = 0; i < roll(1, 3); ++i)
            QTest::mouseMove(h, h->mapFromParent(some_point()) + grip);
        QTest::mouseRelease(h, button, {}, grip);
    }

    void step() {
        if (QWidget* popup = QApplication::activePopupWidget(); popup && chance(70)) popup->close();
        switch (roll(0, 9)) {
            case 0:
                page_->Nouvelhexagone1Click(some_point());
                break;
            case 1:
            case 2:
                drag(some_hexagon());
                break;
            case 3:
                if (int k = some_hexagon()) {
                    page_->hexaMouseDown(k, roll(-5, 40), roll(-5, 40));
                    page_->hexaMouseUp(k);
                    page_->PopupMenu4Popup(page_->hexagon(k)->pos());
                    pick_of(items_)->trigger();
                }
                break;
            case 4:
                if (QAbstractButton* b = pick_of(buttons_); b && b->isVisibleTo(page_)) click(b);
                break;
            case 5:
                if (QScrollBar* bar = pick_of(bars_)) bar->setValue(roll(-10, 110));
                break;
            case 6:
                page_->Ima_hgMouseMove(roll(-3, 45), roll(-3, 96));
                if (chance(20)) page_->Panel1MouseMove();
                if (chance(10)) page_->Ima_hgMouseDown();
                break;
            case 7:
                page_->Rotation(roll(-1, 7));
                break;
            case 8:
                if (chance(50))
                    page_->Timer_change_sat_lumTimer();
                else if (chance(50))
                    page_->Speed_aleatClick();
                else
                    page_->btn_triClick();
                break;
            default:
                page_->Supprimerlhexagone1Click();
                break;
        }
    }

    void check(int i) {
        const int n = page_->hexagon_count();
        for (int k = 1; k <= n; ++k) {
            ASSERT_EQ(page_->hexagon(k)->property("tag").toInt(), k) << "after action " << i;
            const Cell cell = page_->records()[k].cell;
            ASSERT_TRUE(cell == Cell{} || Honeycomb::in_grid(cell)) << "after action " << i;
        }
        ASSERT_TRUE(page_->current_hexagon() >= 0 && page_->current_hexagon() <= n);
        ASSERT_EQ(page_->findChildren<ui::PictureControl*>(QStringLiteral("hexagone")).size(), n);
    }

    core::AppState state_;
    QWidget window_;
    ContrastPage* page_ = nullptr;
    QList<QAction*> items_;
    QList<QAbstractButton*> buttons_;
    QList<QScrollBar*> bars_;
};

TEST(ContrastMonkey, RandomSequencesNeverBreakThePage) {
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        ContrastMonkey monkey(seed);
        monkey.run(300);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace tessaline::contrast
