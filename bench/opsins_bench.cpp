/*
 * Benchmarks the opsins page on the shipped data: the first page visit, moving a gene-grid row,
 * gene distance tables in three deletion modes, and a scan of the process list. Services bundles
 * the application state with the Fake platform services and the two helper windows the page needs.
 * The page benchmarks build Services before the page, because the page is constructed from
 * references into it.
 */
#include <benchmark/benchmark.h>

#include <QFileInfo>

#include "core/app_state.h"
#include "opsins/clustal_alignment.h"
#include "opsins/comparison_message_window.h"
#include "opsins/cursor_label_window.h"
#include "opsins/distance_table.h"
#include "opsins/external_programs.h"
#include "opsins/opsins_page.h"
#include "opsins/sequence_grid.h"
#include "platform/desktop_opener.h"
#include "platform/process_list.h"
#include "platform/program_starter.h"
#include "platform/window_list.h"

namespace {

using namespace tessaline;

// The shipped data, next to this file in the source tree.
QString data_folder() {
    // The path comes from __FILE__ at compile time, so it points at the source tree's data folder
    // whatever the working directory is.
    return QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../data/");
}

struct Services {
    core::AppState state;
    platform::FakeProgramStarter starter;
    platform::FakeProcessList processes;
    platform::FakeWindowList windows;
    platform::FakeDesktopOpener opener;
    // Members are initialised in declaration order, so the state and the four fakes already exist
    // when externals takes them. Declaring externals above them would hand it objects that are not
    // yet constructed.
    opsins::ExternalPrograms externals{state, starter, processes, windows, opener};
    opsins::CursorLabelWindow curseur;
    opsins::ComparisonMessageWindow message;
    Services() { state.data_folder = data_folder(); }
};

// The first visit of the page: both alignments read, grids, name buttons, distance tables,
// tree pictures and answers, labels shuffled, both trees locked.
void BM_FirstVisit(benchmark::State& st) {
    for (auto _ : st) {
        // Each round builds a new page outside the timed part, so every timed page_shown is a
        // first visit.
        st.PauseTiming();
        auto services = std::make_unique<Services>();
        auto page = std::make_unique<opsins::OpsinsPage>(services->state, services->externals,
                                                         &services->curseur, &services->message);
        page->resize(1250, 900);
        st.ResumeTiming();
        page->page_shown();
        benchmark::DoNotOptimize(page->loaded(2));
        st.PauseTiming();
        // The page is destroyed before the services because it holds references to their members.
        page.reset();
        services.reset();
        st.ResumeTiming();
    }
}
BENCHMARK(BM_FirstVisit)->Unit(benchmark::kMillisecond);

// Moving a row of the gene grid up and back: the whole grid is rewritten each time.
void BM_ReorderGeneGrid(benchmark::State& st) {
    Services services;
    opsins::OpsinsPage page(services.state, services.externals, &services.curseur,
                            &services.message);
    page.page_shown();
    page.Speed_molMouseDown(33, Qt::LeftButton);
    for (auto _ : st) {
        page.Speed_hautClick(2);
        page.Speed_BasClick(2);
    }
    // Each iteration makes two moves, one up and one down.
    st.SetItemsProcessed(2 * st.iterations());
}
BENCHMARK(BM_ReorderGeneGrid)->Unit(benchmark::kMillisecond);

void BM_GeneDistancesThreeModes(benchmark::State& st) {
    const opsins::Alignment genes =
        opsins::read_clustal(data_folder() + QStringLiteral("opsines-HS-adn.aln"));
    for (auto _ : st)
        for (int mode = 0; mode < 3; ++mode)
            benchmark::DoNotOptimize(
                opsins::DistanceTable(genes, static_cast<opsins::DeletionsMode>(mode)));
}
BENCHMARK(BM_GeneDistancesThreeModes)->Unit(benchmark::kMicrosecond);

void BM_ProcScan(benchmark::State& st) {
    platform::ProcProcessList list;
    for (auto _ : st) benchmark::DoNotOptimize(list.process_names());
}
BENCHMARK(BM_ProcScan)->Unit(benchmark::kMillisecond);

}  // namespace
