// Times the cone sheet of one picture file for bench/compare-recolour: the median over
// several rounds, on one thread and on one per core, in milliseconds; with RECOLOUR_REFERENCE set,
// the HSL route's time too.
//   recolour_timer <picture> <model.con> [rounds]
#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <vector>

#include "retina/con_file.h"
#include "retina/image_views.h"
#include "retina/response_table.h"

using namespace tessaline::retina;

namespace {

// threads -1: the reference route.
double median_ms(const QImage& picture, const HueTable& table, int threads, int rounds) {
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const QImage sheet = threads < 0
                                 ? calcul_nouvelle_image2_reference(picture, table)
                                 : calcul_nouvelle_image2(picture, table, SheetOptions{}, threads);
        const auto end = std::chrono::steady_clock::now();
        if (sheet.isNull()) std::exit(1);
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <picture> <model.con> [rounds]\n", argv[0]);
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    HueTable table;
    try {
        table = sweep(read_con_file(QString::fromLocal8Bit(argv[2])), Gains{}).table_teintes;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    }
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 9;
    // Untimed runs first: the tables are built and the allocator has settled on reusing the
    // sheet's memory, as in a session where "Voir" is pressed again and again.
    median_ms(picture, table, 1, 2);
    std::printf("one_core_ms %.2f\n", median_ms(picture, table, 1, rounds));
    median_ms(picture, table, 0, 2);
    std::printf("all_cores_ms %.2f\n", median_ms(picture, table, 0, rounds));
    if (std::getenv("RECOLOUR_REFERENCE"))
        std::printf("reference_ms %.2f\n", median_ms(picture, table, -1, rounds));
    return 0;
}
