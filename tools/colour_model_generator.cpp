/*
 * Builds the default random colour model from six bound strings and writes it, as a coul file,
 * under colour_model_file_name in the given data folder.
 */
#include "colour_model_generator.h"

#include <QDir>

#include "contrast/coul_file.h"

namespace tessaline::tools {

contrast::RandomColourModel default_colour_model() {
    return contrast::RandomColourModel({QStringLiteral("0"), QStringLiteral("1"),
                                        QStringLiteral("0.5"), QStringLiteral("1"),
                                        QStringLiteral("0.3"), QStringLiteral("0.7")});
}

void write_default_colour_model(const QString& data_dir) {
    contrast::write_coul_file(default_colour_model(),
                              QDir(data_dir).filePath(QLatin1String(colour_model_file_name)));
}

}  // namespace tessaline::tools
