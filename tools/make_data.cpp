// Regenerates every default data file that is computed from published data.
// Usage: tessaline_make_data <data-dir> [sources-dir]; the sources default to tools/sources.
#include <QGuiApplication>
#include <cstdio>
#include <exception>

#include "caps_file_generator.h"
#include "cie_diagram_generator.h"
#include "colour_model_generator.h"
#include "figure_examples_generator.h"
#include "cone_model_generator.h"
#include "generator_paths.h"
#include "opsins_data_generator.h"

int main(int argc, char** argv) {
    // The diagram's labels need fonts, and fonts a GUI application; no window is shown.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: tessaline_make_data <data-dir> [sources-dir]\n");
        return 2;
    }
    const QString data_dir = args[1];
    const QString sources =
        tessaline::tools::sources_dir_or_default(args.size() > 2 ? args[2] : QString());
    try {
        tessaline::tools::generate_cone_model(sources, data_dir);
        tessaline::tools::write_default_colour_model(data_dir);
        tessaline::tools::generate_cie_diagram(sources, data_dir);
        // The caps take their colours from the diagram just written.
        tessaline::tools::generate_caps_file(data_dir);
        tessaline::tools::write_figure_examples(data_dir);
        tessaline::tools::generate_opsins_data(sources, data_dir);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tessaline_make_data: %s\n", e.what());
        return 1;
    }
    return 0;
}
