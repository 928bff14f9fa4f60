/*
 * Holds the cell-size page, which receives the shared slider groups, angle group and colour editor
 * when it is selected. It sets the state's cell_size_page flag, and it recomputes the visual angle
 * from the board's current step. Unlike the assimilation page, it adds no figures.
 */
#include "acuity/cell_size_page.h"

#include <QToolButton>

#include "acuity/figure_board.h"
#include "acuity/visual_angle_group.h"
#include "anomaloscope/colour_editor.h"
#include "core/app_state.h"

namespace tessaline::acuity {
CellSizePage::CellSizePage(core::AppState& state, FigureBoard& figures,
                           anomaloscope::ColourEditor& editor, VisualAngleGroup& angle,
                           QWidget* parent)
    : QWidget(parent), state_(state), figures_(figures), editor_(&editor), angle_(angle) {
    setObjectName(QStringLiteral("page_taille_cellules"));
    figures_.set_cell_size_page(this);
}

void CellSizePage::page_selected() {
    state_.cell_size_page = true;
    figures_.place_groups_on(this);
    angle_.place_on(this);
    // The editor keeps its current position here. The board becomes the editor's source only while
    // the editor still exists.
    if (editor_) {
        editor_->setParent(this);
        editor_->show();
        editor_->raise();
        editor_->enable_buttons();
        figures_.become_editor_source();
    }
    // The group measures this page's gratings, not what the last page measured.
    angle_.set_visual_size_px(figures_.current_step());
    angle_.calcul_angle_foucault();
}

}  // namespace tessaline::acuity
