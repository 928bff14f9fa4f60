#pragma once
#include <QString>
#include <QTemporaryDir>

namespace tessaline::test {
// The shipped data folder (data/ of the source tree).
QString data_dir();
// tests/fixtures of the source tree.
QString fixtures_dir();
}  // namespace tessaline::test
