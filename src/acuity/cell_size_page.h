#pragma once
#include <QPointer>
#include <QWidget>

namespace tessaline::core {
class AppState;
}
namespace tessaline::anomaloscope {
class ColourEditor;
}

namespace tessaline::acuity {

class FigureBoard;
class VisualAngleGroup;

// The notebook page "Taille cellules": small gratings of vertical or horizontal lines over a
// rectangle ("Nouvelle grille de Foucault"), whose step the pupil narrows until the lines can
// no longer be told apart; the angle group shows the angle of that step.
class CellSizePage : public QWidget {
    Q_OBJECT
public:
    CellSizePage(core::AppState& state, FigureBoard& figures, anomaloscope::ColourEditor& editor,
                 VisualAngleGroup& angle, QWidget* parent = nullptr);

    // The page has just been selected: the slider groups, the angle group and the colour
    // editor (where the user left it) come here, and the editor's moves recolour the gratings.
    void page_selected();

    FigureBoard& figures() const { return figures_; }

private:
    core::AppState& state_;
    FigureBoard& figures_;
    QPointer<anomaloscope::ColourEditor> editor_;
    VisualAngleGroup& angle_;
};

}  // namespace tessaline::acuity
