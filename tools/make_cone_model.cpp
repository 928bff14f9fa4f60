// Writes the default cone model trois_reels2.con.
// Usage: tessaline_make_cone_model [data-dir [sources-dir]]; the data folder of the source
// tree by default.
#include <QCoreApplication>
#include <cstdio>
#include <exception>

#include "cone_model_generator.h"
#include "generator_paths.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString data_dir = args.size() > 1 ? args[1] : QStringLiteral(TESSALINE_SOURCE_DATA_DIR);
    const QString sources =
        tessaline::tools::sources_dir_or_default(args.size() > 2 ? args[2] : QString());
    try {
        tessaline::tools::generate_cone_model(sources, data_dir);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tessaline_make_cone_model: %s\n", e.what());
        return 1;
    }
    std::printf("%s/%s\n", qPrintable(data_dir), tessaline::tools::cone_model_file_name);
    return 0;
}
