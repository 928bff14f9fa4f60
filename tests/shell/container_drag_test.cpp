#include "ui/container_drag.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

namespace tessaline::ui {
namespace {

// Sends a mouse event to `handle` for the mouse at `global` screen coordinates.
void mouse(QWidget* handle, QEvent::Type type, QPoint global, Qt::MouseButton button,
           Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(handle->mapFromGlobal(global)), QPointF(global), button,
                      buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &event);
}

TEST(ContainerDrag, ALabelDragsItsGroupWithoutBoundsUntilRelease) {
    QWidget page;
    page.resize(400, 300);
    auto* group = new QWidget(&page);
    group->setGeometry(50, 50, 100, 80);
    auto* label = new QLabel(QStringLiteral("Couleur"), group);
    label->setGeometry(5, 5, 60, 20);
    auto* covering = new QWidget(&page);  // created later, so drawn over the group
    covering->setGeometry(0, 0, 10, 10);
    install_container_drag(group, label);
    page.show();

    const QPoint press = label->mapToGlobal(QPoint(10, 10));
    mouse(label, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(page.children().last(), group);  // raised over its siblings
    mouse(label, QEvent::MouseMove, press + QPoint(30, 20), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(group->pos(), QPoint(80, 70));
    // No bounds: the group may leave the page, as a window dragged by its title bar.
    mouse(label, QEvent::MouseMove, press + QPoint(-500, -400), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(group->pos(), QPoint(-450, -350));
    mouse(label, QEvent::MouseButtonRelease, press + QPoint(-500, -400), Qt::LeftButton,
          Qt::NoButton);
    mouse(label, QEvent::MouseMove, press, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(group->pos(), QPoint(-450, -350));  // released: moves no longer drag

    // The right button is for pop-up menus, never a drag.
    group->move(50, 50);
    const QPoint right = label->mapToGlobal(QPoint(10, 10));
    mouse(label, QEvent::MouseButtonPress, right, Qt::RightButton, Qt::RightButton);
    mouse(label, QEvent::MouseMove, right + QPoint(30, 20), Qt::NoButton, Qt::RightButton);
    EXPECT_EQ(group->pos(), QPoint(50, 50));
}

// A page that counts the mouse events reaching it.
class CountingPage : public QWidget {
public:
    int presses = 0, moves = 0, releases = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void mouseMoveEvent(QMouseEvent*) override { ++moves; }
    void mouseReleaseEvent(QMouseEvent*) override { ++releases; }
};

// Delivered as Qt delivers a user's events: what the handle leaves unaccepted goes on to the
// page. A drag is the handle's own business, while other buttons still reach the page.
TEST(ContainerDrag, TheDragsEventsStopAtTheHandle) {
    CountingPage page;
    page.resize(400, 300);
    auto* group = new QWidget(&page);
    group->setGeometry(50, 50, 100, 80);
    auto* label = new QLabel(QStringLiteral("Couleur"), group);
    label->setGeometry(5, 5, 60, 20);
    install_container_drag(group, label);
    install_container_drag(group, group);
    page.show();

    for (QWidget* handle : {static_cast<QWidget*>(label), group}) {
        const QPoint start = group->pos();
        QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseMove(handle, QPoint(30, 25));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(30, 25));
        EXPECT_EQ(group->pos(), start + QPoint(20, 15));
    }
    EXPECT_EQ(page.presses + page.moves + page.releases, 0);
    QTest::mousePress(label, Qt::RightButton, {}, QPoint(10, 10));
    QTest::mouseRelease(label, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(page.presses, 1);
    EXPECT_EQ(page.releases, 1);
}

}  // namespace
}  // namespace tessaline::ui
