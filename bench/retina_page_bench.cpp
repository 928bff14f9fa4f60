// What the user waits for on the retina page: the sweep that follows a gain change (responses,
// response list and pathway graph), one step of a curve drag, and opening a cone sheet of a
// full-HD picture.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>

#include "canvas/bmp_io.h"
#include "canvas/pixels.h"
#include "colour/hsl.h"
#include "retina/con_file.h"
#include "retina/retina_page.h"

using namespace tessaline;
using namespace tessaline::retina;

namespace {

// Three bell-shaped curves of 100 points, like a real model.
ConeModel bell_model() {
    ConeModel m;
    const int peaks[3] = {60, 250, 320};
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < ConeModel::max_points; ++i) {
            // The 100 points run from x = 0 (i = 0) to x = 480 (i = 99).
            const int x = i * 480 / 99;
            const double d = (x - peaks[c]) / 60.0;
            // Each curve has y = 20 at its peak and y = 160 sixty pixels away, where d = 1 gives
            // 280 / 2 = 140.
            m.add_point(c, {x, 300 - static_cast<int>(280.0 / (1.0 + d * d))});
        }
    return m;
}

struct PageFixture {
    // Members are built in declaration order, so window already exists here, and state and the
    // temporary folder are built before the page. The page is destroyed first.
    PageFixture() : page(state, &window, &window) {
        window.resize(1050, 747);
        // Errors reported by the page are ignored.
        page.show_error = [](const QString&) {};
        QString model = dir.filePath(QStringLiteral("bench.con"));
        write_con_file(bell_model(), model);
        page.create_image_window();
        page.lec_cones(model);
    }
    QTemporaryDir dir;
    core::AppState state;
    QWidget window;
    RetinaPage page;
};

void BM_SweepAfterGainChange(benchmark::State& st) {
    PageFixture f;
    for (auto _ : st) f.page.calcul_reponse_merde();
}
BENCHMARK(BM_SweepAfterGainChange)->Unit(benchmark::kMillisecond);

void BM_CurveDragStep(benchmark::State& st) {
    PageFixture f;
    const ConePoint p = f.page.cone_model().point(0, 50);
    // Moving to the point and pressing on it starts a drag of point 50 of curve 0.
    f.page.ImaMouseMove(p.x, p.y, {});
    f.page.ImaMouseDown(Qt::LeftButton, p.x, p.y, {.left = true});
    int dy = 0;
    for (auto _ : st) {
        // The offset cycles from 0 to 19, so the point moves down and jumps back without ever
        // going more than 19 pixels from where it started.
        dy = (dy + 1) % 20;
        f.page.ImaMouseMove(p.x, p.y + dy, {.left = true});
    }
    f.page.ImaMouseUp();
}
BENCHMARK(BM_CurveDragStep)->Unit(benchmark::kMicrosecond);

void BM_OpenConeSheetFullHd(benchmark::State& st) {
    PageFixture f;
    QImage picture(1920, 1080, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            canvas::set_pixel(picture, x, y,
                              colour::hsl_vers_couleur(x / 1920.0, 0.8, 0.2 + 0.6 * y / 1080.0));
    const QString file = f.dir.filePath(QStringLiteral("hd.bmp"));
    canvas::write_bmp(picture, file);
    // The file dialog is replaced so that it returns the picture just written.
    f.page.ask_open_file = [file](const QString&, const QString&) { return file; };
    f.page.lireune1Click();
    f.page.calcul_reponse_merde();
    for (auto _ : st) {
        f.page.SpeedButton5Click();
        f.page.Fermerlesimages1Click();
        // Delivering the deferred deletions frees the objects scheduled with deleteLater by
        // closing, so they do not pile up over the rounds.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    st.counters["MP/s"] =
        benchmark::Counter(1920.0 * 1080.0 / 1e6 * st.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OpenConeSheetFullHd)->Unit(benchmark::kMillisecond);

}  // namespace
