#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScreen>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>

#include "shell/data_location.h"
#include "shell/main_window.h"
#include "shell/splash_window.h"

namespace {

int termination_pipe[2] = {-1, -1};

// A desktop session ends programs with SIGTERM; the handler only wakes the event loop, which
// then closes the main window through its normal closing path.
void on_termination_signal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(termination_pipe[1], &byte, 1);
}

void close_on_termination_signals(QWidget& window) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, termination_pipe) != 0) return;
    auto* notifier = new QSocketNotifier(termination_pipe[0], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window] {
        char byte;
        [[maybe_unused]] const auto got = ::read(termination_pipe[0], &byte, 1);
        window.close();
    });
    struct sigaction action {};
    action.sa_handler = on_termination_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

// Run from a desktop menu or another folder, the program moves into its installed data.
void enter_data_folder() {
    const QString here = QDir::currentPath();
    const QString app_dir = QCoreApplication::applicationDirPath();
    const QStringList installed = {app_dir + QStringLiteral("/../share/tessaline"),
                                   QStringLiteral(TESSALINE_INSTALLED_DATA_DIR)};
    const QString folder = tessaline::shell::choose_data_folder(here, installed);
    if (folder != here) QDir::setCurrent(QDir(folder).canonicalPath());
}

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer since_start;
    since_start.start();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessaline"));
    QApplication::setDesktopFileName(QStringLiteral("tessaline"));
    enter_data_folder();

    tessaline::shell::MainWindow window;
    close_on_termination_signals(window);

    // Start-up timing (make bench): dismiss the splash as soon as it shows, report, and leave.
    if (qEnvironmentVariableIsSet("TESSALINE_REPORT_STARTUP")) {
        QObject::connect(
            &window.Timer_debut, &QTimer::timeout, &window,
            [&window] {
                if (window.splash()) window.splash()->affiche_fiche1();
            },
            Qt::QueuedConnection);
        QObject::connect(&window, &tessaline::shell::MainWindow::startup_completed, [&] {
            std::printf(
                "start-up sequence finished %lld ms after process start "
                "(200 ms of it is the designed start-up delay)\n",
                static_cast<long long>(since_start.elapsed()));
            window.close();
        });
    }

    // Without a window manager (a bare X server, a kiosk session) nothing maximises the window,
    // so it is given the whole screen first.
    window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    window.showMaximized();
    return app.exec();
}
