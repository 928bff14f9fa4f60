/*
 * Reads the data and fixture folders from environment variables; an unset variable gives an empty
 * string.
 */
#include "support/test_paths.h"

#include <QByteArray>

namespace tessaline::test {
QString data_dir() { return QString::fromLocal8Bit(qgetenv("TESSALINE_DATA_DIR")); }
QString fixtures_dir() { return QString::fromLocal8Bit(qgetenv("TESSALINE_FIXTURES")); }
}  // namespace tessaline::test
