#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "acuity/field_test_page.h"
#include "acuity/figure_board.h"
#include "acuity/visual_angle_group.h"
#include "anomaloscope/anomaloscope_page.h"
#include "anomaloscope/cie_window.h"
#include "contrast/contrast_page.h"
#include "contrast/random_colour_dialog.h"
#include "farnsworth/farnsworth_page.h"
#include "mixing/mixing_page.h"
#include "mixing/receptive_field_page.h"
#include "retina/cone_sheet_options_window.h"
#include "retina/retina_page.h"
#include "shell/data_location.h"
#include "shell/main_window.h"
#include "shell/page_menu_rows.h"
#include "shell/splash_window.h"

namespace tessaline::shell {

// Runs once, 200 ms after the window was created: initial values, the data folder and the
// default data, then the splash. The sequence resumes in resume_startup once the splash has
// handed over, so nothing the user sees first waits for the slower steps.
void MainWindow::Timer_debutTimer() {
    Timer_debut.stop();
    figure_board_->reset_slots();
    retina_->place_markers_at_startup();
    if (state_.fixed_alignments) menu_item("Lecturemolculesaa1")->setVisible(false);
    state_.seed_from_clock();
    anomaloscope_->startup_defaults();
    receptive_field_->startup_record_base_size();
    state_.data_folder = data_folder_from(QDir::currentPath(), QLatin1Char('/'));
    random_dialog_->set_initial_directory(state_.data_folder);
    mixing_->startup_colour_orange_square();
    retina_->Scroll_intensiteChange();
    retina_->free_cone_sheets();
    retina_->create_image_window();
    contrast_->startup();
    anomaloscope_->startup_paint_patches();
    Timer_voir_images.start();
    random_dialog_->lecture_opt_aleat(QStringLiteral("opt_aleat.coul"));
    // An absent diagram is reported when the CIE window is opened, not at every start-up; a
    // damaged one is reported now.
    const QString diagram = state_.data_folder + QStringLiteral("DiagCIE4.jpg");
    cie_window_->set_diagram_file(diagram);
    if (QFileInfo::exists(diagram)) cie_window_->load_diagram(diagram);
    cie_window_->set_data_folder(state_.data_folder);
    anomaloscope_->startup_enable_timers();
    for (const char* bar : {"ScrollBar2", "ScrollBar3"})
        if (auto* w = options_window_->findChild<QWidget*>(bar)) w->setEnabled(false);

    // Queued: the splash's click or timer handler returns before the sequence resumes, so a
    // message box opened by the rest of the sequence never runs inside a handler of the splash,
    // which is released while the box may still be open.
    connect(splash_, &SplashWindow::dismissed, this, &MainWindow::affiche_fiche1,
            Qt::QueuedConnection);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    splash_->move(screen.x() + (screen.width() - splash_->width()) / 2,
                  screen.y() + (screen.height() - splash_->height()) / 2);
    splash_->show();
    splash_->raise();
}

// The splash has been dismissed: fade the main window in, close the splash (released a second
// later) and only then finish the sequence, so that a message about the default cone model is
// never hidden behind the splash.
void MainWindow::affiche_fiche1() {
    if (startup_complete_) return;  // the hand-over happens once
    raise();
    activateWindow();
    for (int alpha = 5; alpha <= 255; alpha += 5) setWindowOpacity(alpha / 255.0);
    setWindowOpacity(1.0);
    Timer_detruit_form3.start();
    if (splash_) splash_->close();
    resume_startup();
}

void MainWindow::Timer_detruit_form3Timer() {
    Timer_detruit_form3.stop();
    if (splash_) splash_->deleteLater();
}

// The diagram first opens at the screen's right edge, below the cap test's board, so the
// board, its buttons and the scores under it stay in sight; afterwards it stays where the
// user puts it.
void MainWindow::place_cie_window() {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QWidget* page = notebook_->widget(page_farnsworth);
    const int below_board = page->mapToGlobal(QPoint(0, page->height() > 300 ? 290 : 0)).y();
    const int top =
        std::max(area.top(), std::min(below_board, area.bottom() + 1 - cie_window_->height()));
    cie_window_->move(std::max(area.left(), area.right() + 1 - cie_window_->width()), top);
}

void MainWindow::resume_startup() {
    field_test_->startup();
    state_.screen_dpi = logicalDpiX();
    angle_group_->show_screen_dpi();
    // The caps are read once the splash has gone, so a damaged caps file's message shows.
    farnsworth_->lecture_pastilles(QStringLiteral("pastilles2.txt"));
    place_cie_window();
    retina_->lec_cones(state_.data_folder + QStringLiteral("trois_reels2.con"));
    startup_complete_ = true;
    emit startup_completed();
}

}  // namespace tessaline::shell
