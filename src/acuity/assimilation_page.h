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

// The notebook page "Assimilation chromatique": rectangles seen through grids of coloured
// lines, built with the page menu and the figures board, recoloured with the colour editor,
// with the visual angle of the selected grid's step.
class AssimilationPage : public QWidget {
    Q_OBJECT
public:
    AssimilationPage(core::AppState& state, FigureBoard& figures,
                     anomaloscope::ColourEditor& editor, VisualAngleGroup& angle,
                     QWidget* parent = nullptr);

    // The page has just been selected: the colour editor, the slider groups and the angle group
    // come here, and the first visit (no rectangle yet) makes one rectangle and one grid.
    void page_selected();

    FigureBoard& figures() const { return figures_; }

private:
    core::AppState& state_;
    FigureBoard& figures_;
    QPointer<anomaloscope::ColourEditor> editor_;
    VisualAngleGroup& angle_;
};

}  // namespace tessaline::acuity
