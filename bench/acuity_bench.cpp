// What the pupil waits for on the figures pages: a grid redrawn at its finest and widest, one
// move of the step slider with the grid and the angle read-out, and reading a figures file.
#include <benchmark/benchmark.h>

#include <QScrollBar>

#include "acuity/figure_board.h"
#include "acuity/figure_slots.h"
#include "acuity/figures_file.h"
#include "acuity/visual_angle_group.h"
#include "anomaloscope/colour_editor.h"
#include "canvas/pixels.h"
#include "core/app_state.h"

using namespace tessaline;
using namespace tessaline::acuity;

namespace {

void BM_TraceGrilleStep1Width5(benchmark::State& state) {
    QImage picture = canvas::make_image(251, 201, colour::white);
    GridSlot grid;
    grid.step = 1;
    grid.line_width = 5;
    for (auto _ : state) {
        trace_grille(picture, grid);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_TraceGrilleStep1Width5)->Unit(benchmark::kMillisecond);

// The step slider moved by one position with the assimilation page's first grid selected:
// the grid redrawn and the angle shown.
void BM_StepSliderMove(benchmark::State& state) {
    core::AppState app_state;
    QWidget page;
    page.resize(1040, 690);
    anomaloscope::ColourEditor editor(app_state);
    VisualAngleGroup angle(app_state);
    FigureBoard board(app_state, editor, angle);
    board.set_assimilation_page(&page);
    board.Nouveaucarr1Click();
    board.Nouvellegrille1Click();
    int position = 30;
    for (auto _ : state) {
        position = position == 30 ? 31 : 30;
        board.step_bar()->setValue(position);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_StepSliderMove)->Unit(benchmark::kMillisecond);

void BM_ParseThousandLineFigures(benchmark::State& state) {
    QByteArray bytes;
    for (int i = 0; i < 1000; ++i)
        bytes += i % 2 ? "grille;left=340;top=160;pix_grille=10;coul_grille=16711680;"
                         "taille_trait=3;\r\n"
                       : "carre;left=220;top=40;coul_carre=65535;\r\n";
    const QString name = QStringLiteral("mille.fig");
    for (auto _ : state) benchmark::DoNotOptimize(parse_figures(name, bytes));
}
BENCHMARK(BM_ParseThousandLineFigures)->Unit(benchmark::kMillisecond);

}  // namespace
