// The pages as the main window lays them out at the design size (1050 x 747), the size the
// program is designed to fit.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QTest>

#include "retina/retina_page.h"
#include "shell/main_window.h"

namespace tessaline::shell {
namespace {

QString describe(const QWidget* w) {
    const QRect g = w->geometry();
    return QStringLiteral("%1 at %2,%3 %4 x %5")
        .arg(w->objectName())
        .arg(g.x())
        .arg(g.y())
        .arg(g.width())
        .arg(g.height());
}

TEST(RetinaPageLayout, EveryControlShowsWholeAtTheDesignSize) {
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.resize(MainWindow::design_width, MainWindow::design_height);
    QTest::qWait(10);
    ASSERT_EQ(window.size(), QSize(MainWindow::design_width, MainWindow::design_height));
    QWidget& page = window.retina_page();
    SCOPED_TRACE(QStringLiteral("page %1 x %2").arg(page.width()).arg(page.height()).toStdString());

    // Hidden ones too: the decorrelation and variability groups show on demand where they are.
    std::vector<QWidget*> controls;
    for (QWidget* w : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isWindow()) controls.push_back(w);
    for (QWidget* w : controls)
        EXPECT_TRUE(page.rect().contains(w->geometry())) << describe(w).toStdString();

    // The groups of the right-hand columns, the decorrelation group shown, cover no control.
    auto* correlation = page.findChild<QGroupBox*>(QStringLiteral("Group_correlation"));
    ASSERT_NE(correlation, nullptr);
    correlation->show();
    for (const char* name : {"Group_correlation", "Groupe_inform", "GroupBox2"}) {
        auto* group = page.findChild<QGroupBox*>(QString::fromLatin1(name));
        ASSERT_NE(group, nullptr) << name;
        for (QWidget* other : controls) {
            if (other == group || other->isHidden()) continue;
            EXPECT_FALSE(group->geometry().intersects(other->geometry()))
                << describe(group).toStdString() << " covers " << describe(other).toStdString();
        }
    }
}

}  // namespace
}  // namespace tessaline::shell
