// Runs under a virtual X server (see CMakeLists.txt): a helper window is listed with its
// title, class and process, its process is found in /proc, and a close request ends it.
#include "platform/window_list.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include "platform/process_list.h"

namespace tessaline::platform {
namespace {

QString helper_program;

TEST(X11WindowList, ListsAndClosesAHelperWindow) {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY"));
    QProcess helper;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    helper.setProcessEnvironment(env);
    helper.start(helper_program, {});
    ASSERT_TRUE(helper.waitForStarted(10000));

    X11WindowList list;
    TopLevelWindow found;
    QElapsedTimer waited;
    waited.start();
    // The helper maps its window in its own time; look again every few milliseconds.
    while (found.id == 0 && waited.elapsed() < 20000) {
        for (const TopLevelWindow& w : list.windows())
            if (w.title.contains(QStringLiteral("Dizururozo"))) found = w;
        if (found.id == 0) QThread::msleep(10);
    }
    ASSERT_NE(found.id, 0u) << "the helper's window never appeared";
    EXPECT_EQ(found.pid, helper.processId());
    EXPECT_EQ(found.window_class.toLower(), QStringLiteral("dizururozo_window"));

    const QString name = QFileInfo(helper_program).fileName();
    EXPECT_GE(count_processes(ProcProcessList().process_names(), name), 1);

    EXPECT_TRUE(list.restore(found.id));
    EXPECT_TRUE(list.raise(found.id));
    EXPECT_TRUE(list.close(found.id));
    ASSERT_TRUE(helper.waitForFinished(20000)) << "the close request did not end the helper";
    EXPECT_EQ(helper.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(count_processes(ProcProcessList().process_names(), name), 0);
}

TEST(X11WindowList, NoDisplayMeansNoWindows) {
    X11WindowList nowhere(QStringLiteral(":4242"));
    EXPECT_TRUE(nowhere.windows().isEmpty());
    EXPECT_FALSE(nowhere.close(1));
}

}  // namespace
}  // namespace tessaline::platform

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    if (argc > 1) tessaline::platform::helper_program = QString::fromLocal8Bit(argv[1]);
    return RUN_ALL_TESTS();
}
