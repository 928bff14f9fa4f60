/*
 * Holds the assimilation page, to which the shared colour editor, slider groups and angle group
 * are moved when it is selected. The constructor registers the page with the figures board. On
 * selection the editor is reparented and placed, a first visit adds one rectangle and one grid,
 * the board becomes the editor's source, and the angle is recomputed from the current step.
 */
#include "acuity/assimilation_page.h"

#include <QToolButton>

#include "acuity/figure_board.h"
#include "acuity/visual_angle_group.h"
#include "anomaloscope/colour_editor.h"
#include "core/app_state.h"

namespace tessaline::acuity {
AssimilationPage::AssimilationPage(core::AppState& state, FigureBoard& figures,
                                   anomaloscope::ColourEditor& editor, VisualAngleGroup& angle,
                                   QWidget* parent)
    : QWidget(parent), state_(state), figures_(figures), editor_(&editor), angle_(angle) {
    setObjectName(QStringLiteral("page_assimilation"));
    figures_.set_assimilation_page(this);
}

void AssimilationPage::page_selected() {
    // editor_ is a QPointer, so it becomes null once the editor is destroyed and this step is then
    // skipped.
    if (editor_) {
        editor_->setParent(this);
        editor_->move(20, 100);
        editor_->show();
        editor_->raise();
        editor_->enable_buttons();
    }
    figures_.place_groups_on(this);
    angle_.place_on(this);
    if (!figures_.figure_slots().any_rectangle_in_use()) {
        figures_.Nouveaucarr1Click();
        figures_.Nouvellegrille1Click();
    }
    figures_.become_editor_source();
    // The group shows the angle of the step the sliders give from the first visit on.
    angle_.set_visual_size_px(figures_.current_step());
    angle_.calcul_angle_foucault();
}

}  // namespace tessaline::acuity
