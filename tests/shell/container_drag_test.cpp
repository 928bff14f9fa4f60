#include "ui/container_drag.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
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

}  // namespace
}  // namespace tessaline::ui
