#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

#include "acuity/assimilation_page.h"
#include "acuity/cell_size_page.h"
#include "acuity/field_test_page.h"
#include "acuity/visual_angle_group.h"
#include "anomaloscope/cie_window.h"
#include "anomaloscope/colour_editor.h"
#include "opsins/opsins_page.h"
#include "retina/retina_page.h"
#include "shell/main_window.h"
#include "shell/notebook_menus.h"
#include "shell/page_menu_rows.h"

namespace tessaline::shell {

// Every page change first resets the shared menu items, then the new page enables its own and
// takes the shared groups it needs.
void MainWindow::TabbedNotebook1Click() {
    const int page = notebook_->currentIndex();
    state_.figure_colour_target = false;
    notebook_->repaint();

    notebook_popup_ = notebook_menus_->menu("PopupMenu3");
    for (const QString& name : menu_items_reset_on_page_change()) enable_menu_item(name, false);
    menu_item("Voirimagedesvisages1")->setVisible(shows_faces_item(page));
    colour_editor_->enable_buttons();
    state_.cell_size_page = false;

    for (const QString& name : menu_items_enabled_on_page(page)) enable_menu_item(name, true);
    switch (page) {
        case page_anomaloscope:
            colour_editor_->setParent(notebook_->widget(page_anomaloscope));
            colour_editor_->move(20, 100);
            colour_editor_->hide();
            break;
        case page_farnsworth:
            if (cie_window_->isVisible()) cie_window_->DiagrammeCIE1Click(true);
            break;
        case page_assimilation:
            assimilation_->page_selected();
            break;
        case page_centre_peripherie:
            field_test_->page_selected();
            break;
        case page_opsines:
            opsins_->page_shown();
            break;
        case page_taille_cellules:
            cell_size_->page_selected();
            break;
        case page_champ_recepteur:
            angle_group_->place_on(notebook_->widget(page_champ_recepteur));
            break;
        case page_hybrides:
            notebook_popup_ = notebook_menus_->menu("PopupMenu_page_hybride");
            break;
        default:
            break;
    }
}

void MainWindow::TabbedNotebook1Change() {
    Timer_voir_images.start();
}

// The picture window and the cone sheets float over the main window, so they must be hidden
// by hand when the retina page is not the current one.
void MainWindow::Timer_voir_imagesTimer() {
    Timer_voir_images.stop();
    retina_->Timer_voir_imagesTimer_show(notebook_->currentIndex() == page_retine);
}

}  // namespace tessaline::shell
